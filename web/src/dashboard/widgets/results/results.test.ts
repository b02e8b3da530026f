import { describe, expect, it } from 'vitest';
import { calendarFacts, calendarSummary, calendarWeeks, cellPx, dayLevel, daysPlayed, weeksFitting } from './calendarDays';
import { readDashboardAnswer, type CashSession, type TournamentPlayed } from './dashboardAnswer';
import { graphXTicks, graphYTicks, monotoneSlopes, monthMarks } from './graphGeometry';
import { cashPoints, tournamentPoints } from './graphPoints';
import { cashFigures, roiDetail, tournamentFigures, winRateDetail } from './keyNumbers';
import { placeOrdinal } from './ordinal';
import { currentRunText, recordEntries, records } from './records';
import { emptySentence, scopeSessions, scopeTournaments } from './resultsScope';

const ZONE = 'UTC';
const at = (day: string, hour = 12) => Date.parse(`${day}T${String(hour).padStart(2, '0')}:00:00Z`);

const session = (id: number, day: string, extra: Partial<CashSession> = {}): CashSession => ({
  id,
  site: 'pokerstars',
  format: 'cash',
  currency: 'eur',
  tournament: null,
  startedMs: at(day),
  endedMs: at(day) + 3_600_000,
  durationMinutes: 60,
  hands: 100,
  tables: ['Alpha'],
  stakes: [{ smallBlind: 5, bigBlind: 10 }],
  maxSeats: [6],
  net: 0,
  netCurrency: 'eur',
  netBb: 0,
  ...extra,
});

const tournament = (id: number, day: string, extra: Partial<TournamentPlayed> = {}): TournamentPlayed => ({
  id: String(id),
  sessionId: id,
  tournamentId: 1000 + id,
  site: 'pokerstars',
  buyIn: '€5',
  buyInCents: 500,
  currency: 'eur',
  entries: 1,
  costCents: 500,
  startedMs: at(day),
  durationMinutes: 90,
  hands: 120,
  place: null,
  finished: true,
  prizeCents: null,
  bountiesCents: 0,
  prizeUnknown: false,
  title: null,
  ...extra,
});

describe('reading the dashboard answer', () => {
  it('reads sessions, tournaments and flags, passing malformed entries over', () => {
    const answer = readDashboardAnswer({
      cash: [
        {
          id: 1,
          site: 'pokerstars',
          currency: null,
          startedMs: 5,
          hands: 10,
          net: -300,
          netCurrency: null,
          netBb: null,
          stakes: [{ smallBlind: 1, bigBlind: 2 }],
        },
        { site: 'winamax' },
      ],
      tournaments: [{ id: 't', sessionId: 3, site: 'winamax', startedMs: 9, costCents: null, netCents: null, entries: 2 }, 'broken'],
      anyCash: true,
      anyTournaments: false,
    });
    expect(answer?.cash).toHaveLength(1);
    expect(answer?.cash[0]).toMatchObject({ currency: null, netCurrency: null, netBb: 0, net: -300 });
    expect(answer?.tournaments[0]).toMatchObject({ sessionId: 3, costCents: null, entries: 2, currency: null });
    expect(answer).toMatchObject({ anyCash: true, anyTournaments: false });
    expect(readDashboardAnswer({ cash: 'x' })).toBeNull();
  });
});

