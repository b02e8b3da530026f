import { describe, expect, it } from 'vitest';
import { LUCKYDUCK, samplePlayer } from './players';
import {
  bandsAt,
  bandsForSize,
  bandsValid,
  chancesText,
  panelStatOrder,
  shownCountText,
  STATS,
  statCatalogue,
  statDef,
  StatDef,
  statName,
  statOrderOf,
  statRows,
  statShown,
  statText,
  statTipText,
  statTone,
  statValue,
  tableClassOf,
  toneRanges,
  usualBandsFor,
} from './stats';

const def = (key: string): StatDef => statDef(key)!;
const pair = (count: number, total: number) => ({ count, total });

describe('the statistics catalogue', () => {
  it('describes every key the core sends, once, and the panel order only holds catalogue keys', () => {
    expect(statCatalogue.map((d) => d.id).sort()).toEqual([...STATS].sort());
    expect(panelStatOrder.every((key) => statDef(key))).toBe(true);
    expect(new Set(panelStatOrder).size).toBe(17);
  });

  it('builds the positional statistics from the position table', () => {
    expect(def('vpipBtn')).toMatchObject({ label: 'V-BTN', bands: [35, 48], category: 'position', scaleLabels: ['Tight', 'Loose'] });
    expect(def('pfrBb')).toMatchObject({ label: 'P-BB', bands: [6, 12], scaleLabels: ['Passive', 'Aggressive'] });
    const t = (key: string, values?: Record<string, unknown>) => key.replace('{{position}}', String(values?.position));
    expect(statName(def('vpipEp'), t)).toBe('VPIP in EP');
    expect(statName(def('threeBet'), () => 'translated')).toBe('3-Bet');
    expect(statName(def('fourBet'), () => 'translated')).toBe('4-Bet');
  });
});

describe('values and texts', () => {
  it.each([
    // key, count, total, value, text, tip text
    ['af', 5, 0, Infinity, '∞', '∞'],
    ['af', 0, 0, null, '–', '–'],
    ['af', 7, 2, 3.5, '3.5', '3.5'],
    ['af', 1, 3, 1 / 3, '0.3', '0.3'],
    ['vpip', 24, 100, 24, '24', '24%'],
    ['vpip', 0, 0, null, '–', '–'],
    ['vpip', 3, 0, null, '–', '–'],
    ['vpip', 1, 8, 12.5, '13', '13%'],
  ])('%s %i of %i', (key, count, total, value, text, tip) => {
    expect(statValue(def(key), pair(count, total))).toBe(value);
    expect(statText(def(key), pair(count, total))).toBe(text);
    expect(statTipText(def(key), pair(count, total))).toBe(tip);
  });

  it('writes numbers in the locale', () => {
    expect(statText(def('af'), pair(7, 2), 'de')).toBe('3,5');
    expect(statTipText(def('vpip'), pair(24, 100), 'fr')).toMatch(/^24\s?%$/);
  });

  it.each([
    ['vpip', 12, 40, 'percent', '30'],
    ['vpip', 12, 40, 'count', '12/40'],
    ['vpip', 12, 40, 'both', '30 12/40'],
    ['vpip', 0, 0, 'count', '–'],
    ['af', 6, 4, 'count', '1.5'],
    ['af', 6, 4, 'both', '1.5'],
  ] as const)('%s %i/%i shown as %s', (key, count, total, display, shown) => {
    expect(statShown(def(key), pair(count, total), display)).toBe(shown);
  });

  it.each([
    ['vpip', 24, 100, 'neutral'],
    ['vpip', 30, 100, 'hot'],
    ['vpip', 10, 100, 'cold'],
    ['vpip', 28, 100, 'hot'], // at the high threshold: top band
    ['vpip', 20, 100, 'neutral'], // at the low threshold: middle band
    ['foldToThreeBet', 70, 100, 'cold'], // higher is cold
    ['foldToThreeBet', 10, 100, 'hot'],
    ['af', 5, 0, 'hot'],
    ['af', 0, 0, 'neutral'],
  ])('%s %i of %i is %s', (key, count, total, tone) => {
    expect(statTone(def(key), pair(count, total))).toBe(tone);
  });

  it('gives the tone ranges of a scale', () => {
    expect(toneRanges(def('foldToThreeBet'))).toEqual([
      ['< 55', 'hot'],
      ['55–65', 'neutral'],
      ['65+', 'cold'],
    ]);
    expect(toneRanges(def('af'))[1]).toEqual(['2–3.5', 'neutral']);
  });

  it.each([
    ['vpip', pair(0, 0), ['No opportunities yet']],
    ['vpip', pair(3, 12), ['{{part}} of {{total}}', { part: '3', total: '12' }]],
    ['af', pair(1200, 3), ['{{bets}} bets/raises to {{calls}} calls', { bets: '1,200', calls: '3' }]],
    ['af', pair(4, 0), ['{{bets}} bets/raises to {{calls}} calls', { bets: '4', calls: '0' }]],
  ])('chances of %s %o', (key, p, expected) => {
    expect(chancesText(key, p)).toEqual(expected);
  });
});

