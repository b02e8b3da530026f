import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { statDef } from '../../hud/stats';
import { csvCell, csvStyle, csvText, groupedCsvLines, tournamentCsvLines } from './csv';
import { evReady, evRestriction } from './evReadiness';
import { leakFootnote, leakRows, leakVerdict } from './leakFinder';
import { chosenGame, chosenMoney, keptLists, moneyAgrees, reportScope, shownTab } from './reportChoices';
import { groupLabel, naturalOrder, type PageGrouping } from './reportGroupings';
import { NATURAL_SORT, pressedSort, readReportAnswer, rowsWithAtLeast, sortedRows, sortInForce, type ReportRow } from './reportRows';
import { changedReportsSection, defaultReportsView, readReportsSettings } from './reportsSettings';
import { openReportsInMode } from './reportsJump';
import {
  chartAxes,
  chartTableRows,
  endLabelPlaces,
  handTicks,
  shownLines,
  toggledLine,
  type ChartPoint,
  type LineKey,
} from './resultsChart';
import { buyInRows, knownCostTotals, tournamentMoneyKinds, type Tournament } from './tournamentTotals';

const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? ''));
const row = (key: string, hands: number, extra: Partial<ReportRow> = {}): ReportRow => ({
  key,
  hands,
  net: 0,
  netBb: 0,
  evBb: 0,
  sawFlop: 0,
  showdowns: 0,
  wonAtShowdown: 0,
  ...extra,
});
const keysInOrder = (grouping: PageGrouping, keys: string[]) => [...keys].sort((a, b) => naturalOrder(grouping, a, b));

describe('the groupings', () => {
  it.each([
    ['position', 'utg1', 'UTG+1'],
    ['position', 'btn', 'BTN'],
    ['stakes', 'eur:5/10', '€0.05/€0.10'],
    ['stakes', 'play:50/100', '50/100'],
    ['tableSize', '2', 'Heads-up'],
    ['tableSize', '6', '6-max'],
    ['month', '2026-09', 'Sep 2026'],
    ['holding', 'AKs', 'AKs'],
    ['weekday', '0', 'Mon'],
    ['weekday', '6', 'Sun'],
    ['hour', '9', '09:00–10:00'],
    ['hour', '23', '23:00–00:00'],
    ['sessionLength', '3', 'After three hours'],
    ['position', 'dealer', 'dealer'],
    ['weekday', '7', '7'],
  ] as const)('%s %s reads %s', (grouping, key, label) => {
    expect(groupLabel(grouping, key, 'en-US', t)).toBe(label);
  });

  it.each([
    [
      'position',
      ['bb', 'btn', 'utg', 'co', 'mp', 'hj', 'lj', 'sb', 'utg2', 'utg1'],
      ['utg', 'utg1', 'utg2', 'mp', 'lj', 'hj', 'co', 'btn', 'sb', 'bb'],
    ],
    [
      'stakes',
      ['eur:5/10', 'usd:25/50', 'eur:10/25', 'eur:5/25', 'play:1/2'],
      ['usd:25/50', 'eur:10/25', 'eur:5/25', 'eur:5/10', 'play:1/2'],
    ],
    ['tableSize', ['6', '2', '9'], ['9', '6', '2']],
    ['month', ['2026-01', '2025-12', '2026-09'], ['2026-09', '2026-01', '2025-12']],
    ['holding', ['AKo', '22', 'KQs', 'AA', 'AKs', 'A2s', 'KK'], ['AA', 'KK', '22', 'AKs', 'AKo', 'A2s', 'KQs']],
    ['weekday', ['6', '0', '3'], ['0', '3', '6']],
    ['hour', ['23', '0', '10'], ['0', '10', '23']],
    ['sessionLength', ['3', '1', '0'], ['0', '1', '3']],
    ['position', ['btn', 'odd', 'utg'], ['utg', 'btn', 'odd']],
  ] as const)('%s groups in their natural order', (grouping, keys, order) => {
    expect(keysInOrder(grouping, [...keys])).toEqual(order);
  });
});

