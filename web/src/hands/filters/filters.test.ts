import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { ALL_CLIENT_SITES } from '../../shell/restrictions';
import { addMonths, dayDisabled, monthAfterDisabled, monthGrid, movedDay, rangeOf, rangeText } from './calendar';
import { choose, handChips, scopeChips, sessionChips, stakesOptions, withoutScope, type BarContext, type StakesRow } from './filterChips';
import {
  buyInShown,
  cardsTextValid,
  emptyHandFilter,
  emptySessionFilter,
  handFilterOf,
  HAND_FILTER_DEFAULTS,
  isCleared,
  needsSearch,
  searchBuyIns,
  searchStakes,
  SESSION_FILTER_DEFAULTS,
  withGame,
  type HandFilter,
} from './filterRules';
import { coveredSites, filterForClients, forbiddenNotice, withoutPlayerWhilePlaying } from './forClients';

// A translator that writes the key with its values put in, as English does.
const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? `{{${name}}}`));

const STAKES: StakesRow[] = [
  { currency: 'usd', smallBlind: 5, bigBlind: 10 },
  { currency: 'eur', smallBlind: 10, bigBlind: 25 },
  { currency: 'cad', smallBlind: 5, bigBlind: 10 },
  { currency: 'gbp', smallBlind: 25, bigBlind: 50 },
  { currency: null, smallBlind: 10, bigBlind: 25 },
];
const context = (over: Partial<BarContext> = {}): BarContext => ({
  stakes: STAKES,
  sites: ['pokerstars', 'winamax'],
  locale: 'en-US',
  ...over,
});

describe('the filter records', () => {
  it('are cleared at their defaults, with `sites` absent or empty', () => {
    expect(isCleared(emptyHandFilter(), HAND_FILTER_DEFAULTS)).toBe(true);
    expect(isCleared({ ...emptyHandFilter(), sites: [] }, HAND_FILTER_DEFAULTS)).toBe(true);
    expect(isCleared(emptySessionFilter(), SESSION_FILTER_DEFAULTS)).toBe(true);
  });

  it.each([
    ['a chosen site list', { sites: ['winamax'] }],
    ['a period', { period: '7d' }],
    ['a range of days', { period: { from: '2026-01-01', to: '2026-01-02' } }],
    ['a fixed scope', { importId: 4 }],
    ['cards typed', { heroCards: 'AK' }],
    ['a site', { site: 'pokerstars' }],
  ])('are not cleared with %s', (_, over) => {
    expect(isCleared({ ...emptyHandFilter(), ...over } as HandFilter, HAND_FILTER_DEFAULTS)).toBe(false);
  });

  it('take another page’s filter over the defaults, passing over keys they do not have', () => {
    expect(handFilterOf({ source: 'imported', importId: 7, colour: 'red' })).toEqual({
      ...HAND_FILTER_DEFAULTS,
      source: 'imported',
      importId: 7,
    });
    expect(handFilterOf({ sites: ['winamax'] }).sites).toEqual(['winamax']);
    expect(handFilterOf(null)).toEqual(HAND_FILTER_DEFAULTS);
  });
});

describe('switching the game, the site and the source', () => {
  it('resets stakes and money on tournaments, and the buy-in on sessions leaving them', () => {
    const hands = { ...emptyHandFilter(), stakes: 'usd:10', money: 'usd' as const };
    expect(withGame(hands, 'tournament')).toMatchObject({ game: 'tournament', stakes: 'all', money: null });
    expect(withGame(hands, 'cash')).toMatchObject({ game: 'cash', stakes: 'usd:10', money: 'usd' });
    const sessions = { ...emptySessionFilter(), game: 'tournament' as const, buyIn: '$5.50' };
    expect(withGame(sessions, 'cash')).toMatchObject({ game: 'cash', buyIn: 'all' });
    expect(withGame(sessions, 'all')).toMatchObject({ game: 'all', buyIn: 'all' });
    expect(withGame({ ...sessions, game: 'all' as const }, 'tournament')).toMatchObject({ buyIn: '$5.50', stakes: 'all' });
  });

  it('set `site` and drop `sites` when a site is chosen; Source drops the import', () => {
    const several = { ...emptyHandFilter(), sites: ['pokerstars', 'winamax'] };
    const chosen = choose(several, 'site', 'winamax');
    expect(chosen.site).toBe('winamax');
    expect('sites' in chosen).toBe(false);
    expect(choose(several, 'site', null)).toMatchObject({ site: null });
    expect(choose({ ...emptyHandFilter(), source: 'imported', importId: 3 }, 'source', 'folder')).toMatchObject({
      source: 'folder',
      importId: null,
    });
    expect(choose({ ...emptyHandFilter(), position: 'btn' }, 'position', null).position).toBe('any');
  });
});

