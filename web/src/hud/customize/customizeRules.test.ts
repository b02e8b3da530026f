import { describe, expect, it } from 'vitest';
import { defaultHudSettings, HudSettings } from '../settings';
import { statDef, StatKey, usualBandsFor } from '../stats';
import { colorName, colorToKeep } from './colorFieldRules';
import { neighbourFormats, OFFERED_FORMATS } from './formatOrder';
import { chooseBandsSize, chooseTables, HostState, initialHostState } from './hostRules';
import { samplePlayerOf, sampleTypeFigures, SampleType } from './sampleTypes';
import { DEFAULT_STATS, isDefaultStats, setCustomPlace, shownElsewhere, switchStat, targetStats, withTargetStats } from './statEdits';
import { statMatches } from './statSearch';
import { commitThresholds, fieldsValid, thresholdNumber, thresholdText } from './thresholdFields';

const base = defaultHudSettings();
const sixMaxOwn: HudSettings = { ...base, statsByTable: { sixMax: { visibleStats: ['vpip', 'pfr'], customStats: ['wsd', null, null] } } };

describe('the statistics the form edits', () => {
  it.each([
    ['every table', base, 'all', base.visibleStats, [null, null, null]],
    ['6-max without its own: the statistics of every table', base, 'sixMax', base.visibleStats, [null, null, null]],
    ['6-max with its own', sixMaxOwn, 'sixMax', ['vpip', 'pfr'], ['wsd', null, null]],
    ['full ring beside an own 6-max', sixMaxOwn, 'fullRing', base.visibleStats, [null, null, null]],
  ] as const)('for %s', (_, settings, target, visible, custom) => {
    expect(targetStats(settings, target)).toEqual({ visibleStats: visible, customStats: custom });
  });

  it('switched for 6-max changes only the 6-max entry, which "all" leaves alone', () => {
    const changed = withTargetStats(base, 'sixMax', switchStat(targetStats(base, 'sixMax'), 'wsd', true));
    expect(changed.visibleStats).toEqual(base.visibleStats);
    expect(changed.statsByTable.sixMax?.visibleStats).toEqual([...base.visibleStats, 'wsd']);
    const all = withTargetStats(changed, 'all', switchStat(targetStats(changed, 'all'), 'vpip', false));
    expect(all.statsByTable.sixMax).toEqual(changed.statsByTable.sixMax);
    expect(all.visibleStats).not.toContain('vpip');
  });

  it('"pfr" switched on empties the custom place that held it; off, it goes from the list', () => {
    const stats = { visibleStats: ['vpip'] as StatKey[], customStats: ['afFlop', 'pfr', null] as (StatKey | null)[] };
    expect(switchStat(stats, 'pfr', true)).toEqual({ visibleStats: ['vpip', 'pfr'], customStats: ['afFlop', null, null] });
    expect(switchStat(stats, 'vpip', false)).toEqual({ visibleStats: [], customStats: ['afFlop', 'pfr', null] });
    expect(switchStat({ visibleStats: ['vpip'], customStats: [null, null, null] }, 'vpip', true).visibleStats).toEqual(['vpip']);
  });

  it('places, the keys shown elsewhere and the defaults', () => {
    const placed = setCustomPlace(DEFAULT_STATS, 2, 'afTurn');
    expect(placed.customStats).toEqual([null, null, 'afTurn']);
    expect(shownElsewhere(placed, 2)).toEqual([...DEFAULT_STATS.visibleStats]);
    expect(shownElsewhere(placed, 0)).toContain('afTurn');
    expect(isDefaultStats(DEFAULT_STATS)).toBe(true);
    expect(isDefaultStats(placed)).toBe(false);
    expect(isDefaultStats({ visibleStats: ['pfr', 'vpip', 'threeBet', 'af', 'cbet', 'wtsd'], customStats: [null, null, null] })).toBe(
      false,
    );
  });
});