describe('the sort of the grouped tables', () => {
  it('cycles descending, ascending, then the natural order', () => {
    const first = pressedSort(NATURAL_SORT, 'hands');
    const second = pressedSort(first, 'hands');
    const third = pressedSort(second, 'hands');
    expect([first, second, third]).toEqual([{ by: 'hands', descending: true }, { by: 'hands', descending: false }, NATURAL_SORT]);
    expect(pressedSort(second, 'net')).toEqual({ by: 'net', descending: true });
  });

  it.each([
    [{ by: 'evBbPer100', descending: true }, false, 'cash', NATURAL_SORT],
    [{ by: 'evBbPer100', descending: true }, true, 'cash', { by: 'evBbPer100', descending: true }],
    [{ by: 'net', descending: false }, true, 'tournament', NATURAL_SORT],
    [{ by: 'net', descending: false }, true, 'cash', { by: 'net', descending: false }],
  ] as const)('%o with EV ready %s on %s sorts by %o', (sort, ready, game, inForce) => {
    expect(sortInForce(sort, ready, game)).toEqual(inForce);
  });

  it('orders by a figure, ties in the natural order, and hides rows under the least hands', () => {
    const rows = [row('btn', 10, { netBb: 5 }), row('utg', 40, { netBb: 20 }), row('co', 10, { netBb: -5 }), row('bb', 4, { netBb: 8 })];
    expect(sortedRows(rows, 'position', { by: 'bbPer100', descending: true }).map((r) => r.key)).toEqual(['bb', 'utg', 'btn', 'co']);
    expect(sortedRows(rows, 'position', { by: 'hands', descending: false }).map((r) => r.key)).toEqual(['bb', 'co', 'btn', 'utg']);
    expect(rowsWithAtLeast(rows, 5)).toMatchObject({ hidden: 1, rows: [{ key: 'btn' }, { key: 'utg' }, { key: 'co' }] });
  });
});

describe('the report answer', () => {
  it('reads rows defensively and refuses what is not a report', () => {
    expect(readReportAnswer({ rows: 'x', total: {} })).toBeNull();
    expect(readReportAnswer({ rows: [], total: null })).toBeNull();
    const read = readReportAnswer({
      rows: [{ key: 6, hands: 3, net: 'x' }, 'junk'],
      total: { key: 'total', hands: 3 },
      pendingAllIns: 2,
      tableSizes: [6, 'x', 9],
      moneyKinds: [{ money: 'eur' }, { money: 3 }],
    });
    expect(read).toMatchObject({ rows: [{ key: '6', hands: 3, net: 0 }], pendingAllIns: 2, tableSizes: [6, 9], moneyKinds: ['eur'] });
  });
});

describe('the choices', () => {
  it.each([
    [null, true, true, 'cash'],
    ['tournament', true, true, 'tournament'],
    ['cash', false, true, 'tournament'],
    ['tournament', true, false, 'cash'],
  ] as const)('saved game %s with cash %s and tournaments %s plays %s', (saved, anyCash, anyTournaments, game) => {
    expect(chosenGame(saved, { anyCash, anyTournaments })).toBe(game);
  });

  it.each([
    // Cash in two currencies, none saved, the preferred one not among them: the first kind.
    [null, 'gbp', ['usd', 'eur'], 'usd'],
    // The preferred currency among them.
    [null, 'eur', ['usd', 'eur'], 'eur'],
    [null, null, ['usd', 'eur'], 'usd'],
    ['play', 'eur', ['usd', 'eur', 'play'], 'play'],
    ['cad', 'eur', ['usd', 'eur'], 'eur'],
    [null, null, [], null],
    // The kinds not known yet: the saved or preferred money is asked as it is.
    ['cad', 'eur', null, 'cad'],
    [null, null, null, null],
  ] as const)('saved %s, preferred %s among %o picks %s', (saved, preferred, kinds, money) => {
    expect(chosenMoney(saved, preferred, kinds === null ? null : [...kinds])).toBe(money);
  });

  it.each([
    // Several kinds with none asked: the page waits.
    [null, ['eur', 'usd'], false],
    [null, ['eur'], true],
    [null, [], true],
    ['eur', ['eur', 'usd'], true],
    ['cad', ['eur', 'usd'], false],
  ] as const)('asked %s over %o may be shown: %s', (asked, kinds, shown) => {
    expect(moneyAgrees(asked, null, null, [...kinds])).toBe(shown);
  });

  it('shows Results for a saved Tournaments tab while cash, and sends a size only when the report has it', () => {
    expect(shownTab('tournaments', 'cash')).toBe('results');
    expect(shownTab('tournaments', 'tournament')).toBe('tournaments');
    const view = { ...defaultReportsView(), tableSize: '9' };
    expect(reportScope(view, 'cash', 'eur', [6, 9]).seats).toBe(9);
    expect(reportScope(view, 'cash', 'eur', [6])).toMatchObject({ seats: null, money: 'eur' });
    expect(reportScope(view, 'tournament', 'eur', [9]).money).toBeNull();
  });

  it('keeps the lists of the last report whose lists differ', () => {
    const answer = (sizes: number[], kinds: string[]) => ({
      rows: [],
      total: row('total', 0),
      pendingAllIns: 0,
      tableSizes: sizes,
      moneyKinds: kinds,
    });
    const first = keptLists(null, answer([6, 9], ['eur']));
    expect(keptLists(first, answer([6, 9], ['eur']))).toBe(first);
    expect(keptLists(first, answer([6], ['eur']))).toEqual({ tableSizes: [6], moneyKinds: ['eur'] });
  });
});