describe('the chips', () => {
  const keys = (chips: { key: string }[]) => chips.map((chip) => chip.key);

  it('stand in the bar’s order; Stakes and Source only when shown', () => {
    expect(keys(handChips(emptyHandFilter(), context({ showSource: true }), t))).toEqual([
      'period',
      'site',
      'stakes',
      'position',
      'players',
      'result',
      'showdown',
      'source',
    ]);
    expect(keys(handChips(emptyHandFilter(), context({ stakes: [], showPeriod: false }), t))).toEqual([
      'site',
      'position',
      'players',
      'result',
      'showdown',
    ]);
    expect(keys(handChips({ ...emptyHandFilter(), source: 'imported' }, context(), t))).toContain('source');
  });

  it.each([
    ['cash', 'all', true],
    ['all', 'all', true],
    ['tournament', 'all', false],
    ['tournament', 'usd:10', true],
  ] as const)('show Stakes on %s with stakes %s: %s', (game, stakes, shown) => {
    expect(keys(handChips({ ...emptyHandFilter(), game, stakes }, context(), t)).includes('stakes')).toBe(shown);
  });

  it.each([
    ['a chosen buy-in', { buyIn: '$5' }, 0, false, 3, true],
    ['tournaments', { game: 'tournament' as const }, 2, true, 3, true],
    ['all games, no switch, no cash stakes', {}, 2, false, 0, true],
    ['all games with the switch', {}, 2, true, 0, false],
    ['all games with cash stakes', {}, 2, false, 3, false],
    ['no buy-ins', { game: 'tournament' as const }, 0, true, 0, false],
  ])('show the buy-in on sessions with %s: %s', (_, over, buyIns, switchShown, cash, shown) => {
    expect(buyInShown({ ...emptySessionFilter(), ...over }, buyIns, switchShown, cash)).toBe(shown);
  });

  it('on sessions go Period, Stakes, buy-in, site, players, result, with their own result words', () => {
    const chips = sessionChips({ ...emptySessionFilter(), result: 'won' }, context({ stakes: [], buyIns: ['$5'] }), t);
    expect(keys(chips)).toEqual(['period', 'buyIn', 'site', 'players', 'result']);
    expect(chips.find((chip) => chip.key === 'buyIn')?.name).toBe('Stakes');
    expect(chips.find((chip) => chip.key === 'result')).toMatchObject({
      value: 'Winning',
      options: [{ label: 'Winning' }, { label: 'Losing' }],
    });
  });

  it('show no value at the default and list no option for it', () => {
    const chips = handChips({ ...emptyHandFilter(), position: 'early', players: '6' }, context(), t);
    const position = chips.find((chip) => chip.key === 'position')!;
    expect(position.value).toBe('Early (UTG–UTG+2)');
    expect(position.options.map((o) => o.value)).toEqual([
      'early',
      'middle',
      'btn',
      'sb',
      'bb',
      'utg',
      'utg1',
      'utg2',
      'mp',
      'lj',
      'hj',
      'co',
    ]);
    expect(chips.find((chip) => chip.key === 'players')).toMatchObject({ value: '6 players' });
    expect(chips.find((chip) => chip.key === 'result')?.value).toBeNull();
    expect(chips.find((chip) => chip.key === 'period')?.value).toBeNull();
  });

  it('offer the user’s sites and the site chosen; several sites read as one value', () => {
    const chosen = handChips({ ...emptyHandFilter(), site: 'ggpoker' }, context(), t).find((chip) => chip.key === 'site')!;
    expect(chosen.value).toBe('GGPoker');
    expect(chosen.options.map((o) => o.value)).toEqual(['pokerstars', 'winamax', 'ggpoker']);
    const several = handChips({ ...emptyHandFilter(), sites: ['pokerstars', 'partypoker'] }, context(), t).find((c) => c.key === 'site')!;
    expect(several.value).toBe('PokerStars, Party Poker');
    expect(several.options.map((o) => o.value)).toEqual(['pokerstars', 'winamax']);
  });

  it('label stakes by their blinds in money form, keyed by currency and big blind', () => {
    expect(stakesOptions(STAKES, 'en-US')).toEqual([
      { value: 'usd:10', label: '$0.05/$0.10' },
      { value: 'eur:25', label: '€0.10/€0.25' },
      { value: 'cad:10', label: 'C$0.05/C$0.10' },
      { value: 'gbp:50', label: '£0.25/£0.50' },
      { value: '25', label: '10/25' },
    ]);
  });

  it('read a range of days as a short range of dates', () => {
    const chip = handChips({ ...emptyHandFilter(), period: { from: '2026-09-03', to: '2026-09-20' } }, context(), t)[0];
    expect(chip.value).toBe(rangeText({ from: '2026-09-03', to: '2026-09-20' }, 'en-US'));
    expect(chip.value).toMatch(/Sep 3\s?–\s?20, 2026/);
    expect(handChips({ ...emptyHandFilter(), period: '30d' }, context(), t)[0].value).toBe('Last 30 days');
  });
});

