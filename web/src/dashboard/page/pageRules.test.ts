import { describe, expect, it, vi } from 'vitest';
import type { Currency } from '../../format/money';
import type { SetupStep } from '../../shell/dashboardInputs';
import { readLiveTables, stackDepth } from '../../shell/openTables';
import { livePill, pillTables, type PillInputs } from './liveStatus';
import { choicesInForce, pageBody, readPageAnswer, type PageAnswer, type PageChoices } from './pageChoices';
import { colorChannels, openReadySites, readySites, screenNamesBySite } from './pageInputs';
import { countedSites, WidgetScopes, type PageScope } from './widgetScopes';

const DAY = 86_400_000;
const NOW = Date.UTC(2026, 11, 17, 12);
const CLOCK = { nowMs: NOW, today: '2026-12-17' };

const cash = (netCurrency: Currency | null, daysAgo = 1) => ({ netCurrency, startedMs: NOW - daysAgo * DAY });
const tourney = (currency: Currency | null, daysAgo = 1) => ({ currency, startedMs: NOW - daysAgo * DAY });
const many = <T>(n: number, make: () => T) => Array.from({ length: n }, make);

function answer(parts: Partial<PageAnswer>): PageAnswer {
  const a = { cash: [], tournaments: [], ...parts };
  return { anyCash: a.cash.length > 0, anyTournaments: a.tournaments.length > 0, ...a };
}

const NONE: PageChoices = { game: null, currency: null, period: null, preferred: null };