describe('the all-in EV readiness', () => {
  it.each([
    [[], true, false, 'All-in EV hidden while Winamax, Party Poker or another client banning equity is open'],
    [[], true, true, 'All-in EV is left out of the file while Winamax, Party Poker or another client banning equity is open'],
    [['winamax'], false, false, 'No all-in EV on Winamax hands: its rules allow no equity calculator'],
    [['winamax', 'pokerstars'], false, false, null],
    [[], false, false, null],
  ] as const)('sites %o, banned %s, for a file %s: %s', (sites, banned, file, text) => {
    expect(evRestriction(sites, banned, file)).toBe(text);
  });

  it('is ready only with no restriction, an answer and no pending all-in', () => {
    expect(evReady(null, { pendingAllIns: 0 })).toBe(true);
    expect(evReady(null, { pendingAllIns: 1 })).toBe(false);
    expect(evReady(null, null)).toBe(false);
    expect(evReady('x', { pendingAllIns: 0 })).toBe(false);
  });
});

const tournament = (buyIn: string, cost: number | null, prize: number | null, extra: Partial<Tournament> = {}): Tournament => ({
  id: `${buyIn}${Math.random()}`,
  buyIn,
  buyInCents: cost,
  money: 'usd',
  costCents: cost,
  place: null,
  finished: false,
  prizeCents: prize,
  bountiesCents: 0,
  ...extra,
});

describe('the tournaments', () => {
  it.each([
    ['every cost known', [tournament('$10', 1000, 2500), tournament('$10', 1000, 0, { bountiesCents: 200 })], 2000, 700, 0.35, 0],
    // A tournament of unknown cost adds neither its prize nor a cost: net and ROI count the same
    // tournaments.
    ['one cost unknown', [tournament('$10', 1000, 0), tournament('$10', null, 5000)], 1000, -1000, -1, 1],
    ['no cost known', [tournament('?', null, 5000)], null, null, null, 1],
    ['a freeroll', [tournament('Freeroll', 0, 300)], 0, 300, null, 0],
  ] as const)('%s', (_, list, cost, net, roi, leftOut) => {
    const totals = knownCostTotals(list);
    expect(totals).toMatchObject({ cost, net, leftOut });
    if (roi === null) expect(totals.roi).toBeNull();
    else expect(totals.roi).toBeCloseTo(roi);
  });

  it('groups one money by buy-in, the highest first, with finished, in-the-money and places', () => {
    const list = [
      tournament('$1', 100, 0, { finished: true, place: 40 }),
      tournament('$5', 500, 0, { finished: true, place: 1, prizeCents: null }),
      tournament('$5', 500, 900, { finished: true, place: 3 }),
      tournament('$5', 500, 0),
      tournament('€5', 500, 0, { money: 'eur' }),
    ];
    const rows = buyInRows(list, 'usd');
    expect(rows.map((r) => r.buyIn)).toEqual(['$5', '$1']);
    expect(rows[0]).toMatchObject({ played: 3, finished: 2, inTheMoney: 2, inTheMoneyShare: 1, averagePlace: 2 });
    expect(rows[1]).toMatchObject({ played: 1, finished: 1, inTheMoney: 0, inTheMoneyShare: 0 });
    expect(tournamentMoneyKinds(list)).toEqual(['usd', 'eur']);
  });
});