describe('the host of the form', () => {
  const all: HostState = { forTables: 'all', bandsSize: 6, followed: false };
  it.each([
    ['size 9 under "All": "Full ring", followed', () => chooseBandsSize(all, 9), { forTables: 'fullRing', bandsSize: 9, followed: true }],
    [
      'size 5 under "6-max": unchanged class, not followed',
      () => chooseBandsSize({ ...all, forTables: 'sixMax' }, 5),
      { forTables: 'sixMax', bandsSize: 5, followed: false },
    ],
    [
      'size 10 after 9 followed: still followed',
      () => chooseBandsSize(chooseBandsSize(all, 9), 10),
      { forTables: 'fullRing', bandsSize: 10, followed: true },
    ],
    ['"HU": size 2', () => chooseTables(chooseBandsSize(all, 9), 'headsUp'), { forTables: 'headsUp', bandsSize: 2, followed: false }],
    ['"3–4": size 3', () => chooseTables(all, 'short'), { forTables: 'short', bandsSize: 3, followed: false }],
    ['"6-max": size 6', () => chooseTables({ ...all, bandsSize: 9 }, 'sixMax'), { forTables: 'sixMax', bandsSize: 6, followed: false }],
    ['"All": the size stays', () => chooseTables(chooseBandsSize(all, 9), 'all'), { forTables: 'all', bandsSize: 9, followed: false }],
  ] as const)('%s', (_, run, expected) => expect(run()).toEqual(expected));

  it.each([
    ['no table', base, null, { forTables: 'all', bandsSize: 6, followed: false }],
    ['9 seats, full ring without its own', base, 9, { forTables: 'all', bandsSize: 9, followed: false }],
    [
      '9 seats, full ring with its own',
      { ...base, statsByTable: { fullRing: DEFAULT_STATS } },
      9,
      { forTables: 'fullRing', bandsSize: 9, followed: false },
    ],
    ['11 seats', base, 11, { forTables: 'all', bandsSize: 10, followed: false }],
  ] as const)('starts for %s', (_, settings, seats, expected) => {
    expect(initialHostState(settings, seats === null ? null : { seats })).toEqual(expected);
  });
});

describe('the threshold fields', () => {
  const vpip = statDef('vpip')!;
  const af = statDef('af')!;
  const fourBet = statDef('fourBet')!;
  const usual = usualBandsFor(6);
  it.each([
    ['60 and 40: refused', vpip, ['60', '40'], {}, { kind: 'invalid' }],
    ['above the top of a percent', vpip, ['10', '101'], {}, { kind: 'invalid' }],
    ['an AF over 20', af, ['2', '21'], {}, { kind: 'invalid' }],
    ['empty', vpip, ['', '28'], {}, { kind: 'invalid' }],
    ['own numbers', vpip, ['18', '26,5'], {}, { kind: 'own', own: { vpip: [18, 26.5] } }],
    [
      'the usual numbers remove the own ones',
      vpip,
      ['20', '28'],
      { vpip: [18, 26], pfr: [10, 20] },
      { kind: 'own', own: { pfr: [10, 20] } },
    ],
    ['the usual numbers without own ones', vpip, ['20', '28'], {}, { kind: 'unchanged' }],
    ['the numbers in force', vpip, ['18', '26'], { vpip: [18, 26] }, { kind: 'unchanged' }],
    ['a statistic without usual numbers: its own', fourBet, ['6', '12'], { fourBet: [5, 10] }, { kind: 'own', own: {} }],
    ['an AF with a comma', af, ['1,5', '3'], {}, { kind: 'own', own: { af: [1.5, 3] } }],
  ] as const)('%s', (_, def, texts, own, result) => {
    expect(commitThresholds(def, texts, own, usual)).toEqual(result);
    expect(fieldsValid(def, texts)).toBe(result.kind !== 'invalid');
  });

  it('reads a comma as the point and shows up to two decimals', () => {
    expect(thresholdNumber(' 2,75 ')).toBe(2.75);
    expect(Number.isNaN(thresholdNumber('x'))).toBe(true);
    expect(thresholdText(2.756, 'en-US')).toBe('2.76');
    expect(thresholdText(2.5, 'pl')).toBe('2,5');
    expect(thresholdText(1000, 'de')).toBe('1000');
  });
});

