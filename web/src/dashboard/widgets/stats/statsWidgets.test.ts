import { describe, expect, it } from 'vitest';
import { STATS, statDef, type StatKey } from '../../../hud/stats';
import { leakRows } from '../../../stats/reports/leakFinder';
import type { ReportRow } from '../../../stats/reports/reportRows';
import type { ChartPoint } from '../../../stats/reports/resultsChart';
import type { StatsRecord } from '../../../stats/statRecords';
import { allInEvState, countedSites, lastValues, WORKING_OUT } from './allInEvState';
import { dragPlace, isUsualKeyStats, movedKeyStat, tickedKeyStat, tileColumns, tileGrid, tileTone, USUAL_KEY_STATS } from './keyStats';
import { matrixWidth } from './matrixWidth';
import { handMatrixAsk, keyStatsAsk, leaksAsk, todayAsk } from './statisticsAsks';
import { readTodayAnswer, todayRows } from './todayRows';
import { topLeaks } from './topLeaks';
import { axisShare, barChart, barHandsFilter, barTooltip, columnLabel, zeroLabelShown, type BarGrouping } from './winRateBars';

const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? ''));
const row = (key: string, hands: number, netBb: number): ReportRow => ({
  key,
  hands,
  net: 0,
  netBb,
  evBb: 0,
  sawFlop: 0,
  showdowns: 0,
  wonAtShowdown: 0,
});
const chart = (rows: ReportRow[], grouping: BarGrouping = 'position') => barChart(rows, grouping, 'en-US', t);

describe('the win-rate bars', () => {
  it.each([
    // rows, drawn values, dimmed, axis low, axis high
    ['a small row is clamped to the steady ones', [row('btn', 500, 25), row('sb', 20, -16)], [5, -5], [false, true], -5, 5],
    ['every row small: each at its own value', [row('btn', 50, 10), row('sb', 20, -16)], [20, -80], [true, true], -80, 20],
    ['all winning: the axis starts at 0', [row('co', 300, 3), row('btn', 200, 4)], [1, 2], [false, false], 0, 2],
    ['a small row inside the scale keeps its value', [row('co', 10, 0.5), row('btn', 500, -50)], [5, -10], [true, false], -10, 5],
  ])('%s', (_, rows, drawn, dim, low, high) => {
    const bars = chart(rows);
    expect(bars.bars.map((bar) => bar.drawn)).toEqual(drawn);
    expect(bars.bars.map((bar) => bar.dim)).toEqual(dim);
    expect([bars.low, bars.high]).toEqual([low, high]);
  });

  it('orders and labels rows as the Reports page does', () => {
    expect(chart([row('bb', 1, 0), row('utg', 1, 0), row('btn', 1, 0)]).bars.map((bar) => bar.label)).toEqual(['UTG', 'BTN', 'BB']);
    expect(chart([row('eur:5/10', 1, 0), row('eur:25/50', 1, 0)], 'stakes').bars.map((bar) => bar.key)).toEqual(['eur:25/50', 'eur:5/10']);
    expect(chart([row('2', 1, 0), row('6', 1, 0)], 'tableSize').bars.map((bar) => bar.label)).toEqual(['6-max', 'Heads-up']);
    expect(chart([row('3', 1, 0)], 'sessionLength').bars.map((bar) => bar.label)).toEqual(['After three hours']);
  });

  it('fills every weekday and hour, hours labelled every third', () => {
    const days = chart([row('4', 120, 6)], 'weekday');
    expect(days.bars.map((bar) => bar.label)).toEqual(['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']);
    const hours = chart([row('21', 120, 6)], 'hour');
    expect(hours.bars).toHaveLength(24);
    expect(hours.bars.map((bar) => columnLabel('hour', bar)).filter(Boolean)).toEqual(['00', '03', '06', '09', '12', '15', '18', '21']);
    expect(hours.bars[21]).toMatchObject({ label: '21:00–22:00', hands: 120, drawn: 5 });
    // Empty columns do not stretch the axis.
    expect([hours.low, hours.high]).toEqual([0, 5]);
  });

  it.each([
    [-5, 5, 0.5, true],
    [-1, 9, 0.1, false],
    [0, 4, 0, false],
    [-12, 88, 0.12, true],
  ])('zero on an axis %d…%d stands at %d, labelled: %s', (low, high, share, labelled) => {
    expect(axisShare(0, { low, high })).toBeCloseTo(share);
    expect(zeroLabelShown({ low, high })).toBe(labelled);
  });

  it('says when a bar has too few hands, and cuts the hand filter to its group', () => {
    const [steady, small] = chart([row('btn', 500, 25), row('sb', 20, -16)]).bars;
    expect(barTooltip(steady, '+5.0', '500', t)).toBe('BTN: +5.0 bb/100 over 500 hands');
    expect(barTooltip(small, '-80.0', '20', t)).toBe('SB: -80.0 bb/100 over 20 hands · too few to say much');
    expect(barHandsFilter({ game: 'cash', site: 'winamax' }, 'position', small)).toEqual({
      game: 'cash',
      site: 'winamax',
      report: { cuts: [{ grouping: 'position', key: 'sb' }], positions: [], label: 'SB' },
    });
  });
});