describe('the leak finder', () => {
  const range = { bands: [20, 28] as const, size: 6 };
  it.each([
    ['vpip', 25, 29, 'few'],
    ['vpip', 25, 30, 'inRange'],
    ['vpip', 19.4, 30, 'under'],
    // Rounded first: 19.5 shows as 20, in the range.
    ['vpip', 19.5, 30, 'inRange'],
    ['vpip', 28.4, 100, 'inRange'],
    ['vpip', 28.5, 100, 'over'],
    ['vpip', null, 100, 'few'],
  ] as const)('%s at %s with %d chances: %s', (key, value, chances, verdict) => {
    expect(leakVerdict(statDef(key)!, value, chances, range)).toBe(verdict);
  });

  it("counts af's chances as its bets and calls, and the others' as their totals", () => {
    const overall = { hands: 100, counters: { af: { count: 20, total: 10 }, vpip: { count: 10, total: 29 } } };
    const rows = leakRows(overall, {}, 6);
    expect(rows.find((r) => r.def.id === 'af')).toMatchObject({ chances: 30, value: 2, verdict: 'inRange' });
    expect(rows.find((r) => r.def.id === 'vpip')).toMatchObject({ chances: 29, verdict: 'few' });
    expect(rows).toHaveLength(11);
  });

  it('uses the size asked, and the user’s own thresholds there', () => {
    const overall = { hands: 100, counters: { vpip: { count: 30, total: 100 } } };
    expect(leakRows(overall, { '9': { vpip: [31, 40] } }, 9)[0]).toMatchObject({ range: { bands: [31, 40], size: 9 }, verdict: 'under' });
  });

  it.each([
    [
      { chosenSize: null, commonestSize: null },
      'Over all your cash hands at every table size, in every period, beside the usual ranges at 6-max.',
    ],
    [
      { chosenSize: null, commonestSize: 9 },
      'Over all your cash hands at every table size, in every period, beside the usual ranges at 9-max, the size you play most.',
    ],
    [{ chosenSize: 6, commonestSize: 9 }, 'Over all your cash hands at 6-max tables, in every period, beside the usual ranges there.'],
  ] as const)('footnote for %o', (sizes, first) => {
    const notes = leakFootnote({ game: 'cash', ...sizes, sizeText: (n) => `${n}-max`, site: null, money: null });
    expect(t(notes[0].key, notes[0].values)).toBe(first);
    expect(notes).toHaveLength(3);
  });

  it('adds the site, the money and the tournament sentence where they apply', () => {
    const cash = leakFootnote({
      game: 'cash',
      chosenSize: null,
      commonestSize: null,
      sizeText: String,
      site: 'Winamax',
      money: 'Euros (€)',
    });
    expect(cash.map((s) => t(s.key, s.values))).toContain('Only your hands in the money picked above: Euros (€).');
    expect(cash.map((s) => t(s.key, s.values))).toContain('Only your hands on Winamax.');
    const tournaments = leakFootnote({
      game: 'tournament',
      chosenSize: null,
      commonestSize: null,
      sizeText: String,
      site: null,
      money: 'x',
    });
    expect(tournaments).toHaveLength(4);
    expect(tournaments[0].key).toContain('tournament hands');
  });
});

// A reader of the CSV this module writes, for the round trip.
function readCsv(text: string, separator: string): string[][] {
  const lines: string[][] = [];
  let cells: string[] = [];
  let cell = '';
  let quoted = false;
  const body = text.replace(/^\uFEFF/, '');
  for (let i = 0; i < body.length; i++) {
    const c = body[i];
    if (quoted) {
      if (c === '"' && body[i + 1] === '"') {
        cell += '"';
        i++;
      } else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === separator) {
      cells.push(cell);
      cell = '';
    } else if (c === '\n') {
      cells.push(cell);
      lines.push(cells);
      cells = [];
      cell = '';
    } else cell += c;
  }
  return lines;
}

