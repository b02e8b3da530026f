import { beforeAll, describe, expect, it } from 'vitest';
import i18next from 'i18next';
import { statDef, StatDef } from '../../hud/stats';
import { englishForTests } from '../../hud/testSetup';
import { finishedLessons, gotIt, LESSONS } from '../lessons/lessonTable';
import { readStatisticsAnswer } from '../statRecords';
import { usualRange } from '../verdict';
import { explorerCounter, READ_TOGETHER, searchGroups } from './explorerStats';
import { exampleValues, plainReadingOf, shareOfEvery } from './plainReading';
import { rangeChipKey } from './StatDetail';

const def = (key: string): StatDef => statDef(key)!;
const t = (key: string, values?: Record<string, unknown>) => i18next.t(key, values) as string;

beforeAll(englishForTests);

describe('the explorer’s search', () => {
  it('finds "raise" in labels, names and descriptions, in any case, and drops empty groups', () => {
    const found = searchGroups('  RAISE ', t).flatMap((group) => group.stats);
    expect(found).toEqual(expect.arrayContaining(['pfr', 'threeBet', 'checkRaise', 'steal', 'pfrEp']));
    expect(found).not.toContain('wtsd');
    expect(searchGroups('showdown', t).map((group) => group.title)).toEqual(['Postflop', 'Showdown']);
    expect(searchGroups('vpip', t).flatMap((g) => g.stats)).toEqual(['vpip', 'vpipEp', 'vpipMp', 'vpipCo', 'vpipBtn', 'vpipSb', 'vpipBb']);
    expect(searchGroups('nothing like it', t)).toEqual([]);
    expect(searchGroups('', t).flatMap((g) => g.stats)).toHaveLength(43);
  });

  it('takes by-seat VPIP and PFR from the position records, every other statistic from overall', () => {
    const answer = readStatisticsAnswer({
      summary: {},
      today: {},
      overall: { vpip: { count: 1, total: 10 }, stealBtn: { count: 2, total: 4 }, vpipBtn: { count: 9, total: 9 } },
      btn: { vpip: { count: 5, total: 8 }, stealBtn: { count: 7, total: 7 } },
    })!;
    expect(explorerCounter(answer, 'vpip')).toEqual({ count: 1, total: 10 });
    expect(explorerCounter(answer, 'vpipBtn')).toEqual({ count: 5, total: 8 });
    expect(explorerCounter(answer, 'stealBtn')).toEqual({ count: 2, total: 4 });
    expect(explorerCounter(answer, 'pfrEp')).toEqual({ count: 0, total: 0 });
  });

  it('reads every statistic together only with statistics of the catalogue, never itself', () => {
    for (const [key, others] of Object.entries(READ_TOGETHER)) {
      for (const other of others!) expect(statDef(other), `${key} → ${other}`).toBeDefined();
      expect(others).not.toContain(key);
    }
  });

  it('names the size of a by-seat range the thresholds answer', () => {
    expect(rangeChipKey(def('vpipBtn'), usualRange(def('vpipBtn'), {}, 9))).toBe('Usual for this seat at 6-max: {{range}}');
    expect(rangeChipKey(def('vpipBtn'), usualRange(def('vpipBtn'), { '9': { vpipBtn: [30, 40] } }, 9))).toBe(
      'Usual at {{size}} tables: {{range}}',
    );
    expect(rangeChipKey(def('vpip'), usualRange(def('vpip'), {}, 9))).toBe('Usual at {{size}} tables: {{range}}');
  });
});

describe('the plain readings', () => {
  it.each([
    [23.6, 2, 10],
    [9.5, 1, 10],
    [9.4, 9, 100],
    [5, 5, 100],
    [0.3, 1, 100],
    [0, 0, 10],
    [100, 10, 10],
  ])('read %d as %d of every %d', (value, n, of) => expect(shareOfEvery(value)).toEqual({ n, of }));

  it('turn a number into its sentence, by-seat statistics as their kind, the ratio with one decimal', () => {
    expect(plainReadingOf(def('vpipEp'), 23.6, 'en-US')).toEqual({
      key: 'In about {{n}} of every {{of}} hands dealt to you, you put money in the pot by choice before the flop.',
      values: { n: 2, of: 10 },
    });
    expect(plainReadingOf(def('afTurn'), 2.25, 'en-US')?.values).toEqual({ value: '2.3' });
    expect(plainReadingOf(def('af'), Infinity, 'en-US')?.key).toBe('You bet or raised and never called, so the ratio has no upper end: ∞.');
    expect(plainReadingOf(def('vpip'), null, 'en-US')).toBeNull();
    expect(plainReadingOf(def('stealBtn'), 40, 'en-US')).toBeNull();
  });

  it.each([
    ['vpip', [20, 28], { below: 14, inside: 24, above: 34 }],
    ['vpip', [2, 10], { below: 0, inside: 6, above: 16 }],
    ['foldToSteal', [70, 95], { below: 50, inside: 83, above: 100 }],
    ['af', [2, 3.5], { below: 0.8, inside: 2.8, above: 4.7 }],
  ] as const)('around %s’s range %j are %j', (key, bands, examples) => {
    expect(exampleValues(def(key), bands)).toEqual(examples);
  });
});

describe('the lessons', () => {
  it('hold eight, the statistic lessons with their statistics', () => {
    expect(LESSONS).toHaveLength(8);
    expect(LESSONS.map((lesson) => (lesson.panel.kind === 'statistic' ? lesson.panel.stat : lesson.panel.kind))).toEqual([
      'sample',
      'vpip',
      'pfr',
      'threeBet',
      'af',
      'cbet',
      'wtsd',
      'positions',
    ]);
  });

  it('report a lesson finished once, and end after the last', () => {
    expect(gotIt(0, [])).toEqual({ report: 0, next: 1 });
    expect(gotIt(3, [3])).toEqual({ report: null, next: 4 });
    expect(gotIt(7, [0, 1])).toEqual({ report: 7, next: null });
    expect(gotIt(7, [7])).toEqual({ report: null, next: null });
  });

  it('count as finished the saved ones and those of this visit', () => {
    expect(finishedLessons([5, 1], [1, 2])).toEqual([1, 2, 5]);
  });
});