describe('the key stats', () => {
  it.each([
    ['ticks a new stat on at the end', ['vpip'], 'pfr', ['vpip', 'pfr']],
    ['unticks a shown stat', ['vpip', 'pfr'], 'vpip', ['pfr']],
    ['keeps the last stat', ['vpip'], 'vpip', ['vpip']],
  ] as [string, StatKey[], StatKey, StatKey[]][])('%s', (_, list, stat, expected) => {
    expect(tickedKeyStat(list, stat)).toEqual(expected);
  });

  it('has the usual twelve, in order', () => {
    const usual = ['vpip', 'pfr', 'threeBet', 'foldToThreeBet', 'steal', 'foldToSteal', 'cbet', 'foldToCbet', 'af', 'wwsf', 'wtsd', 'wsd'];
    expect(USUAL_KEY_STATS).toEqual(usual);
    expect(isUsualKeyStats(usual as StatKey[])).toBe(true);
    expect(isUsualKeyStats(movedKeyStat(USUAL_KEY_STATS, 0, 1))).toBe(false);
  });

  it('refuses a 25th stat', () => {
    const full = STATS.slice(0, 24);
    expect(tickedKeyStat(full, STATS[24])).toBe(full);
  });

  it.each([
    [0, 1, ['pfr', 'vpip', 'af']],
    [2, 0, ['af', 'vpip', 'pfr']],
    [1, 9, ['vpip', 'af', 'pfr']],
    [1, 1, ['vpip', 'pfr', 'af']],
  ])('moves the stat at %d to %d', (from, to, expected) => {
    expect(movedKeyStat(['vpip', 'pfr', 'af'], from, to)).toEqual(expected);
  });

  it.each([
    [[20, 60, 100], 10, 0],
    [[20, 60, 100], 61, 2],
    [[20, 60, 100], 500, 3],
  ])('a drag among middles %j at %d goes to place %d', (middles, y, place) => {
    expect(dragPlace(middles, y)).toBe(place);
  });

  it.each([
    // width, stats, columns that fit, tiles per row, grid columns
    [456, 10, 4, [4, 3, 3], 12],
    [2000, 12, 12, [12], 12],
    [100, 3, 1, [1, 1, 1], 1],
    [700, 12, 6, [6, 6], 6],
    [456, 5, 4, [3, 2], 6],
    [2000, 30, 12, [10, 10, 10], 10],
  ])('%d px with %d stats: %d columns fit, rows %j on %d grid columns', (width, n, fit, rows, columns) => {
    expect(tileColumns(width)).toBe(fit);
    expect(tileGrid(n, tileColumns(width))).toEqual({ rows, columns });
  });

  it.each([
    ['cold under the first limit', 'vpip', { count: 150, total: 1000 }, 'cold', false],
    ['neutral between the limits', 'vpip', { count: 240, total: 1000 }, 'neutral', false],
    ['hot from the second limit', 'vpip', { count: 280, total: 1000 }, 'hot', false],
    ['reversed for a stat whose high end is cold', 'foldToThreeBet', { count: 900, total: 1000 }, 'cold', false],
    ['neutral and faint with few chances', 'vpip', { count: 9, total: 10 }, 'neutral', true],
  ] as const)('%s', (_, key, pair, tone, faint) => {
    const def = statDef(key)!;
    expect(tileTone(def, pair, def.bands)).toEqual({ tone, faint });
  });
});