describe('the CSV files', () => {
  it.each([
    [{ text: '=SUM(A1)' }, 'en', "'=SUM(A1)"],
    [{ text: '-5' }, 'en', "'-5"],
    [{ text: '@x' }, 'de', "'@x"],
    [{ text: 'a,b' }, 'en', '"a,b"'],
    [{ text: 'a,b' }, 'de', 'a,b'],
    [{ text: 'a;b' }, 'de', '"a;b"'],
    [{ text: 'say "hi"' }, 'en', '"say ""hi"""'],
    [{ number: -12.345, digits: 2 }, 'en', '-12.35'],
    [{ number: -12.345, digits: 2 }, 'de', '-12,35'],
    [{ number: -0, digits: 1 }, 'en', '0.0'],
    [{ number: Infinity, digits: 2 }, 'en', ''],
    [{ number: null, digits: 2 }, 'en', ''],
    [null, 'en', ''],
  ] as const)('%o in %s is %s', (cell, language, written) => {
    expect(csvCell(cell, csvStyle(language))).toBe(written);
  });

  it('starts with a byte-order mark and ends every line with a line feed', () => {
    expect(
      csvText(
        [
          [{ text: 'a' }, { text: 'b' }],
          [{ number: 1.5, digits: 1 }, null],
        ],
        csvStyle('en'),
      ),
    ).toBe('\uFEFFa,b\n1.5,\n');
    expect(csvText([[{ number: 1.5, digits: 1 }, { text: 'x' }]], csvStyle('pl'))).toBe('\uFEFF1,5;x\n');
  });

  it('reads any text cell back unchanged, with either separator', () => {
    fc.assert(
      fc.property(
        fc.array(fc.array(fc.string(), { minLength: 1, maxLength: 4 }), { minLength: 1, maxLength: 4 }),
        fc.constantFrom('en', 'de'),
        (lines, language) => {
          const style = csvStyle(language);
          const read = readCsv(
            csvText(
              lines.map((line) => line.map((text) => ({ text }))),
              style,
            ),
            style.separator,
          );
          const written = lines.map((line) => line.map((text) => (/^[=+\-@\t\r]/.test(text) ? `'${text}` : text)));
          expect(read).toEqual(written);
        },
      ),
    );
  });

  const rows = [row('2026-09', 10, { net: 1234, netBb: 12.345, evBb: 10, sawFlop: 4, showdowns: 2, wonAtShowdown: 1 })];
  const total = row('total', 10, { net: 1234, netBb: 12.345, evBb: 10, sawFlop: 4, showdowns: 2, wonAtShowdown: 1 });

  it.each([
    [
      'ready',
      'Month,Hands,Result (EUR),Result (bb),bb/100,EV bb,EV bb/100,Saw flop %,Showdown %,Won at showdown %',
      '2026-09,10,12.34,12.35,123.45,10.00,100.00,40.0,20.0,50.0',
    ],
    [
      'waiting',
      'Month,Hands,Result (EUR),Result (bb),bb/100,EV bb,EV bb/100,Saw flop %,Showdown %,Won at showdown %',
      '2026-09,10,12.34,12.35,123.45,,,40.0,20.0,50.0',
    ],
    [
      'restricted',
      'Month,Hands,Result (EUR),Result (bb),bb/100,Saw flop %,Showdown %,Won at showdown %',
      '2026-09,10,12.34,12.35,123.45,40.0,20.0,50.0',
    ],
  ] as const)('a grouped table with the EV %s', (ev, head, line) => {
    const lines = groupedCsvLines({ grouping: 'month', cash: true, currency: 'eur', rows, total, ev, locale: 'en-US' }, t);
    const text = csvText(lines, csvStyle('en')).slice(1).split('\n');
    expect(text[0]).toBe(head);
    expect(text[1]).toBe(line);
    expect(text[2].startsWith('Total,10,')).toBe(true);
  });

  it('writes tournaments with their money in the headings, or chips', () => {
    const rows = buyInRows([tournament('$10', 1000, 2500, { finished: true, place: 1 })], 'usd');
    expect(csvText(tournamentCsvLines(rows, 'usd', t), csvStyle('en'))).toBe(
      '\uFEFFBuy-in,Played,Finished,In the money,In the money %,Average place,Cost (USD),Net (USD),ROI %\n$10,1,1,1,100.0,1.0,10.00,15.00,150.0\n',
    );
    expect(tournamentCsvLines(rows, null, t)[0].map((c) => (c && 'text' in c ? c.text : ''))).toContain('Cost (chips)');
  });
});