describe('the choices in force', () => {
  it.each([
    ['only tournaments', answer({ tournaments: [tourney('eur')] }), NONE, 'tournaments', ['tournaments', 'cash']],
    [
      'cash and tournaments, no game picked',
      answer({ cash: [cash('eur')], tournaments: [tourney('eur')] }),
      NONE,
      'tournaments',
      ['tournaments', 'cash'],
    ],
    ['only cash', answer({ cash: [cash('eur')] }), NONE, 'cash', ['tournaments', 'cash']],
    ['real and play money', answer({ cash: [cash('eur'), cash(null)] }), NONE, 'cash', ['tournaments', 'cash', 'playMoney']],
    [
      'play money picked, both kinds there',
      answer({ cash: [cash('eur'), cash(null)] }),
      { ...NONE, game: 'playMoney' },
      'playMoney',
      ['tournaments', 'cash', 'playMoney'],
    ],
    [
      'play money picked, no play money any more',
      answer({ cash: [cash('eur')] }),
      { ...NONE, game: 'playMoney' },
      'cash',
      ['tournaments', 'cash'],
    ],
    [
      'play money picked, only play money left',
      answer({ cash: [cash(null)] }),
      { ...NONE, game: 'playMoney' },
      'cash',
      ['tournaments', 'cash'],
    ],
    [
      'cash picked with tournaments only',
      answer({ tournaments: [tourney('eur')] }),
      { ...NONE, game: 'cash' },
      'cash',
      ['tournaments', 'cash'],
    ],
  ] as const)('game: %s', (_, a, choices, game, offered) => {
    const inForce = choicesInForce(a, choices, CLOCK);
    expect(inForce.game).toBe(game);
    expect(inForce.gamesOffered).toEqual(offered);
  });

  const EUR5_USD3 = answer({ cash: [...many(3, () => cash('usd')), ...many(5, () => cash('eur'))] });
  it.each([
    ['EUR 5 and USD 3, nothing preferred', EUR5_USD3, NONE, ['eur', 'usd'], true, 'eur'],
    ['the same with USD preferred', EUR5_USD3, { ...NONE, preferred: 'usd' }, ['eur', 'usd'], true, 'usd'],
    ['EUR picked over USD preferred', EUR5_USD3, { ...NONE, preferred: 'usd', currency: 'eur' }, ['eur', 'usd'], true, 'eur'],
    ['a preferred currency never played', EUR5_USD3, { ...NONE, preferred: 'gbp' }, ['eur', 'usd'], true, 'eur'],
    [
      'every session shown in one display currency',
      answer({ cash: many(8, () => cash('gbp')) }),
      { ...NONE, preferred: 'gbp' },
      ['gbp'],
      false,
      'gbp',
    ],
    ['only play money', answer({ cash: [cash(null)] }), NONE, [], false, 'play'],
    ['real money beside play money', answer({ cash: [cash(null), cash(null), cash('usd')] }), NONE, ['usd'], false, 'usd'],
    [
      'play money picked',
      answer({ cash: [cash(null), cash('usd'), cash('eur')] }),
      { ...NONE, game: 'playMoney' },
      ['usd', 'eur'],
      false,
      'play',
    ],
    [
      'tournaments in two currencies, the picked one among them',
      answer({ tournaments: [tourney('usd'), tourney('eur'), tourney('eur')] }),
      { ...NONE, currency: 'usd' },
      ['eur', 'usd'],
      true,
      'usd',
    ],
    ['tournaments without a currency', answer({ tournaments: [tourney(null)] }), NONE, [], false, null],
    [
      'tournaments, the cash currency picked not among theirs',
      answer({ cash: [cash('usd')], tournaments: [tourney('eur')] }),
      { ...NONE, currency: 'usd' },
      ['eur'],
      false,
      'eur',
    ],
  ] as const)('currency and money: %s', (_, a, choices, currencies, shown, money) => {
    const inForce = choicesInForce(a, choices, CLOCK);
    expect(inForce.currencies).toEqual(currencies);
    expect(inForce.currencyShown).toBe(shown);
    expect(inForce.money).toBe(money);
  });

  it.each([
    ['last cash session 40 days ago', answer({ cash: [cash('eur', 40)] }), NONE, 'all'],
    ['and another today', answer({ cash: [cash('eur', 40), cash('eur', 0)] }), NONE, '30d'],
    ['exactly 30 days ago counts', answer({ cash: [cash('eur', 30)] }), NONE, '30d'],
    ['a period picked stands', answer({ cash: [cash('eur', 0)] }), { ...NONE, period: 'year' }, 'year'],
    ['recent play money does not count beside real money', answer({ cash: [cash('eur', 40), cash(null, 1)] }), NONE, 'all'],
    ['recent play money counts when it is all there is', answer({ cash: [cash(null, 1)] }), NONE, '30d'],
    ['recent sessions in another currency do not count', answer({ cash: [cash('eur', 40), cash('eur', 41), cash('usd', 1)] }), NONE, 'all'],
    [
      'tournaments: any recent tournament',
      answer({ cash: [cash('eur', 1)], tournaments: [tourney(null, 40), tourney('usd', 2)] }),
      NONE,
      '30d',
    ],
    ['tournaments: recent cash does not count', answer({ cash: [cash('eur', 1)], tournaments: [tourney('eur', 40)] }), NONE, 'all'],
    ['play money game: only play money counts', answer({ cash: [cash('eur', 1), cash(null, 40)] }), { ...NONE, game: 'playMoney' }, 'all'],
  ] as const)('period: %s', (_, a, choices, period) => {
    expect(choicesInForce(a, choices, CLOCK).period).toEqual(period);
  });
});

describe('what stands below the set-up steps', () => {
  const empty = answer({});
  const both = answer({ cash: [cash('eur')], tournaments: [tourney('eur')] });
  const cashOnly = answer({ cash: [cash('eur')] });
  it.each([
    ['no answer yet', null, NONE, false, 3, 'waiting'],
    ['a new user without hands', empty, NONE, false, 6, 'noHands'],
    ['a new user without hands, even in edit mode', empty, NONE, true, 6, 'noHands'],
    ['tournaments picked, none played', cashOnly, { ...NONE, game: 'tournaments' }, false, 6, 'noGamePlay'],
    ['tournaments picked, none played, edit mode on', cashOnly, { ...NONE, game: 'tournaments' }, true, 6, 'grid'],
    ['an empty layout', both, NONE, false, 0, 'noWidgets'],
    ['an empty layout in edit mode', both, NONE, true, 0, 'grid'],
    ['widgets to show', both, NONE, false, 6, 'grid'],
  ] as const)('%s', (_, a, choices, editing, widgets, body) => {
    expect(pageBody(a, a && choicesInForce(a, choices, CLOCK), editing, widgets)).toBe(body);
  });
});