describe('the fixed scopes', () => {
  it('stand after the filters, each saying what removing it does', () => {
    const filter: HandFilter = {
      ...emptyHandFilter(),
      importId: 3,
      tournamentId: 99,
      player: '<b>Ann</b>',
      report: { cuts: [], positions: [], label: 'BTN' },
      habit: { spot: 'x', worst: 20, label: 'Cold calls' },
      money: 'cad',
      seats: '2',
    };
    expect(scopeChips(filter, null, t).map((chip) => [chip.text, chip.title])).toEqual([
      ['Only the last import', 'Show hands from every import'],
      ['Only tournament #99', 'Show hands from every tournament'],
      ['With <b>Ann</b>', 'Show hands with every player'],
      ['Report row: BTN', 'Show hands from outside this report row'],
      ['Lost the most: Cold calls', 'Show hands from outside this habit'],
      ['Canadian dollars only', 'Show hands in every kind of money'],
      ['Only Heads-up tables', 'Show hands from tables of every size'],
    ]);
    expect(scopeChips({ ...filter, seats: '6', habit: { spot: 'x', label: 'Limps' } }, 'Sunday Million', t).map((c) => c.text)).toEqual(
      expect.arrayContaining(['Only Sunday Million', 'Habit: Limps', 'Only 6-max tables']),
    );
    expect(withoutScope(filter, 'seats').seats).toBe('any');
    expect(withoutScope(filter, 'report').report).toBeNull();
    expect(scopeChips(emptyHandFilter(), null, t)).toEqual([]);
  });
});

describe('the cards box', () => {
  it.each([
    ['A', true],
    ['  a ', true],
    ['AK', true],
    ['QQ', true],
    ['aks', true],
    ['T9o', true],
    ['', true],
    ['AS', false],
    ['AO', false],
    ['QQS', false],
    ['QQo', false],
    ['AKx', false],
    ['1', false],
    ['AKQ', false],
    ['10', false],
    ['AKso', false],
  ])('takes %j as valid: %s', (text, valid) => {
    expect(cardsTextValid(text)).toBe(valid);
  });
});