const record = (counters: StatsRecord['counters']): StatsRecord => ({ hands: 1000, counters });

describe('the top leaks', () => {
  it('a stat with 29 chances is never a leak, whatever its value; from 30 it is', () => {
    expect(topLeaks(leakRows(record({ vpip: { count: 29, total: 29 } }), {}, 6))).toEqual([]);
    expect(topLeaks(leakRows(record({ vpip: { count: 30, total: 30 } }), {}, 6)).map((r) => r.def.id)).toEqual(['vpip']);
  });

  it('orders leaks by their distance over the range width, at most nine', () => {
    // At 6-max: vpip 20–28 (40 is 1.5 widths over), pfr 16–22 (10 is 1 width under),
    // wtsd 24–30 (33 is 0.5 width over), wsd 48–54 inside.
    const rows = leakRows(
      record({
        vpip: { count: 400, total: 1000 },
        pfr: { count: 100, total: 1000 },
        wtsd: { count: 330, total: 1000 },
        wsd: { count: 500, total: 1000 },
      }),
      {},
      6,
    );
    expect(topLeaks(rows).map((r) => [r.def.id, r.verdict])).toEqual([
      ['vpip', 'over'],
      ['pfr', 'under'],
      ['wtsd', 'over'],
    ]);
    const all = leakRows(
      record(
        Object.fromEntries(
          ['vpip', 'pfr', 'threeBet', 'foldToThreeBet', 'steal', 'foldToSteal', 'cbet', 'foldToCbet', 'wtsd', 'wsd'].map((k) => [
            k,
            { count: 1000, total: 1000 },
          ]),
        ),
      ),
      {},
      6,
    );
    expect(topLeaks(all)).toHaveLength(9);
  });

  it('takes the user’s own range at the commonest size', () => {
    const rows = leakRows(record({ vpip: { count: 400, total: 1000 } }), { '6': { vpip: [35, 45] } }, 6);
    expect(topLeaks(rows)).toEqual([]);
  });
});

const scope = { game: 'cash' as const, money: 'usd' as const, sites: ['pokerstars'], clock: { nowMs: 1, today: '2026-12-17' } };

describe('what the statistics widgets ask', () => {
  it.each([
    ['key stats, no size', keyStatsAsk(scope, null), { game: 'cash', seats: null, most: true, preferred: null, money: 'usd' }],
    ['key stats at 6-max', keyStatsAsk(scope, 6), { seats: 6, most: false }],
    ['key stats of tournaments', keyStatsAsk({ ...scope, game: 'tournaments', money: 'eur' }, null), { game: 'tournament', money: null }],
    ['leaks', leaksAsk(scope, false), { seats: null, most: false, preferred: null, money: 'usd', sites: ['pokerstars'] }],
    ['today, real money preferred', todayAsk(scope), { preferred: 'usd', most: false }],
    ['today, play money', todayAsk({ ...scope, money: 'play' }), { preferred: null, money: 'play' }],
    [
      'today of tournaments',
      todayAsk({ ...scope, game: 'tournaments', money: 'gbp' }),
      { game: 'tournament', money: null, preferred: 'gbp' },
    ],
  ])('%s', (_, asked, expected) => {
    expect(asked).toMatchObject(expected);
  });

  it('asks no leaks while advice is banned, and the matrix at every position', () => {
    expect(leaksAsk(scope, true)).toBeNull();
    expect(handMatrixAsk({ game: 'playMoney', sites: [] })).toEqual({ game: 'cash', position: 'all', sites: [] });
  });
});

const block = (extra: Record<string, unknown>) => ({
  hands: 100,
  bbPer100: 4.25,
  chipsWon: 1250,
  cashKind: 'eur',
  flopsSeen: 31.4,
  wonWithoutShowdown: null,
  tournaments: 0,
  tournamentNetCents: 0,
  tournamentCurrency: 'usd',
  roi: null,
  roiLeftOut: 0,
  inTheMoney: null,
  ...extra,
});