describe('the sample players', () => {
  it.each([
    // 6 seats: vpip 20–28, af 2–3.5, wsd 48–54, foldToThreeBet 55–65.
    ['fish', 6, { vpip: 44, pfr: 14, af: 0.8, wtsd: 35, wsd: 43, foldToThreeBet: 49, limp: 38, wwsf: 36 }],
    ['nit', 6, { vpip: 15, pfr: 13, af: 2.3, foldToThreeBet: 71, foldToSteal: 75, wsd: 56, fourBet: 3, foldToFourBet: 80 }],
    ['regular', 6, { vpip: 24, pfr: 19, af: 2.8, cbet: 64, wtsd: 27, squeeze: 7, checkRaise: 8 }],
    ['aggro', 6, { vpip: 31, pfr: 25, af: 4.4, threeBet: 11, limp: 1 }],
    // 2 seats: vpip 43–63, so a fish is clamped at 95; 9 seats: af 1.7–3.5.
    ['fish', 2, { vpip: 95, af: 1.3 }],
    ['fish', 9, { vpip: 32, af: 0.3 }],
    ['nit', 9, { foldToSteal: 80, af: 2.1 }],
  ] as [SampleType, number, Record<string, number>][])('%s at %d seats', (type, size, figures) => {
    expect(sampleTypeFigures(type, size)).toMatchObject(figures);
  });

  it('keeps the aggression factor at 0.2 at least, and shows every figure over 100 hands', () => {
    // A fish 3-handed: 2 − 0.8 × 1.5 = 0.8; no type goes below 0.2 at any size.
    for (const type of ['nit', 'regular', 'fish', 'aggro'] as const) {
      for (let size = 2; size <= 10; size++) expect(sampleTypeFigures(type, size).af).toBeGreaterThanOrEqual(0.2);
    }
    const fish = samplePlayerOf('fish', 6);
    expect(fish).toMatchObject({ name: 'luckyduck', hands: 100 });
    expect(fish.stats.vpip).toEqual({ count: 44, total: 100 });
    expect(fish.stats.af).toEqual({ count: 8, total: 10 });
    expect(samplePlayerOf('aggro', 6).name).toBe('xX_aggro_Xx');
  });
});

describe('a colour field', () => {
  const presets = [
    { color: null, label: 'Usual' },
    { color: '#ff2600', label: 'Red' },
  ];
  it.each([
    ['a preset', '#FF2600', 'Red'],
    ['the usual colour', null, 'Usual'],
    ['an own colour', '#a1b2c3', '#A1B2C3'],
  ])('names %s', (_, value, name) => expect(colorName(value, presets)).toBe(name));

  it.each([
    ['a new colour', '#111111', '#222222', [], [], '#222222'],
    ['the colour it opened with', '#111111', '#111111', [], [], null],
    ['a preset', '#111111', '#FF2600', [], [], null],
    ['a colour already saved', '#111111', '#222222', ['#222222'], [], null],
    ['a colour removed meanwhile', '#111111', '#222222', [], ['#222222'], null],
    ['no colour', '#111111', null, [], [], null],
  ] as const)('keeps on closing %s', (_, opened, now, saved, removed, kept) => {
    expect(colorToKeep(opened, now, presets, saved, removed)).toBe(kept);
  });
});

describe('the format picker', () => {
  it('never offers the around-the-seat format, and steps through the others wrapping round', () => {
    expect(OFFERED_FORMATS).not.toContain('seatTarvo');
    expect(OFFERED_FORMATS).toHaveLength(13);
    expect(neighbourFormats('extended')).toEqual({ previous: 'neonRail', next: 'compact' });
    expect(neighbourFormats('spreadsheet')).toEqual({ previous: 'folderTab', next: 'strip' });
    expect(neighbourFormats('neonRail')).toEqual({ previous: 'ruler', next: 'extended' });
    // A stored around-the-seat format steps into the offered ones.
    expect(neighbourFormats('seatTarvo')).toEqual({ previous: 'neonRail', next: 'extended' });
  });
});

describe('the statistic search', () => {
  const vpip = { label: 'VPIP', name: 'Voluntarily Put $ In Pot', description: 'How often the player voluntarily puts money in preflop.' };
  it.each([
    ['', true],
    ['  vpip ', true],
    ['MONEY', true],
    ['vpip voluntarily', true],
    ['pot how', true],
    ['turn', false],
  ])('%j matches VPIP: %s', (query, matches) => expect(statMatches(vpip, query)).toBe(matches));
});