const point = (hands: number, net: number, at: string | null = null, ev = net): ChartPoint => ({
  hands,
  net,
  ev,
  showdown: net / 2,
  nonShowdown: net / 2,
  at: at === null ? null : Date.parse(at),
});

describe('the results chart', () => {
  it('never hides the last line shown', () => {
    const available: LineKey[] = ['net', 'showdown'];
    const one = toggledLine(new Set(), 'net', available);
    expect([...one]).toEqual(['net']);
    expect([...toggledLine(one, 'showdown', available)]).toEqual(['net']);
    expect([...toggledLine(one, 'net', available)]).toEqual([]);
    // A hidden EV line that is no longer available leaves the others shown.
    expect(shownLines(['net'], new Set<LineKey>(['ev']))).toEqual(['net']);
  });

  it('runs its axes from min(0, lowest) to max(1, highest), with at most 6 hand ticks', () => {
    expect(chartAxes([point(0, 0), point(1, 0.2)], ['net'])).toMatchObject({ low: 0, high: 1 });
    const axes = chartAxes([point(0, 0), point(5000, -37), point(10_000, 12)], ['net']);
    expect(axes.low).toBeLessThanOrEqual(-37);
    expect(axes.high).toBeGreaterThanOrEqual(12);
    for (const last of [1, 7, 99, 1234, 10_000, 123_456]) expect(handTicks(last).length).toBeLessThanOrEqual(6);
  });

  it('keeps the end labels 14 pixels apart within the plot', () => {
    const places = endLabelPlaces([100, 104, 300], 10, 200);
    expect(places[1] - places[0]).toBeGreaterThanOrEqual(14);
    expect(Math.max(...places)).toBeLessThanOrEqual(200);
  });

  it('tables the first point of every month and the last hand', () => {
    const points = [
      point(0, 0),
      point(1, 1, '2026-08-31T23:30:00Z'),
      point(2, 2, '2026-09-01T08:00:00Z'),
      point(3, 3, '2026-09-20T08:00:00Z'),
    ];
    expect(chartTableRows(points, 'UTC').map((r) => [r.month, r.point.hands])).toEqual([
      ['2026-08-01', 1],
      ['2026-09-01', 2],
      [null, 3],
    ]);
    // In Paris the first hand is already in September.
    expect(chartTableRows(points, 'Europe/Paris').map((r) => r.month)).toEqual(['2026-09-01', null]);
  });
});