describe('reading the answer', () => {
  it.each([
    ['not an object', 'all', null],
    ['lists missing', { anyCash: true }, null],
    [
      'entries without a start are skipped, unknown currencies read as none',
      {
        cash: [{ netCurrency: 'eur', startedMs: 5 }, { netCurrency: 'xyz', startedMs: 6 }, { netCurrency: 'usd' }, null],
        tournaments: [{ currency: 'gbp', startedMs: 7 }],
        anyCash: true,
        anyTournaments: 'yes',
      },
      {
        cash: [
          { netCurrency: 'eur', startedMs: 5 },
          { netCurrency: null, startedMs: 6 },
        ],
        tournaments: [{ currency: 'gbp', startedMs: 7 }],
        anyCash: true,
        anyTournaments: false,
      },
    ],
  ])('%s', (_, value, read) => {
    expect(readPageAnswer(value)).toEqual(read);
  });
});

const step = (blocking: boolean, done: boolean): SetupStep => ({ id: 'x', title: 'x', text: '', blocking, done, target: 'sites' });
const PILL: PillInputs = { tables: 0, setupSteps: [], accountNotices: 0, readySites: [], openSites: [] };

describe('the live pill', () => {
  it.each([
    [
      'tables open, whatever else',
      { ...PILL, tables: 2, setupSteps: [step(true, false)], openSites: ['Winamax'] },
      'Live',
      'positive',
      ['Winamax'],
    ],
    ['a blocking step not done', { ...PILL, setupSteps: [step(true, false)], openSites: ['Winamax'] }, 'Needs attention', 'warm', []],
    ['an account notice', { ...PILL, accountNotices: 1, readySites: ['PokerStars'] }, 'Needs attention', 'warm', []],
    [
      'an optional step not done is no alarm',
      { ...PILL, setupSteps: [step(false, false)], readySites: ['PokerStars'], openSites: ['PokerStars'] },
      'Ready',
      'accent',
      ['PokerStars'],
    ],
    [
      'a site ready, no client open',
      { ...PILL, setupSteps: [step(true, true)], readySites: ['PokerStars'] },
      'No poker client open',
      'muted',
      [],
    ],
    ['nothing set up', PILL, 'Not connected', 'muted', []],
  ] as const)('%s', (_, inputs, word, tone, sites) => {
    const pill = livePill(inputs);
    expect([pill.word, pill.tone, pill.sites]).toEqual([word, tone, sites]);
    expect(pill.pulse).toBe(word === 'Live');
  });
});

