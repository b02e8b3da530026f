import { describe, expect, it } from 'vitest';
import { statDef, StatDef } from '../hud/stats';
import { bandIndex, gaugeArcs, gaugeLabels } from './gaugeGeometry';
import { seatStat } from './positions';
import { settledOf, wilsonWidth } from './settled';
import { barLabels, barScale } from './statBarScale';
import { fullBound, fullValue, plainBound, plainValue, rangeText } from './values';
import { shownTone, usualRange, verdictOf } from './verdict';

const def = (key: string): StatDef => statDef(key)!;
const pair = (count: number, total: number) => ({ count, total });

describe('the settled rule', () => {
  it.each([
    // Percent statistics by the width of the 95% Wilson interval.
    ['vpip', 25, 100, 16.8, 'medium'],
    ['vpip', 75, 300, 9.8, 'high'],
    ['vpip', 5, 10, 52.7, 'low'],
    ['vpip', 0, 0, null, 'none'],
  ] as const)('%s at %d of %d is %s wide: %s', (key, count, total, width, level) => {
    const measured = wilsonWidth(count, total);
    if (width === null) expect(measured).toBeNull();
    else expect(measured).toBeCloseTo(width, 1);
    expect(settledOf(def(key), pair(count, total))).toBe(level);
  });

  it.each([
    // Ratios by the hands counted: bets and raises plus calls.
    [0, 0, 'none'],
    [12, 7, 'low'],
    [12, 8, 'medium'],
    [40, 19, 'medium'],
    [40, 20, 'high'],
  ] as const)('AF with %d bets and %d calls is %s', (bets, calls, level) => {
    expect(settledOf(def('af'), pair(bets, calls))).toBe(level);
  });
});

describe('the usual range', () => {
  const none = {};
  it.each([
    ['vpip', null, [20, 28], 6],
    ['vpip', 9, [14, 20], 9],
    ['vpip', 2, [43, 63], 2],
    ['vpip', 1, [43, 63], 2],
    ['vpip', 9.4, [14, 20], 9],
    ['fourBet', 9, [6, 12], 6],
    ['vpipBtn', 9, [35, 48], 6],
  ] as const)('of %s at %j tables is %j, a range of %d-max', (key, size, bands, of) => {
    expect(usualRange(def(key), none, size)).toEqual({ bands, size: of });
  });

  it('is the user’s own threshold where one is set, named by its size', () => {
    const own = { '9': { vpip: [10, 15] as const, fourBet: [3, 8] as const }, '6': { vpipBtn: [30, 40] as const } };
    expect(usualRange(def('vpip'), own, 9)).toEqual({ bands: [10, 15], size: 9 });
    expect(usualRange(def('fourBet'), own, 9)).toEqual({ bands: [3, 8], size: 9 });
    expect(usualRange(def('vpip'), own, 6)).toEqual({ bands: [20, 28], size: 6 });
    expect(usualRange(def('vpipBtn'), own, null)).toEqual({ bands: [30, 40], size: 6 });
  });
});

describe('the verdict', () => {
  it.each([
    ['vpip', 195, 1000, 'inside'], // 19.5 rounds to 20
    ['vpip', 194, 1000, 'below'],
    ['vpip', 285, 1000, 'above'], // 28.5 rounds to 29
    ['vpip', 284, 1000, 'inside'],
    ['vpip', 0, 0, 'none'],
    ['af', 35, 10, 'inside'], // 3.5
    ['af', 36, 10, 'above'],
    ['af', 10, 0, 'above'], // ∞
    ['af', 0, 0, 'none'],
  ] as const)('of %s at %d/%d is %s', (key, count, total, verdict) => {
    const d = def(key);
    expect(verdictOf(d, pair(count, total), usualRange(d, {}, 6).bands)).toBe(verdict);
  });
});

describe('the tone shown', () => {
  it.each([
    // Higher is hot for VPIP, cold for the folding statistics; unsettled numbers stay neutral.
    ['vpip', 100, 1000, 'cold'],
    ['vpip', 240, 1000, 'neutral'],
    ['vpip', 400, 1000, 'hot'],
    ['foldToThreeBet', 400, 1000, 'hot'],
    ['foldToThreeBet', 800, 1000, 'cold'],
    ['vpip', 4, 10, 'neutral'],
    ['af', 10, 0, 'neutral'],
    ['af', 80, 0, 'hot'],
  ] as const)('of %s at %d/%d is %s', (key, count, total, tone) => {
    const d = def(key);
    expect(shownTone(d, pair(count, total), usualRange(d, {}, 6).bands)).toBe(tone);
  });

  it('measures VPIP and PFR by position against the seat’s own statistic', () => {
    expect(seatStat('vpip', 'ep')).toBe('vpipEp');
    expect(seatStat('pfr', 'bb')).toBe('pfrBb');
    expect(seatStat('threeBet', 'co')).toBe('threeBet');
  });
});