describe('the scope of the results', () => {
  const cash = [
    session(1, '2026-06-01', { site: 'winamax' }),
    session(2, '2026-06-10', { netCurrency: 'usd', currency: 'usd' }),
    session(3, '2026-06-20', { currency: null, netCurrency: null }),
    session(4, '2026-06-25'),
  ];
  it.each([
    ['money "play" keeps play-money sessions only', { sites: [], money: 'play', window: null }, [3]],
    ['money and sites', { sites: ['pokerstars'], money: 'eur', window: null }, [4]],
    ['no money: every session', { sites: [], money: null, window: null }, [1, 2, 3, 4]],
    ['the window on the start', { sites: [], money: 'eur', window: { start: at('2026-06-02'), end: null } }, [4]],
  ] as const)('%s', (_, filter, ids) => {
    expect(scopeSessions(cash, filter).map((s) => s.id)).toEqual(ids);
  });

  it('tournaments without a currency stay with any money', () => {
    const list = [
      tournament(1, '2026-06-02', { currency: null }),
      tournament(2, '2026-06-01', { currency: 'usd' }),
      tournament(3, '2026-06-01'),
    ];
    expect(scopeTournaments(list, { sites: [], money: 'eur', window: null }).map((t) => t.id)).toEqual(['1', '3']);
  });

  it.each([
    ['no play at all', true, 'cash', null, 'No cash games yet.'],
    ['no tournaments at all', true, 'tournaments', null, 'No tournaments yet.'],
    ['none in the period', false, 'cash', null, 'No sessions in this period.'],
    ['none on the picked sites', false, 'tournaments', 'PokerStars or Winamax', 'No tournaments on {{site}} in this period.'],
  ] as const)('empty text: %s', (_, noPlay, game, sites, key) => {
    expect(emptySentence(noPlay, game, sites).key).toBe(key);
  });
});

describe('key numbers', () => {
  it.each([
    [
      'net up, win rate down: they differ',
      [session(1, '2026-06-01', { net: 100, netBb: -2, hands: 100 })],
      -2,
      'bb per 100 hands · differs from net across stakes',
    ],
    ['both up', [session(1, '2026-06-01', { net: 100, netBb: 3, hands: 100 })], 3, 'big blinds per 100 hands'],
    ['a period without sessions: 0 and no win rate', [], null, 'big blinds per 100 hands'],
  ] as const)('cash: %s', (_, sessions, rate, detail) => {
    const figures = cashFigures(sessions);
    expect(figures.winRate).toBe(rate);
    expect(winRateDetail(figures)).toBe(detail);
    if (!sessions.length) expect(figures).toEqual({ net: 0, sessions: 0, winRate: null, hands: 0, minutes: 0 });
  });

  it('tournaments: money over the known costs only, as the ROI', () => {
    const list = [
      tournament(1, '2026-06-01', { costCents: 1000, prizeCents: 3000, place: 1, entries: 2 }),
      tournament(2, '2026-06-02', { costCents: 1000, prizeCents: null, bountiesCents: 200 }),
      // Cost unknown: its prize is left out of the net as well as its cost.
      tournament(3, '2026-06-03', { costCents: null, buyInCents: null, prizeCents: 5000, place: 2 }),
      tournament(4, '2026-06-04', { finished: false }),
    ];
    const f = tournamentFigures(list);
    expect(f).toMatchObject({
      played: 4,
      finished: 3,
      won: 1,
      reEntries: 1,
      inTheMoney: 2,
      buyIns: 2500,
      cashed: 3200,
      net: 700,
      someCostUnknown: true,
    });
    expect(f.roi).toBeCloseTo(700 / 2500);
    expect(roiDetail(f)).toBe('return on the buy-ins known, tournaments without one left out');
  });

  it('tournaments: no known cost means no ROI', () => {
    const f = tournamentFigures([tournament(1, '2026-06-01', { costCents: null, prizeCents: 100 })]);
    expect(f).toMatchObject({ buyIns: 0, cashed: 0, net: 0, roi: null });
  });
});

