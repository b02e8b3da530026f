import { describe, expect, it } from 'vitest';
import { defaultHudSettings, HudSettings, readHudSettings } from '../settings';
import { saveAsTemplate } from '../templates';
import { applyPreset, defaultLook, hudPresets, isDefaultLook, matchingPreset, offeredPresets, presetMatches } from './presets';

const preset = (id: string) => hudPresets.find((p) => p.id === id)!;
const base = defaultHudSettings();

describe('a preset', () => {
  it('holds sixteen looks, of which the dialog offers fifteen: never "Tarvo seat"', () => {
    expect(hudPresets).toHaveLength(16);
    const { panels, oneLine } = offeredPresets();
    expect(panels.map((p) => p.id)).toEqual(['classic', 'grinder', 'tarvoViolet', 'tower', 'twoStreets', 'folderTab', 'spreadsheet']);
    expect(oneLine.map((p) => p.id)).toEqual([
      'columns',
      'cells',
      'chips',
      'ruler',
      'neonRail',
      'midnightStrip',
      'navyCells',
      'lightStrip',
    ]);
    expect([...panels, ...oneLine].some((p) => p.id === 'seatTarvo' || p.format === 'seatTarvo')).toBe(false);
  });

  it.each([
    ['the defaults are Classic', base, 'classic'],
    [
      'colours in any case',
      { ...applyPreset(base, preset('tarvoViolet')), backgroundColor: '#1E1533', hotColor: '#FB7185' },
      'tarvoViolet',
    ],
    ['the visible statistics as a set', { ...base, visibleStats: ['wtsd', 'cbet', 'af', 'threeBet', 'pfr', 'vpip'] }, 'classic'],
    ['no border on either side', { ...applyPreset(base, preset('grinder')) }, 'grinder'],
    ['a border the preset lacks', { ...base, borderColor: '#ffffff' }, null],
    ['one more statistic', { ...base, visibleStats: [...base.visibleStats, 'wsd'] }, null],
    ['a stored width', { ...base, widths: { extended: 12 } }, null],
    ['another font size', { ...base, fontSize: 15 }, null],
  ] as [string, HudSettings, string | null][])('matches by %s', (_, settings, id) => {
    expect(matchingPreset(settings)?.id ?? null).toBe(id);
  });

  it('applied keeps what the user chose beside the look, and drops a border or widths it lacks', () => {
    const own: HudSettings = {
      ...saveAsTemplate(base, 'Mine'),
      customStats: ['wsd', null, null],
      statBandsBySize: { '6': { vpip: [18, 26] } },
      statsByTable: { fullRing: { visibleStats: ['vpip'], customStats: [null, null, null] } },
      statValue: 'both',
      dragKey: 'alt',
      compactWhenCrowded: false,
      popupTemplate: 'noteOnTop',
      popupLook: 'light',
      backgroundTransparency: 40,
      statGlow: 25,
      textWeight: 'bold',
      nameGlow: 10,
      nameColor: '#ffffff',
      handsColor: '#00f900',
      labelColor: '#ff9300',
      savedColors: { stat: ['#123456'] },
      hiddenPresets: { background: ['#000000'] },
      borderColor: '#ff2600',
      widths: { extended: 14 },
      visibleStats: ['vpip', 'wsd'],
    };
    const applied = applyPreset(own, preset('spreadsheet'));
    const kept = [
      'customStats',
      'statBandsBySize',
      'statsByTable',
      'statValue',
      'dragKey',
      'compactWhenCrowded',
      'popupTemplate',
      'popupLook',
      'backgroundTransparency',
      'statGlow',
      'textWeight',
      'nameGlow',
      'nameColor',
      'handsColor',
      'labelColor',
      'hudTemplates',
      'activeHudTemplate',
      'savedColors',
      'hiddenPresets',
    ] as const;
    for (const key of kept) expect(applied[key], key).toEqual(own[key]);
    // "Spreadsheet": a light background, its grey border and the light tones.
    expect(applied).toMatchObject({
      format: 'spreadsheet',
      fontFamily: 'robotoCondensed',
      fontSize: 13,
      backgroundColor: '#ffffff',
      borderColor: '#b3b3b3',
      coldColor: '#0052ab',
      hotColor: '#c50516',
      visibleStats: base.visibleStats,
    });
    expect('widths' in applied).toBe(false);
    expect('borderColor' in applyPreset(own, preset('chips'))).toBe(false);
    expect(presetMatches(applied, preset('spreadsheet'))).toBe(true);
    // What it gives reads back as it is.
    expect(readHudSettings(JSON.parse(JSON.stringify(applied)))).toEqual(applied);
  });
});

describe('the default look', () => {
  it('is Classic with the finer look at its defaults and no text colours; the templates stay', () => {
    const own: HudSettings = {
      ...applyPreset(saveAsTemplate(base, 'Mine'), preset('neonRail')),
      backgroundTransparency: 60,
      statValue: 'count',
      statGlow: 30,
      textWeight: 'heavy',
      nameGlow: 50,
      nameColor: '#ffffff',
      handsColor: '#ffffff',
      labelColor: '#ffffff',
      dragKey: 'shift',
    };
    const look = defaultLook(own);
    expect(matchingPreset(look)?.id).toBe('classic');
    expect(look).toMatchObject({
      backgroundTransparency: 10,
      statValue: 'percent',
      statGlow: 0,
      textWeight: 'regular',
      nameGlow: 0,
      dragKey: 'shift',
    });
    expect(['nameColor', 'handsColor', 'labelColor', 'borderColor'].filter((key) => key in look)).toEqual([]);
    expect(look.hudTemplates).toEqual(own.hudTemplates);
    expect(isDefaultLook(own)).toBe(false);
    expect(isDefaultLook(look)).toBe(true);
    expect(isDefaultLook(base)).toBe(true);
  });
});