describe('the stakes search', () => {
  const options = stakesOptions(STAKES, 'en-US');
  const found = (typed: string) => searchStakes(options, typed).map((option) => option.label);

  it.each([
    ['NL10', ['$0.05/$0.10', 'C$0.05/C$0.10']],
    ['nl25', ['€0.10/€0.25']],
    ['25nl', ['€0.10/€0.25']],
    ['NL 50', ['£0.25/£0.50']],
    ['0,05', ['$0.05/$0.10', 'C$0.05/C$0.10']],
    ['c$0.05', ['$0.05/$0.10', 'C$0.05/C$0.10']],
    ['€0.10', ['$0.05/$0.10', '€0.10/€0.25', 'C$0.05/C$0.10']],
    ['025', ['€0.10/€0.25', '£0.25/£0.50']],
    ['10/25', ['10/25']],
    ['nl3', []],
    ['', options.map((o) => o.label)],
  ])('%j finds %j', (typed, labels) => {
    expect(found(typed)).toEqual(labels);
  });

  it('reads labels in the language’s number form', () => {
    const german = stakesOptions(STAKES, 'de');
    expect(searchStakes(german, '0,05').map((o) => o.value)).toEqual(['usd:10', 'cad:10']);
    expect(searchStakes(german, 'NL25').map((o) => o.value)).toEqual(['eur:25']);
  });

  it('comes with more than 6 options: 6 have none, 7 have one', () => {
    expect(needsSearch(6)).toBe(false);
    expect(needsSearch(7)).toBe(true);
  });

  it('on buy-ins keeps the labels holding the text, in any case', () => {
    const buyIns = ['$5.50', '€10 Freeroll', '$0.50'].map((label) => ({ label }));
    expect(searchBuyIns(buyIns, '.50').map((b) => b.label)).toEqual(['$5.50', '$0.50']);
    expect(searchBuyIns(buyIns, 'FREE').map((b) => b.label)).toEqual(['€10 Freeroll']);
  });
});

describe('the calendar', () => {
  it('lays a month out in weeks that begin on Monday', () => {
    // September 2026 begins on a Tuesday and ends on a Wednesday.
    const weeks = monthGrid('2026-09');
    expect(weeks[0]).toEqual([null, '2026-09-01', '2026-09-02', '2026-09-03', '2026-09-04', '2026-09-05', '2026-09-06']);
    expect(weeks[4]).toEqual(['2026-09-28', '2026-09-29', '2026-09-30', null, null, null, null]);
    expect(monthGrid('2021-02')).toHaveLength(4);
    expect(monthGrid('2024-02').flat().filter(Boolean)).toHaveLength(29);
  });

  it.each([
    ['2026-09-01', 'ArrowLeft', '2026-08-31'],
    ['2026-12-31', 'ArrowRight', '2027-01-01'],
    ['2026-03-03', 'ArrowUp', '2026-02-24'],
    ['2024-02-26', 'ArrowDown', '2024-03-04'],
    ['2026-09-01', 'Enter', null],
  ])('moves from %s with %s to %s', (day, key, to) => {
    expect(movedDay(day, key)).toBe(to);
  });

  it('takes the two clicks in either order, the earlier as `from`', () => {
    expect(rangeOf('2026-09-20', '2026-09-03')).toEqual({ from: '2026-09-03', to: '2026-09-20' });
    expect(rangeOf('2026-09-03', '2026-09-20')).toEqual({ from: '2026-09-03', to: '2026-09-20' });
    expect(rangeOf('2026-09-03', '2026-09-03')).toEqual({ from: '2026-09-03', to: '2026-09-03' });
  });

  it('offers no day after today and no month after the current one', () => {
    expect(dayDisabled('2026-09-21', '2026-09-20')).toBe(true);
    expect(dayDisabled('2026-09-20', '2026-09-20')).toBe(false);
    expect(monthAfterDisabled('2026-09', '2026-09-20')).toBe(true);
    expect(monthAfterDisabled('2026-08', '2026-09-20')).toBe(false);
    expect(addMonths('2026-12', 1)).toBe('2027-01');
    expect(addMonths('2026-01', -1)).toBe('2025-12');
  });
});