describe('the net-won graph', () => {
  it('a single session: two points, ticks from 0 to its hands, no month mark', () => {
    const points = cashPoints([session(7, '2026-03-09', { hands: 100, net: 250 })], 'en-US', ZONE);
    expect(points.map((p) => [p.x, p.y, p.sessionId])).toEqual([
      [0, 0, null],
      [100, 250, 7],
    ]);
    expect(points[1].label).toBe('Mar 9 · €0.05/€0.10');
    const ticks = graphXTicks(100);
    expect([ticks[0], ticks[ticks.length - 1]]).toEqual([0, 100]);
    expect(monthMarks(points, (i) => i * 300, 600, 'en-US')).toEqual([]);
  });

  it('marks new months at the point before them, the year on the first mark', () => {
    const days = ['2025-12-20', '2025-12-28', '2026-01-03', '2026-01-10', '2026-02-02'];
    const points = cashPoints(
      days.map((d, i) => session(i + 1, d)),
      'en-US',
      ZONE,
    );
    const marks = monthMarks(points, (i) => 52 + i * 200, 1000, 'en-US');
    expect(marks.map((m) => [m.x, m.text])).toEqual([
      [452, 'Jan 2026'],
      [852, 'Feb'],
    ]);
  });

  it('tournaments in start order; unknown cost adds nothing, an unknown prize has no own result', () => {
    const newestFirst = [
      tournament(3, '2026-06-03', { prizeUnknown: true, place: 1, costCents: 500 }),
      tournament(2, '2026-06-02', { costCents: null }),
      tournament(1, '2026-06-01', { prizeCents: 1500 }),
    ];
    const points = tournamentPoints(newestFirst, 'en-US', ZONE);
    expect(points.map((p) => [p.x, p.y, p.result])).toEqual([
      [0, 0, null],
      [1, 1000, 1000],
      [2, 1000, null],
      [3, 500, null],
    ]);
  });

  it.each([
    ['losing only: from the lowest to 1', [{ y: -730 }], -800, 200],
    ['winning', [{ y: 0 }, { y: 4100 }], 0, 5000],
  ])('y ticks %s', (_, points, low, high) => {
    const ticks = graphYTicks(points);
    expect([ticks[0], ticks[ticks.length - 1]]).toEqual([low, high]);
  });

  it('x ticks are whole, at most six steps', () => {
    for (const last of [1, 2, 3, 7, 123, 45_678]) {
      const ticks = graphXTicks(last);
      expect(ticks.every(Number.isInteger)).toBe(true);
      expect(ticks.length).toBeLessThanOrEqual(7);
      expect(ticks[ticks.length - 1]).toBeGreaterThanOrEqual(last);
    }
  });

  it.each([
    ['a peak is flat', [0, 1, 2], [0, 10, 0], [10, 0, -10]],
    ['beside a flat segment', [0, 1, 2], [0, 10, 10], [10, 0, 0]],
    ['rising: the weighted harmonic mean', [0, 1, 3], [0, 2, 3], [2, (5 + 4) / (5 / 2 + 4 / 0.5), 0.5]],
  ])('monotone slopes: %s', (_, xs, ys, slopes) => {
    monotoneSlopes(xs, ys).forEach((m, i) => expect(m).toBeCloseTo(slopes[i]));
  });
});