describe('the reports settings', () => {
  const json = fc.jsonValue();
  const section = fc.oneof(
    json,
    fc.record(
      {
        mode: fc.oneof(fc.constantFrom('beginner', 'expert'), json),
        introDone: fc.oneof(fc.boolean(), json),
        builder: fc.oneof(
          fc.record({
            grouping: fc.constantFrom('day', 'session', 'x'),
            then: fc.constantFrom('day', 'hour', null),
            metrics: fc.array(fc.constantFrom('hands', 'vpip', 'odd')),
          }),
          json,
        ),
        saved: fc.array(fc.record({ name: fc.string(), setup: fc.record({ grouping: fc.constantFrom('hour', 'x') }) })),
        goals: fc.array(
          fc.record({
            id: fc.string(),
            stat: fc.constantFrom('vpip', 'pfr', ''),
            position: fc.constantFrom('btn', null, 'x'),
            low: fc.double(),
            high: fc.integer(),
          }),
        ),
        hiddenSuggestions: fc.array(fc.constantFrom('leaks:vpip:under', 'habits:pfr:over', 'leaks:vpip:under', 'bad')),
        view: fc.oneof(
          json,
          fc.record({
            tab: fc.constantFrom('leaks', 'nope'),
            grouping: fc.constantFrom('stakes', 'month'),
            minHands: fc.constantFrom(5, 7),
            period: fc.constantFrom('7d', { from: '2026-01-02', to: '2026-01-01' }),
          }),
        ),
        other: json,
      },
      { requiredKeys: [] },
    ),
  );

  it('reads any JSON, and reads what it wrote the same again', () => {
    fc.assert(
      fc.property(section, (stored) => {
        const read = readReportsSettings(stored);
        expect(readReportsSettings(JSON.parse(JSON.stringify(read)))).toEqual(read);
        const written = JSON.parse(JSON.stringify(changedReportsSection(stored, { view: { tab: 'time' } })));
        expect(readReportsSettings(written)).toEqual({ ...read, view: { ...read.view, tab: 'time' } });
      }),
    );
  });

  it("keeps the other pages' keys and the keys it does not know when the view changes", () => {
    fc.assert(
      fc.property(section, (stored) => {
        const written = changedReportsSection(stored, { view: { grouping: 'holding' } });
        const read = readReportsSettings(stored);
        expect(written).toMatchObject({
          builder: read.builder,
          saved: read.saved,
          goals: read.goals,
          hiddenSuggestions: read.hiddenSuggestions,
        });
        if (stored && typeof stored === 'object' && !Array.isArray(stored) && 'other' in stored)
          expect(written.other).toEqual(stored.other);
      }),
    );
  });

  it('opens on Results by position for an unknown tab or grouping, and drops bad entries', () => {
    const read = readReportsSettings({
      view: { tab: 'habits', grouping: 'weekday', tableSize: '123', descending: 'no', period: { from: '2026-02-01', to: '2026-01-01' } },
      saved: [
        { name: '  my   set ', setup: { grouping: 'day', then: 'day', metrics: ['vpip', 'hands', 'odd'] } },
        { name: 'my set', setup: {} },
        { name: 'x'.repeat(61), setup: {} },
      ],
      goals: [
        { id: 'a', stat: 'vpip', position: 'btn', low: 20, high: 30, source: 'odd' },
        { id: 'b', stat: 'vpip', position: 'btn', low: 1, high: 2 },
        { id: 'c', stat: 'netBb', low: 1, high: 2 },
      ],
      hiddenSuggestions: ['leaks:vpip:under', 'leaks:vpip:under', 'leaks:v-p:over'],
    });
    expect(read.view).toMatchObject({ tab: 'results', grouping: 'position', tableSize: 'all', descending: true, period: 'all' });
    expect(read.saved).toEqual([
      { name: 'my set', setup: expect.objectContaining({ grouping: 'day', then: null, metrics: ['hands', 'vpip'] }) },
    ]);
    expect(read.goals.map((g) => [g.id, g.source, g.position])).toEqual([
      ['a', 'yours', 'btn'],
      ['c', 'yours', null],
    ]);
    expect(read.hiddenSuggestions).toEqual(['leaks:vpip:under']);
  });

  it('opens the page in a mode, saving it only when it differs', async () => {
    const saves: unknown[] = [];
    const save = (async (_: string, make: (stored: unknown) => unknown) => {
      saves.push(make({ mode: 'beginner', view: { tab: 'leaks' } }));
      return null;
    }) as unknown as Parameters<typeof openReportsInMode>[4];
    const pages: string[] = [];
    openReportsInMode(
      'expert',
      { mode: 'beginner' },
      (page) => pages.push(page),
      () => {},
      save,
    );
    openReportsInMode(
      'expert',
      { mode: 'expert' },
      (page) => pages.push(page),
      () => {},
      save,
    );
    await Promise.resolve();
    expect(pages).toEqual(['reports', 'reports']);
    expect(saves).toEqual([expect.objectContaining({ mode: 'expert', view: expect.objectContaining({ tab: 'leaks' }) })]);
  });
});