describe('today beside all time', () => {
  const rowsOf = (game: 'cash' | 'tournament', today: Record<string, unknown>, allTime: Record<string, unknown>) => {
    const answer = readTodayAnswer({ today: block(today), summary: block(allTime) })!;
    return todayRows(game, answer.today, answer.allTime, 'en-US', t).flat();
  };

  it('shows cash rows only for cash', () => {
    expect(rowsOf('cash', { hands: 0 }, { cashKind: 'play', chipsWon: -300 }).map((r) => [r.label, r.today, r.allTime])).toEqual([
      ['Hands played', '0', '100'],
      ['Big blinds won / 100 hands', '–', '+4.3'],
      ['Won at cash games', '–', '-300'],
      ['Flops seen', '31%', '31%'],
      ['Won without showdown', '–', '–'],
    ]);
  });

  it('shows tournament rows only for tournaments, the ROI tooltip when buy-ins are unknown', () => {
    const rows = rowsOf(
      'tournament',
      { tournaments: 0 },
      { tournaments: 3, tournamentNetCents: 1000, roi: 12.6, roiLeftOut: 1, inTheMoney: 33.3 },
    );
    expect(rows.map((r) => [r.label, r.today, r.allTime])).toEqual([
      ['Hands played', '100', '100'],
      ['Tournaments played', '0', '3'],
      ['Won per tournament', '–', '+$3.33'],
      ['Total winnings', '–', '+$10'],
      ['Return on investment', '–', '+13%'],
      ['In the money', '–', '33%'],
      ['Flops seen', '31%', '31%'],
      ['Won without showdown', '–', '–'],
    ]);
    expect(rows.find((r) => r.label === 'Return on investment')?.allTimeTip).toBe(
      'return on the buy-ins known, tournaments without one left out',
    );
  });

  it('reads no answer without both blocks', () => {
    expect(readTodayAnswer({ summary: block({}) })).toBeNull();
    expect(readTodayAnswer(null)).toBeNull();
  });
});

const point = (hands: number, net: number, ev: number): ChartPoint => ({ hands, net, ev, showdown: 0, nonShowdown: net, at: null });

describe('the all-in EV widget', () => {
  it.each([
    ['ready without all-ins waiting', [], false, { pendingAllIns: 0 }, true, null],
    ['waiting while all-ins are worked out', [], false, { pendingAllIns: 3 }, false, WORKING_OUT],
    ['nothing said before the report', [], false, null, false, null],
    [
      'a banning client open',
      ['pokerstars'],
      true,
      { pendingAllIns: 0 },
      false,
      'All-in EV hidden while Winamax, Party Poker or another client banning equity is open',
    ],
    [
      'Winamax alone never waits',
      ['winamax'],
      false,
      { pendingAllIns: 5 },
      false,
      'No all-in EV on Winamax hands: its rules allow no equity calculator',
    ],
  ] as const)('%s', (_, sites, banned, report, ready, reason) => {
    const state = allInEvState(sites, banned, report);
    expect([state.ready, state.reason]).toEqual([ready, reason]);
    expect(state.lines.includes('ev')).toBe(ready);
  });

  it('counts the offered sites when none are picked', () => {
    expect(countedSites([], ['winamax'])).toEqual(['winamax']);
    expect(countedSites(['pokerstars'], ['winamax', 'pokerstars'])).toEqual(['pokerstars']);
  });

  it('lists the last values and the luck only once EV is ready', () => {
    const points = [point(0, 0, 0), point(200, 12.5, 20)];
    expect(lastValues(points, allInEvState([], false, { pendingAllIns: 0 }))).toMatchObject({ hands: 200, luck: -7.5 });
    expect(lastValues(points, allInEvState([], false, { pendingAllIns: 1 }))?.luck).toBeNull();
    expect(lastValues([], allInEvState([], false, null))).toBeNull();
  });
});

describe('the compact hand matrix', () => {
  it.each([
    [300, 600, 300],
    [600, 300, 448],
    [600, 560, 536],
    [900, 2000, 900],
  ])('%d px wide and %d high draws %d px', (width, height, drawn) => {
    expect(matrixWidth(width, height)).toBe(drawn);
  });
});