describe('the calendar', () => {
  it.each([
    [300, 18],
    [100, 5],
    [10, 1],
    [2000, 52],
  ])('%i px wide shows %i weeks', (width, weeks) => {
    expect(weeksFitting(width)).toBe(weeks);
  });

  it('a cell is at least 12 px', () => {
    expect(cellPx(300, 18)).toBeGreaterThanOrEqual(12);
  });

  it('weeks run Monday to Sunday and end with the week of today', () => {
    const weeks = calendarWeeks('2026-06-17', 3);
    expect(weeks.map((w) => w.monday)).toEqual(['2026-06-01', '2026-06-08', '2026-06-15']);
    expect(weeks[2].days).toEqual(['2026-06-15', '2026-06-16', '2026-06-17', null, null, null, null]);
  });

  it('names the months above the weeks, dropping the first when another follows soon', () => {
    expect(calendarWeeks('2026-06-03', 6).map((w) => w.month)).toEqual([null, 5, null, null, null, 6]);
    expect(calendarWeeks('2026-06-24', 4).map((w) => w.month)).toEqual([6, null, null, null]);
  });

  it('a single lost day is at full negative strength', () => {
    const days = daysPlayed([session(1, '2026-06-10', { net: -420 })], [], ZONE);
    const summary = calendarSummary(calendarWeeks('2026-06-17', 4), days);
    expect(summary).toMatchObject({ played: 1, won: 0, lost: 1, largest: 420 });
    expect(dayLevel(days.get('2026-06-10'), summary.largest)).toEqual({ won: false, level: 4 });
  });

  it.each([
    ['not played', undefined, 0],
    ['even', { count: 1, net: 0, unknownWins: 0 }, 'even'],
    ['a small win', { count: 1, net: 10, unknownWins: 0 }, { won: true, level: 1 }],
    ['a half win', { count: 1, net: 50, unknownWins: 0 }, { won: true, level: 2 }],
  ] as const)('level: %s', (_, played, level) => {
    expect(dayLevel(played, 100)).toEqual(level);
  });

  it('facts: best and worst day, best weekday, longest run, average day', () => {
    const days = daysPlayed(
      [
        session(1, '2026-06-08', { net: 300 }),
        session(2, '2026-06-09', { net: -100 }),
        session(3, '2026-06-10', { net: 300 }),
        session(4, '2026-06-15', { net: -500 }),
      ],
      [tournament(5, '2026-06-15', { prizeUnknown: true, costCents: 0, place: 1 })],
      ZONE,
    );
    expect(days.get('2026-06-15')).toEqual({ count: 2, net: -500, unknownWins: 1 });
    const summary = calendarSummary(calendarWeeks('2026-06-17', 2), days);
    expect(calendarFacts(summary.shownDays, days)).toEqual([
      { kind: 'bestDay', day: '2026-06-08', net: 300, count: 1 },
      { kind: 'worstDay', day: '2026-06-15', net: -500, count: 2 },
      { kind: 'bestWeekday', weekday: 2, net: 300, days: 1 },
      { kind: 'longestRun', days: 3, from: '2026-06-08' },
      { kind: 'averageDay', net: 0 },
    ]);
  });
});

describe('best and worst', () => {
  it('one tournament won with unknown prize: best and worst tiles, the latest won', () => {
    const found = records(recordEntries([], [tournament(1, '2026-06-01', { prizeUnknown: true, place: 1, bountiesCents: 0 })]));
    expect(found).toMatchObject({ only: null, best: null, worst: null, unknownWins: 1, longestWinning: 1 });
    expect(currentRunText(found.current!)).toBe('the latest, won');
  });

  it('exactly one ordinary session is the only one', () => {
    expect(records(recordEntries([session(1, '2026-06-01', { net: 40 })], [])).only?.net).toBe(40);
  });

  it('best and worst first on ties, runs in start order', () => {
    const found = records(
      recordEntries(
        [
          session(1, '2026-06-01', { net: 500 }),
          session(2, '2026-06-02', { net: 500 }),
          session(3, '2026-06-03', { net: 20 }),
          session(4, '2026-06-04', { net: -30 }),
          session(5, '2026-06-05', { net: -30 }),
        ],
        [],
      ),
    );
    expect([found.best?.sessionId, found.worst?.sessionId, found.longestWinning]).toEqual([1, 4, 3]);
    expect(found.current).toEqual({ outcome: 'lost', count: 2 });
    expect(currentRunText(found.current!)).toBe('lost in a row, up to the latest');
  });

  it('a tournament of unknown cost has no net and is left out', () => {
    expect(recordEntries([], [tournament(1, '2026-06-01', { costCents: null, prizeCents: 900 })])).toEqual([]);
  });
});

describe('places', () => {
  it.each([
    [1, 'en', '1st'],
    [22, 'en', '22nd'],
    [13, 'en', '13th'],
    [3, 'de', '3.'],
    [1, 'fr', '1er'],
    [2, 'sv', '2:a'],
  ])('%i in %s is %s', (place, language, text) => {
    expect(placeOrdinal(place, language)).toBe(text);
  });
});