describe('the value displays', () => {
  it.each([
    ['vpip', 236, 1000, '24', '24%'],
    ['af', 25, 10, '2.5', '2.5'],
    ['af', 10, 0, '∞', '∞'],
    ['vpip', 0, 0, '–', '–'],
  ] as const)('of %s at %d/%d: plain %s, full %s', (key, count, total, plain, full) => {
    expect(plainValue(def(key), pair(count, total), 'en-US')).toBe(plain);
    expect(fullValue(def(key), pair(count, total), 'en-US')).toBe(full);
  });

  it('writes the bounds of a range plain and full', () => {
    expect(plainBound(def('vpip'), 16.5, 'en-US')).toBe('16.5');
    expect(fullBound(def('vpip'), 16.5, 'en-US')).toBe('17%');
    expect(plainBound(def('af'), 2, 'en-US')).toBe('2.0');
    expect(rangeText(def('vpip'), [20, 28], 'en-US', 'full')).toBe('20%–28%');
    expect(rangeText(def('af'), [2, 3.5], 'de', 'plain')).toBe('2,0–3,5');
  });
});

describe('the stat bar', () => {
  it.each([
    // Not zoomed, or a client open: the whole scale.
    ['vpip', 24, [20, 28], false, false, { min: 0, max: 100 }],
    ['vpip', 24, [20, 28], true, true, { min: 0, max: 100 }],
    ['af', 2, [2, 3.5], false, false, { min: 0, max: 6 }],
    // Zoomed: low − 1.5w to high + 1.5w, and the value ± 0.4w, to whole steps.
    ['vpip', 24, [20, 28], true, false, { min: 8, max: 40 }],
    ['vpip', 60, [20, 28], true, false, { min: 8, max: 64 }],
    ['vpip', null, [14, 20], true, false, { min: 5, max: 29 }],
    ['af', 2.2, [2, 3.5], true, false, { min: 0, max: 5.8 }],
    ['af', Infinity, [2, 3.5], true, false, { min: 0, max: 6 }],
  ] as const)('of %s at %j against %j (zoom %j, client %j) runs %j', (key, value, bands, zoom, client, scale) => {
    expect(barScale(def(key), value, bands, zoom, client)).toEqual(scale);
  });

  it('writes the scale’s ends only where the range’s label leaves room', () => {
    expect(barLabels({ min: 0, max: 100 }, [20, 28], false)).toEqual({ lowEnd: true, highEnd: true, rangeAt: expect.closeTo(0.24) });
    expect(barLabels({ min: 0, max: 100 }, [5, 9], false)).toEqual({ lowEnd: false, highEnd: true, rangeAt: 0.08 });
    expect(barLabels({ min: 0, max: 100 }, [85, 95], false)).toEqual({ lowEnd: true, highEnd: false, rangeAt: expect.closeTo(0.9) });
    expect(barLabels({ min: 0, max: 100 }, [5, 9], true)).toEqual({ lowEnd: true, highEnd: true, rangeAt: null });
  });
});

describe('the gauge', () => {
  it('draws the three bands in the statistic’s tones, leaving out an empty one', () => {
    expect(gaugeArcs(def('vpip'), [20, 28]).map((arc) => arc.tone)).toEqual(['cold', 'neutral', 'hot']);
    expect(gaugeArcs(def('foldToThreeBet'), [55, 65]).map((arc) => arc.tone)).toEqual(['hot', 'neutral', 'cold']);
    expect(gaugeArcs(def('vpip'), [0, 28]).map((arc) => arc.index)).toEqual([1, 2]);
    expect(gaugeArcs(def('af'), [2, 6]).map((arc) => arc.index)).toEqual([0, 1]);
  });

  it('labels a band edge by edge, or once at its middle when it covers under 0.16 of the scale', () => {
    expect(gaugeLabels(def('vpip'), [20, 28]).map((label) => label.bounds)).toEqual(['both']);
    expect(gaugeLabels(def('vpip'), [20, 37]).map((label) => label.bounds)).toEqual(['low', 'high']);
    expect(gaugeLabels(def('af'), [2, 2.8]).map((label) => label.bounds)).toEqual(['both']);
    expect(gaugeLabels(def('af'), [1, 2]).map((label) => label.bounds)).toEqual(['low', 'high']);
  });

  it('puts a value in its band: under low, under high, else the top one (∞ included)', () => {
    expect([19.9, 20, 27.9, 28, Infinity].map((v) => bandIndex(v, [20, 28]))).toEqual([0, 1, 1, 2, 2]);
  });
});
