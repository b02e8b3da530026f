// The HUD presets: starting points of a whole look (format, font, size, background, border and
// the two tones), whether the settings match one, applying one while the user's own choices
// stay, and the default look.
import { msg } from '../../i18n/msg';
import { sameJsonValue } from '../../query/jsonValues';
import { DEFAULT_TONES } from '../colors';
import { DEFAULT_HUD_SETTINGS, FontKey, FormatKey, HudSettings, isOneLine } from '../settings';
import { defaultVisibleStats } from '../stats';

// A tone of a preset: a colour, or the default tone of its background's look.
type PresetTone = string | 'dark' | 'light';

export interface HudPreset {
  id: string;
  name: string;
  format: FormatKey;
  fontFamily: FontKey;
  fontSize: number;
  backgroundColor: string;
  borderColor?: string;
  cold: PresetTone;
  hot: PresetTone;
}

const CLASSIC: HudPreset = {
  id: 'classic',
  name: msg('Classic'),
  format: DEFAULT_HUD_SETTINGS.format,
  fontFamily: DEFAULT_HUD_SETTINGS.fontFamily,
  fontSize: DEFAULT_HUD_SETTINGS.fontSize,
  backgroundColor: DEFAULT_HUD_SETTINGS.backgroundColor,
  cold: DEFAULT_HUD_SETTINGS.coldColor,
  hot: DEFAULT_HUD_SETTINGS.hotColor,
};

type Row = [string, string, FormatKey, FontKey, number, string, string | null, PresetTone, PresetTone];

// (id, name, format, font, size, background, border, cold, hot)
const ROWS: Row[] = [
  ['grinder', msg('Grinder'), 'compact', 'robotoCondensed', 14, '#000000', null, 'dark', 'dark'],
  ['tarvoViolet', msg('Tarvo violet'), 'tiles', 'inter', 13, '#1e1533', '#8b5cf6', '#7dd3fc', '#fb7185'],
  ['columns', msg('Columns'), 'columns', 'robotoCondensed', 13, '#161a22', null, 'dark', 'dark'],
  ['cells', msg('Cells'), 'cells', 'inter', 13, '#1f2430', null, 'dark', 'dark'],
  ['chips', msg('Chips'), 'chips', 'inter', 13, '#10141b', null, 'dark', 'dark'],
  ['tower', msg('Tower'), 'tower', 'inter', 13, '#161a22', null, 'dark', 'dark'],
  ['twoStreets', msg('Two streets'), 'twoStreets', 'robotoCondensed', 13, '#161a22', null, 'dark', 'dark'],
  ['folderTab', msg('Folder tab'), 'folderTab', 'inter', 13, '#161a22', null, 'dark', 'dark'],
  ['spreadsheet', msg('Spreadsheet'), 'spreadsheet', 'robotoCondensed', 13, '#ffffff', '#b3b3b3', 'light', 'light'],
  ['ruler', msg('Ruler'), 'ruler', 'robotoCondensed', 14, '#161a22', null, 'dark', 'dark'],
  ['neonRail', msg('Neon rail'), 'neonRail', 'inter', 13, '#130f1f', '#a855f7', 'dark', 'dark'],
  ['midnightStrip', msg('Midnight strip'), 'strip', 'jetbrainsMono', 13, '#0b0f17', null, '#6cb6ff', '#ff7b72'],
  ['navyCells', msg('Navy cells'), 'cells', 'inter', 13, '#0f1e3d', '#d4af37', '#93c5fd', '#fca5a5'],
  ['lightStrip', msg('Light strip'), 'strip', 'system', 13, '#ffffff', null, 'light', 'light'],
  ['seatTarvo', msg('Tarvo seat'), 'seatTarvo', 'robotoCondensed', 13, '#110f1a', '#8b5cf6', '#7dd3fc', '#fb7185'],
];

export const hudPresets: readonly HudPreset[] = [
  CLASSIC,
  ...ROWS.map(([id, name, format, fontFamily, fontSize, backgroundColor, border, cold, hot]): HudPreset => ({
    id,
    name,
    format,
    fontFamily,
    fontSize,
    backgroundColor,
    ...(border ? { borderColor: border } : {}),
    cold,
    hot,
  })),
];

// The presets the dialog offers, by column: every preset but the around-the-seat one.
export function offeredPresets(): { panels: HudPreset[]; oneLine: HudPreset[] } {
  const offered = hudPresets.filter((p) => p.format !== 'seatTarvo');
  return { panels: offered.filter((p) => !isOneLine(p.format)), oneLine: offered.filter((p) => isOneLine(p.format)) };
}