describe('the tables open', () => {
  it.each([
    [9.99, 'pushOrFold'],
    [10, 'short'],
    [19.99, 'short'],
    [20, 'deep'],
    [150, 'deep'],
  ] as const)('a stack of %s big blinds is %s', (bb, depth) => {
    expect(stackDepth(bb)).toBe(depth);
  });

  it('reads the overlay status tables, the stack in big blinds only with a stack and a big blind', () => {
    const read = readLiveTables([
      {
        site: 'winamax',
        name: 'Expresso',
        tournamentId: 7,
        table: '1',
        buyIn: '€5',
        level: 3,
        smallBlind: 20,
        bigBlind: 40,
        currency: null,
        players: 3,
        maxSeats: 3,
        heroStack: 300,
      },
      { site: 'pokerstars', name: 'Aludra', smallBlind: 1, bigBlind: 2, currency: 'usd', players: 5, maxSeats: 6, heroStack: null },
      { site: 'pokerstars', bigBlind: 0, heroStack: 100, currency: 'xyz' },
      { name: 'no site' },
      'junk',
    ]);
    expect(read.map((t) => [t.site, t.stackBb, t.currency, t.seats])).toEqual([
      ['winamax', 7.5, null, 3],
      ['pokerstars', null, 'usd', 6],
      ['pokerstars', null, null, 0],
    ]);
    expect(readLiveTables({ tables: 1 })).toEqual([]);
  });

  it.each([
    [1, 1, 0],
    [3, 3, 0],
    [5, 3, 2],
  ])('of %s tables the pill lists %s and counts %s more', (n, shown, more) => {
    const tables = readLiveTables(Array.from({ length: n }, () => ({ site: 'winamax' })));
    const listed = pillTables(tables);
    expect([listed.shown.length, listed.more]).toEqual([shown, more]);
  });
});

describe('what the main window hands the page', () => {
  it.each([
    ['a name without account sites plays everywhere', ['Hero'], {}, ['pokerstars/Hero', 'winamax/Hero', 'partypoker/Hero', 'ggpoker/Hero']],
    [
      'a name with account sites plays on those',
      ['Ann', 'Bob'],
      { Ann: ['winamax'] },
      ['pokerstars/Bob', 'winamax/Ann', 'winamax/Bob', 'partypoker/Bob', 'ggpoker/Bob'],
    ],
    ['no names', [], {}, []],
  ])('screen names by site: %s', (_, names, accountSites, pairs) => {
    expect(screenNamesBySite(names, accountSites).map((p) => `${p.site}/${p.name}`)).toEqual(pairs);
  });

  it('ready sites are found and read; the open ones among them have their client running', () => {
    const detections = [
      { site: 'pokerstars', status: 'ok', handHistory: 'ok' },
      { site: 'winamax', status: 'ok', handHistory: 'ok' },
      { site: 'partypoker', status: 'actionNeeded', handHistory: 'ok' },
    ];
    const ready = readySites(detections, ['winamax']);
    expect(ready).toEqual(['pokerstars']);
    expect(openReadySites(ready, ['winamax', 'pokerstars'])).toEqual(['pokerstars']);
  });

  it.each([
    ['#59aaf8', '89 170 248'],
    ['#FF5F5B', '255 95 91'],
    ['red', null],
    ['#fff', null],
  ])('the colour %s in channels', (hex, channels) => {
    expect(colorChannels(hex)).toBe(channels);
  });
});

describe('the widgets’ scopes', () => {
  const base = { game: 'cash' } as unknown as PageScope;
  const changes = { changeSites: vi.fn(), remove: vi.fn() };

  it('stay the same object while the page scope and the site choice stay the same', () => {
    const scopes = new WidgetScopes();
    const first = scopes.scopeOf('recent', base, ['winamax'], changes);
    expect(scopes.scopeOf('recent', base, ['winamax'], changes)).toBe(first);
    expect(scopes.scopeOf('recent', base, ['pokerstars'], changes)).not.toBe(first);
    expect(scopes.scopeOf('recent', { ...base }, ['pokerstars'], changes)).not.toBe(first);
  });

  it('change and remove their own widget', () => {
    const scope = new WidgetScopes().scopeOf('calendar', base, [], changes);
    scope.counted.change(['winamax']);
    scope.remove();
    expect(changes.changeSites).toHaveBeenCalledWith('calendar', ['winamax']);
    expect(changes.remove).toHaveBeenCalledWith('calendar');
  });

  it('read the site choice from the layout, none without one', () => {
    expect(countedSites({ recent: { sites: ['winamax'] } }, 'recent')).toEqual(['winamax']);
    expect(countedSites(undefined, 'recent')).toEqual([]);
  });
});
