import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readPeriod } from '../format/period';
import { answersAsked, moneyToAsk } from './moneyAsked';
import { readStatisticsAnswer } from './statRecords';
import { shownSeats } from './StatisticsFilters';
import { statisticsArgs } from './StatisticsPage';
import { defaultStatisticsSettings, readStatisticsSettings } from './statisticsSettings';

describe('the Statistics settings', () => {
  it('read any JSON into valid choices, and read their own result unchanged', () => {
    const anyField = fc.oneof(fc.jsonValue(), fc.constantFrom('all', 'most', 'tournament', 'expert', 'usd', 'winamax', '#A0b1C2'));
    const section = fc.oneof(
      fc.jsonValue(),
      fc.record(
        {
          game: anyField,
          seats: fc.oneof(anyField, fc.integer({ min: 0, max: 12 })),
          lessonsDone: anyField,
          lessonsFinished: fc.oneof(anyField, fc.array(fc.oneof(fc.integer({ min: -2, max: 9 }), fc.double()))),
          mode: anyField,
          period: fc.oneof(
            anyField,
            fc.record({ from: fc.constantFrom('2026-02-28', '2026-02-30', 'x'), to: fc.constantFrom('2026-03-01', '2026-01-01') }),
          ),
          money: anyField,
          site: anyField,
          colors: fc.oneof(anyField, fc.record({ cold: anyField, hot: anyField })),
        },
        { requiredKeys: [] },
      ),
    );
    fc.assert(
      fc.property(section, (value) => {
        const read = readStatisticsSettings(value);
        expect(readStatisticsSettings(JSON.parse(JSON.stringify(read)))).toEqual(read);
        expect(['cash', 'tournament']).toContain(read.game);
        expect(read.seats === 'all' || read.seats === 'most' || (Number.isInteger(read.seats) && read.seats >= 2 && read.seats <= 10)).toBe(
          true,
        );
        expect(read.lessonsFinished).toEqual([...new Set(read.lessonsFinished)].sort((a, b) => a - b));
        expect(readPeriod(read.period)).toEqual(read.period);
      }),
    );
  });

  it('fall back key by key to the defaults', () => {
    const read = readStatisticsSettings({
      game: 'tournament',
      seats: 11,
      lessonsDone: 'yes',
      lessonsFinished: [7, 3, 3, 8, -1, 2.5, '1'],
      mode: 'intermediate',
      period: { from: '2026-03-02', to: '2026-03-01' },
      money: 'play',
      site: 'ggpoker',
      colors: { cold: '#A0B1C2', hot: 'red' },
    });
    expect(read).toEqual({
      ...defaultStatisticsSettings(),
      game: 'tournament',
      lessonsFinished: [3, 7],
      mode: 'intermediate',
      money: 'play',
      colors: { cold: '#a0b1c2', hot: null },
    });
    expect(readStatisticsSettings('broken')).toEqual(defaultStatisticsSettings());
    expect(readStatisticsSettings({ period: { from: '2026-02-28', to: '2026-02-28' }, seats: 9 })).toMatchObject({
      period: { from: '2026-02-28', to: '2026-02-28' },
      seats: 9,
    });
    expect(readStatisticsSettings({ period: { from: '2026-02-29', to: '2026-03-01' } }).period).toBe('all');
  });
});

describe('the money asked', () => {
  const kinds = (...money: string[]) => money.map((m) => ({ money: m, hands: 10 }));

  it('follows the kinds of the newest answer: saved "usd", EUR and play money played', () => {
    // Before any answer: the wanted money.
    const first = moneyToAsk('cash', 'usd', null);
    expect(first).toBe('usd');
    // The answer for "usd" lists only EUR and play money: the page asks for the first kind.
    const second = moneyToAsk('cash', 'usd', kinds('eur', 'play'));
    expect(second).toBe('eur');
    // The answer for "eur" is shown; one for "usd" would not be.
    expect(answersAsked('eur', second)).toBe(true);
    expect(answersAsked('usd', second)).toBe(false);
  });

  it.each([
    ['tournament', 'eur', kinds('eur'), null],
    ['cash', null, null, null],
    ['cash', 'gbp', kinds('eur', 'gbp'), 'gbp'],
    ['cash', null, kinds('play', 'eur'), 'play'],
    ['cash', 'eur', [], null],
    ['cash', 'eur', kinds('xyz'), null],
  ] as const)('for %s, wanted %j, kinds %j: %j', (game, wanted, listed, asked) => {
    expect(moneyToAsk(game, wanted, listed === null ? null : [...listed])).toBe(asked);
  });
});

describe('the statistics asked', () => {
  const choices = { ...defaultStatisticsSettings(), period: '30d' as const, seats: 'most' as const };

  it('count the period only in the Gauges and Table views, once the lessons are done', () => {
    expect(statisticsArgs(choices, 'eur', 'eur').period).toBe('all');
    expect(statisticsArgs({ ...choices, lessonsDone: true }, 'eur', 'eur').period).toBe('all');
    expect(statisticsArgs({ ...choices, lessonsDone: true, mode: 'expert' }, 'eur', 'eur').period).toBe('30d');
    expect(statisticsArgs({ ...choices, lessonsDone: false, mode: 'intermediate' }, 'eur', 'eur').period).toBe('all');
  });

  it('send "most" as the flag and a chosen size as the number', () => {
    expect(statisticsArgs(choices, null, null)).toMatchObject({ seats: null, most: true, money: null, preferred: null });
    expect(statisticsArgs({ ...choices, seats: 9 }, 'usd', 'eur')).toMatchObject({ seats: 9, most: false, money: 'usd', preferred: 'eur' });
    expect(statisticsArgs({ ...choices, seats: 'all' }, null, null)).toMatchObject({ seats: null, most: false });
  });

  it('show the size "most" resolved to, else the saved size, else every size', () => {
    const answer = readStatisticsAnswer({ summary: {}, today: {}, seats: 9 });
    expect(shownSeats('most', answer)).toBe(9);
    expect(shownSeats(6, answer)).toBe(6);
    expect(shownSeats('all', readStatisticsAnswer({ summary: {}, today: {}, seats: null }))).toBe('all');
  });

  it('read an answer only with its summaries, its counters by key', () => {
    expect(readStatisticsAnswer({ overall: {} })).toBeNull();
    const answer = readStatisticsAnswer({
      summary: { hands: 3 },
      today: {},
      overall: { hands: 3, vpip: { count: 1, total: 3 }, bogus: { count: 1 } },
      ep: { vpip: { count: 2, total: -1 } },
    })!;
    expect(answer.overall.counters).toEqual({ vpip: { count: 1, total: 3 } });
    expect(answer.positions.ep.counters.vpip).toEqual({ count: 2, total: 0 });
    expect(answer.positions.bb.hands).toBe(0);
  });
});