describe('the filter while poker clients run', () => {
  const clients = (open: string[]) => ({
    ggpokerOpen: open.includes('ggpoker'),
    partypokerOpen: open.includes('partypoker'),
    anyClientOpen: open.length > 0,
  });

  it('covers every site with none chosen, GGPoker included even before the sites played are read', () => {
    expect(coveredSites(emptyHandFilter())).toEqual([...ALL_CLIENT_SITES]);
    const sent = filterForClients(emptyHandFilter(), clients(['ggpoker']), ['pokerstars']);
    expect(sent.sites).toEqual(['pokerstars', 'winamax', 'partypoker']);
  });

  it.each([
    ['GGPoker alone chosen', { sites: ['ggpoker'] }, ['ggpoker'], ['pokerstars', 'winamax'], 'ggpoker'],
    ['GGPoker and partypoker chosen', { sites: ['ggpoker', 'partypoker'] }, ['ggpoker', 'partypoker'], ['pokerstars'], 'ggpoker'],
    ['partypoker as the site', { site: 'partypoker' }, ['partypoker'], ['pokerstars', 'winamax'], 'partypoker'],
    ['forbidden sites only among the user’s', { site: 'ggpoker' }, ['ggpoker'], [], 'ggpoker'],
  ])('%s shows the notice', (_, over, open, userSites, notice) => {
    const filter = { ...emptyHandFilter(), ...over };
    expect(forbiddenNotice(filter, clients(open))).toBe(notice);
    const sent = filterForClients(filter, clients(open), userSites);
    expect(sent.site).toBeNull();
    expect(sent.sites!.length).toBeGreaterThan(0);
    expect(sent.sites!.some((site) => open.includes(site))).toBe(false);
  });

  it('shows no notice while a site chosen may be reviewed', () => {
    expect(forbiddenNotice({ ...emptyHandFilter(), sites: ['ggpoker', 'pokerstars'] }, clients(['ggpoker']))).toBeNull();
    expect(forbiddenNotice(emptyHandFilter(), clients(['ggpoker', 'partypoker']))).toBeNull();
    expect(forbiddenNotice({ ...emptyHandFilter(), site: 'ggpoker' }, clients([]))).toBeNull();
  });

  it('drops the player while any client runs', () => {
    const filter = { ...emptyHandFilter(), player: 'Ann' };
    expect(withoutPlayerWhilePlaying(filter, clients(['pokerstars'])).player).toBeNull();
    expect(withoutPlayerWhilePlaying(filter, clients([]))).toBe(filter);
  });

  const site = fc.constantFrom(...ALL_CLIENT_SITES);
  const sites = fc.uniqueArray(site, { maxLength: 4 });
  const open = fc.subarray([...ALL_CLIENT_SITES]);
  const chosenFilter = fc.record({ site: fc.option(site, { nil: null }), sites: fc.option(sites, { nil: undefined }) }).map((over) => {
    const filter: HandFilter = { ...emptyHandFilter(), site: over.site };
    if (over.sites !== undefined) filter.sites = over.sites;
    return filter;
  });
  // The user's sites before `sites_played` answered (detection alone) or after.
  const userSites = fc.oneof(fc.constant(['pokerstars']), fc.uniqueArray(site, { minLength: 1 }));

  it('never sends a forbidden site nor an empty list, and leaves a filter alone when none is forbidden', () => {
    fc.assert(
      fc.property(chosenFilter, open, userSites, (filter, running, mine) => {
        const state = clients(running);
        const sent = filterForClients(filter, state, mine);
        const forbidden: string[] = running.filter((s) => s === 'ggpoker' || s === 'partypoker');
        if (!coveredSites(filter).some((s) => forbidden.includes(s))) {
          expect(sent).toBe(filter);
          return;
        }
        expect(sent.site).toBeNull();
        expect(sent.sites!.length).toBeGreaterThan(0);
        expect(sent.sites!.some((s) => forbidden.includes(s))).toBe(false);
        // What may still be reviewed of the covered sites is kept.
        for (const s of coveredSites(filter)) if (!forbidden.includes(s)) expect(sent.sites).toContain(s);
      }),
    );
  });
});