describe('bands', () => {
  it.each([
    ['vpip', [30, 30], false],
    ['vpip', [-1, 10], false],
    ['vpip', [5, 120], false],
    ['vpip', [5, 100], true],
    ['vpip', [0, Number.NaN], false],
    ['vpip', [1, 2, 3], false],
    ['vpip', 'x', false],
    ['af', [1, 20], true],
    ['af', [1, 21], false],
  ])('%s %o valid: %s', (key, candidate, valid) => {
    expect(bandsValid(def(key), candidate)).toBe(valid);
  });

  it.each([
    [11, 10],
    [null, 6],
    [1, 2],
    [8.6, 9],
  ])('size %s uses the usual bands of %i', (size, usedSize) => {
    expect(usualBandsFor(size)).toEqual(usualBandsFor(usedSize));
  });

  it('overlays the user bands on the usual ones and falls back to the catalogue', () => {
    const own = { '9': { vpip: [10, 15] as const, limp: [1, 2] as const } };
    expect(bandsForSize(own, 9)).toMatchObject({ vpip: [10, 15], pfr: [11, 16], limp: [1, 2] });
    expect(bandsAt(def('vpip'), own, 9)).toEqual({ bands: [10, 15], size: 9 });
    expect(bandsAt(def('pfr'), own, null)).toEqual({ bands: [16, 22], size: 6 });
    expect(bandsAt(def('squeeze'), {}, 9)).toEqual({ bands: [4, 10], size: 6 });
  });
});

describe('statistics on a panel', () => {
  it('orders visible keys and adds custom places not already there', () => {
    expect(statOrderOf(['wtsd', 'vpip', 'af'], ['vpip', null, 'vpipBtn'])).toEqual(['vpip', 'af', 'wtsd', 'vpipBtn']);
    expect(statOrderOf(['vpip'], ['nonsense', null, null])).toEqual(['vpip']);
    expect(statRows(['vpip', 'pfr', 'threeBet', 'af'], [null, null, null])).toEqual([['vpip', 'pfr', 'threeBet'], ['af']]);
    expect(statRows([], [null, null, null])).toEqual([]);
  });

  it('counts what is shown', () => {
    expect(shownCountText(['vpip', 'pfr'], [null, null, null])).toEqual(['{{shown}} of {{total}} shown', { shown: 2, total: 17 }]);
    expect(shownCountText(['vpip'], ['af', null, 'wsd'])[1]).toEqual({ shown: 1, total: 17, custom: 2 });
  });

  it.each([
    [1, 'headsUp'],
    [2, 'headsUp'],
    [3, 'short'],
    [4, 'short'],
    [5, 'sixMax'],
    [6, 'sixMax'],
    [7, 'fullRing'],
    [10, 'fullRing'],
  ])('a table of %i is %s', (size, tableClass) => {
    expect(tableClassOf(size)).toBe(tableClass);
  });
});

describe('sample players', () => {
  it('makes luckyduck from its figures', () => {
    expect(LUCKYDUCK.hands).toBe(312);
    expect(LUCKYDUCK.stats.vpip).toEqual({ count: 162, total: 312 });
    expect(LUCKYDUCK.stats.af).toEqual({ count: 33, total: 47 });
    expect(LUCKYDUCK.stats.pfrBb).toEqual({ count: 1, total: 47 });
    expect(Object.keys(LUCKYDUCK.stats).sort()).toEqual([...STATS].sort());
  });

  it('caps completed figures at 100', () => {
    const p = samplePlayer('x', 1000, { ...Object.fromEntries(panelStatOrder.map((k) => [k, 95])), af: 2 } as never);
    expect(p.stats.vpipBtn).toEqual({ count: 170, total: 170 });
    expect(p.stats.vpipCo).toEqual({ count: 170, total: 170 });
    expect(p.stats.stealBtn).toEqual({ count: 100, total: 100 });
  });
});