function toneOf(tone: PresetTone, which: 'cold' | 'hot'): string {
  if (tone === 'dark' || tone === 'light') return DEFAULT_TONES[tone][which];
  return tone;
}

// What a preset sets: the look's fields, the default statistics and no widths.
export function presetLook(
  preset: HudPreset,
): Pick<HudSettings, 'format' | 'fontFamily' | 'fontSize' | 'backgroundColor' | 'borderColor' | 'coldColor' | 'hotColor' | 'visibleStats'> {
  return {
    format: preset.format,
    fontFamily: preset.fontFamily,
    fontSize: preset.fontSize,
    backgroundColor: preset.backgroundColor,
    ...(preset.borderColor ? { borderColor: preset.borderColor } : {}),
    coldColor: toneOf(preset.cold, 'cold'),
    hotColor: toneOf(preset.hot, 'hot'),
    visibleStats: [...defaultVisibleStats],
  };
}

const sameColor = (a: string | undefined, b: string | undefined) => (a ?? '').toLowerCase() === (b ?? '').toLowerCase();

function sameWidths(a: HudSettings['widths'], b: HudSettings['widths']): boolean {
  const x = a ?? {};
  const y = b ?? {};
  const keys = new Set([...Object.keys(x), ...Object.keys(y)]) as Set<FormatKey>;
  return [...keys].every((key) => x[key] === y[key]);
}

// Format, font, size, background, border (both absent counts as equal), the two tones (colours
// in any case), the visible statistics as a set and the stored widths (a preset stores none).
export function presetMatches(settings: HudSettings, preset: HudPreset): boolean {
  const look = presetLook(preset);
  const visible = new Set(settings.visibleStats);
  return (
    settings.format === look.format &&
    settings.fontFamily === look.fontFamily &&
    settings.fontSize === look.fontSize &&
    sameColor(settings.backgroundColor, look.backgroundColor) &&
    sameColor(settings.borderColor, look.borderColor) &&
    sameColor(settings.coldColor, look.coldColor) &&
    sameColor(settings.hotColor, look.hotColor) &&
    visible.size === look.visibleStats.length &&
    look.visibleStats.every((key) => visible.has(key)) &&
    sameWidths(settings.widths, undefined)
  );
}

export function matchingPreset(settings: HudSettings): HudPreset | null {
  return hudPresets.find((preset) => presetMatches(settings, preset)) ?? null;
}

// The settings that stay when a preset is applied: the user's statistics places, thresholds,
// value display, drag key and crowded-table switch, pop-up, the finer look, the text colours,
// the templates and the own and hidden colours.
const KEPT = [
  'customStats',
  'statBands',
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
] as const satisfies readonly (keyof HudSettings)[];

// The preset's look in place of the current one; a border colour or widths the preset lacks
// are dropped.
export function applyPreset(settings: HudSettings, preset: HudPreset): HudSettings {
  const out: HudSettings = { ...DEFAULT_HUD_SETTINGS, customStats: [null, null, null], ...presetLook(preset) };
  const keep = out as unknown as Record<string, unknown>;
  for (const key of KEPT) {
    if (settings[key] !== undefined) keep[key] = settings[key];
    else delete keep[key];
  }
  return out;
}

export const CLASSIC_PRESET = CLASSIC;

// "Back to the default look": the classic preset, then the finer look at its defaults and the
// text colours removed.
export function defaultLook(settings: HudSettings): HudSettings {
  const out: HudSettings = {
    ...applyPreset(settings, CLASSIC),
    backgroundTransparency: DEFAULT_HUD_SETTINGS.backgroundTransparency,
    statValue: DEFAULT_HUD_SETTINGS.statValue,
    statGlow: DEFAULT_HUD_SETTINGS.statGlow,
    textWeight: DEFAULT_HUD_SETTINGS.textWeight,
    nameGlow: DEFAULT_HUD_SETTINGS.nameGlow,
  };
  delete out.nameColor;
  delete out.handsColor;
  delete out.labelColor;
  return out;
}

// Whether the settings already are the default look (the button is then disabled).
export function isDefaultLook(settings: HudSettings): boolean {
  return sameSettings(defaultLook(settings), settings);
}

export function sameSettings(a: HudSettings, b: HudSettings): boolean {
  return sameJsonValue(a, b);
}
