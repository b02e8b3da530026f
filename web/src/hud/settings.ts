// The `hud` settings section as every HUD page reads it: leniently, field by field, each
// missing or invalid field taking its default and old keys carried into their new places; and
// the choices offered for each field.
import {
  bandsForSize,
  bandsValid,
  BandsByStat,
  defaultVisibleStats,
  isPanelStat,
  isStatKey,
  StatKey,
  statDef,
  TableClass,
  tableClassOf,
  ValueDisplay,
} from './stats';
import { msg } from '../i18n/msg';

export type FontKey = 'system' | 'inter' | 'jetbrainsMono' | 'robotoCondensed' | 'nunito' | 'scienceGothic' | 'exo2';
export type FormatKey =
  | 'extended'
  | 'compact'
  | 'tiles'
  | 'strip'
  | 'columns'
  | 'cells'
  | 'chips'
  | 'tower'
  | 'twoStreets'
  | 'folderTab'
  | 'spreadsheet'
  | 'ruler'
  | 'neonRail'
  | 'seatTarvo';
export type TextWeight = 'regular' | 'bold' | 'heavy';
export type DragKey = 'none' | 'control' | 'alt' | 'shift' | 'meta';
export type PopupTemplate = 'dense' | 'noteOnTop' | 'classic';
export type Look = 'dark' | 'light';
export type ColorKind = 'background' | 'border' | 'stat' | 'text';
export const COLOR_KINDS: readonly ColorKind[] = ['background', 'border', 'stat', 'text'];

export interface ClassStats {
  visibleStats: StatKey[];
  customStats: (StatKey | null)[];
}

export interface HudSettings {
  fontFamily: FontKey;
  fontSize: number;
  format: FormatKey;
  backgroundColor: string;
  backgroundTransparency: number;
  borderColor?: string;
  statGlow: number;
  textWeight: TextWeight;
  nameGlow: number;
  nameColor?: string;
  handsColor?: string;
  labelColor?: string;
  coldColor: string;
  hotColor: string;
  visibleStats: StatKey[];
  customStats: (StatKey | null)[];
  statBands: BandsByStat;
  statBandsBySize: Record<string, BandsByStat>;
  statsByTable: Partial<Record<TableClass, ClassStats>>;
  statValue: ValueDisplay;
  dragKey: DragKey;
  compactWhenCrowded: boolean;
  popupTemplate: PopupTemplate;
  popupLook: Look;
  widths?: Partial<Record<FormatKey, number>>;
  savedColors?: Partial<Record<ColorKind, string[]>>;
  hiddenPresets?: Partial<Record<ColorKind, string[]>>;
  hudTemplates?: HudTemplate[];
  activeHudTemplate?: string;
}

export type TemplateSettings = Omit<HudSettings, 'hudTemplates' | 'activeHudTemplate' | 'savedColors' | 'hiddenPresets' | 'dragKey'>;

export interface HudTemplate {
  id: string;
  name: string;
  settings: TemplateSettings;
}

// (key, label, font stack); "System" is a sentence, the others are names.
export const FONTS: readonly [FontKey, string, string][] = [
  ['system', msg('System'), "ui-sans-serif, system-ui, -apple-system, 'Segoe UI', sans-serif"],
  ['inter', 'Inter', "'Inter Variable', sans-serif"],
  ['jetbrainsMono', 'JetBrains Mono', "'JetBrains Mono Variable', monospace"],
  ['robotoCondensed', 'Roboto Condensed', "'Roboto Condensed Variable', sans-serif"],
  ['nunito', 'Nunito', "'Nunito Variable', sans-serif"],
  ['scienceGothic', 'Science Gothic', "'Science Gothic Variable', sans-serif"],
  ['exo2', 'Exo 2', "'Exo 2 Variable', sans-serif"],
];

export function fontStackOf(key: FontKey): string {
  return (FONTS.find(([k]) => k === key) ?? FONTS[0])[2];
}

// (size, label); the panel font is the size plus 2 pixels.
export const FONT_SIZES: readonly [number, string][] = [
  [12, 'XS'],
  [13, 'S'],
  [14, msg('Normal')],
  [15, 'L'],
  [16, 'XL'],
];
export const DEFAULT_FONT_SIZE = 14;
// One width unit: 16 pixels, the panel font at the default size.
export const WIDTH_UNIT = 16;

// (key, label, width adjustable, one line)
export const FORMATS: readonly [FormatKey, string, boolean, boolean][] = [
  ['extended', msg('Extended'), true, false],
  ['compact', msg('Compact'), true, false],
  ['tiles', msg('Tiles'), true, false],
  ['strip', msg('Strip'), false, true],
  ['columns', msg('Columns'), true, true],
  ['cells', msg('Cells'), true, true],
  ['chips', msg('Chips'), true, true],
  ['tower', msg('Tower'), false, false],
  ['twoStreets', msg('Two streets'), false, false],
  ['folderTab', msg('Folder tab'), false, false],
  ['spreadsheet', msg('Spreadsheet'), false, false],
  ['ruler', msg('Ruler'), false, true],
  ['neonRail', msg('Neon rail'), false, true],
  ['seatTarvo', msg('Around the seat'), false, false],
];

export function isFormat(key: unknown): key is FormatKey {
  return FORMATS.some(([k]) => k === key);
}

export function isWidthAdjustable(format: FormatKey): boolean {
  return FORMATS.some(([k, , adjustable]) => k === format && adjustable);
}

export function isOneLine(format: FormatKey): boolean {
  return FORMATS.some(([k, , , oneLine]) => k === format && oneLine);
}

export const VALUE_DISPLAYS: readonly [ValueDisplay, string][] = [
  ['percent', msg('Percent')],
  ['count', msg('Count (12/40)')],
  ['both', msg('Both')],
];

export const POPUP_TEMPLATES: readonly [PopupTemplate, string][] = [
  ['dense', msg('Dense')],
  ['noteOnTop', msg('Note on top')],
  ['classic', msg('Classic window')],
];

export const DEFAULT_HUD_SETTINGS: HudSettings = {
  fontFamily: 'system',
  fontSize: DEFAULT_FONT_SIZE,
  format: 'extended',
  backgroundColor: '#10141b',
  backgroundTransparency: 10,
  statGlow: 0,
  textWeight: 'regular',
  nameGlow: 0,
  coldColor: '#59aaf8',
  hotColor: '#ff5f5b',
  visibleStats: [...defaultVisibleStats],
  customStats: [null, null, null],
  statBands: {},
  statBandsBySize: {},
  statsByTable: {},
  statValue: 'percent',
  dragKey: 'control',
  compactWhenCrowded: true,
  popupTemplate: 'dense',
  popupLook: 'dark',
};

export function defaultHudSettings(): HudSettings {
  return readHudSettings(null);
}

const COLOR = /^#[0-9a-f]{6}$/i;

export function isColor(value: unknown): value is string {
  return typeof value === 'string' && COLOR.test(value);
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return allowed.includes(value as T) ? (value as T) : fallback;
}

function steps(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isInteger(value) && value >= 0 && value <= 100 && value % 5 === 0 ? value : fallback;
}

export function readVisibleStats(value: unknown): StatKey[] | undefined {
  return Array.isArray(value) && value.every(isPanelStat) ? [...(value as StatKey[])] : undefined;
}

export function readCustomStats(value: unknown): (StatKey | null)[] | undefined {
  return Array.isArray(value) && value.length === 3 && value.every((key) => key === null || isStatKey(key))
    ? [...(value as (StatKey | null)[])]
    : undefined;
}

function readColorLists(value: unknown, limit: number): Partial<Record<ColorKind, string[]>> | undefined {
  if (!isObject(value)) return undefined;
  const out: Partial<Record<ColorKind, string[]>> = {};
  for (const kind of COLOR_KINDS) {
    const list = value[kind];
    if (!Array.isArray(list)) continue;
    const colors = [...new Set(list.filter(isColor).map((c) => c.toLowerCase()))].slice(0, limit);
    if (colors.length > 0) out[kind] = colors;
  }
  return Object.keys(out).length > 0 ? out : undefined;
}

function validBands(value: unknown): BandsByStat {
  const out: BandsByStat = {};
  if (!isObject(value)) return out;
  for (const [key, bands] of Object.entries(value)) {
    const def = statDef(key);
    if (def && bandsValid(def, bands)) out[def.id] = [bands[0], bands[1]];
  }
  return out;
}

function readBandsBySize(raw: Record<string, unknown>): Record<string, BandsByStat> {
  const out: Record<string, BandsByStat> = {};
  const byTable = isObject(raw.statBandsByTable) ? raw.statBandsByTable : {};
  const bySize = isObject(raw.statBandsBySize) ? raw.statBandsBySize : {};
  for (let size = 2; size <= 10; size++) {
    const merged: BandsByStat = {
      ...(size === 6 ? validBands(raw.statBands) : {}),
      ...validBands(byTable[tableClassOf(size)]),
      ...validBands(bySize[String(size)]),
    };
    if (Object.keys(merged).length > 0) out[String(size)] = merged;
  }
  return out;
}

function readStatsByTable(value: unknown): Partial<Record<TableClass, ClassStats>> {
  const out: Partial<Record<TableClass, ClassStats>> = {};
  if (!isObject(value)) return out;
  for (const tableClass of ['headsUp', 'short', 'sixMax', 'fullRing'] as TableClass[]) {
    const entry = value[tableClass];
    if (!isObject(entry)) continue;
    const visibleStats = readVisibleStats(entry.visibleStats);
    const customStats = readCustomStats(entry.customStats);
    if (visibleStats && customStats) out[tableClass] = { visibleStats, customStats };
  }
  return out;
}

function readWidths(value: unknown): Partial<Record<FormatKey, number>> | undefined {
  if (!isObject(value)) return undefined;
  const out: Partial<Record<FormatKey, number>> = {};
  for (const [key, width] of Object.entries(value)) {
    if (isFormat(key) && isWidthAdjustable(key) && typeof width === 'number' && width >= 2 && width <= 120) out[key] = width;
  }
  return Object.keys(out).length > 0 ? out : undefined;
}

export const TEMPLATE_NAME_LENGTH = 30;
export const MAX_TEMPLATES = 3;

export function cleanTemplateName(name: unknown): string {
  return typeof name === 'string' ? [...name.trim()].slice(0, TEMPLATE_NAME_LENGTH).join('').trim() : '';
}

export function templateSettingsOf(settings: HudSettings): TemplateSettings {
  const rest: Partial<HudSettings> = { ...settings };
  delete rest.hudTemplates;
  delete rest.activeHudTemplate;
  delete rest.savedColors;
  delete rest.hiddenPresets;
  delete rest.dragKey;
  return rest as TemplateSettings;
}

function readTemplates(value: unknown): HudTemplate[] {
  if (!Array.isArray(value)) return [];
  const out: HudTemplate[] = [];
  for (const entry of value) {
    if (out.length === MAX_TEMPLATES) break;
    if (!isObject(entry) || typeof entry.id !== 'string' || entry.id === '') continue;
    if (out.some((t) => t.id === entry.id)) continue;
    const name = cleanTemplateName(entry.name);
    if (name === '') continue;
    out.push({ id: entry.id, name, settings: templateSettingsOf(readSection(entry.settings, false)) });
  }
  return out;
}

function readSection(value: unknown, withTemplates: boolean): HudSettings {
  const raw = isObject(value) ? value : {};
  const d = DEFAULT_HUD_SETTINGS;
  const out: HudSettings = {
    fontFamily: oneOf(
      raw.fontFamily,
      FONTS.map(([k]) => k),
      d.fontFamily,
    ),
    fontSize: FONT_SIZES.some(([size]) => size === raw.fontSize) ? (raw.fontSize as number) : d.fontSize,
    format: isFormat(raw.format) ? raw.format : d.format,
    backgroundColor: isColor(raw.backgroundColor) ? raw.backgroundColor : d.backgroundColor,
    backgroundTransparency:
      typeof raw.backgroundTransparency === 'number' &&
      Number.isInteger(raw.backgroundTransparency) &&
      raw.backgroundTransparency >= 0 &&
      raw.backgroundTransparency <= 100
        ? raw.backgroundTransparency
        : d.backgroundTransparency,
    statGlow: steps(raw.statGlow, d.statGlow),
    textWeight: oneOf(raw.textWeight, ['regular', 'bold', 'heavy'], d.textWeight),
    nameGlow: steps(raw.nameGlow, d.nameGlow),
    coldColor: isColor(raw.coldColor) ? raw.coldColor : d.coldColor,
    hotColor: isColor(raw.hotColor) ? raw.hotColor : d.hotColor,
    visibleStats: readVisibleStats(raw.visibleStats) ?? [...d.visibleStats],
    customStats: readCustomStats(raw.customStats) ?? [...d.customStats],
    statBands: {},
    statBandsBySize: readBandsBySize(raw),
    statsByTable: readStatsByTable(raw.statsByTable),
    statValue: oneOf(raw.statValue, ['percent', 'count', 'both'], d.statValue),
    dragKey: oneOf(raw.dragKey, ['none', 'control', 'alt', 'shift', 'meta'], d.dragKey),
    compactWhenCrowded: typeof raw.compactWhenCrowded === 'boolean' ? raw.compactWhenCrowded : d.compactWhenCrowded,
    popupTemplate: oneOf(raw.popupTemplate, ['dense', 'noteOnTop', 'classic'], d.popupTemplate),
    popupLook: oneOf(raw.popupLook, ['dark', 'light'], d.popupLook),
  };
  for (const key of ['borderColor', 'nameColor', 'handsColor', 'labelColor'] as const) {
    if (isColor(raw[key])) out[key] = raw[key];
  }
  const widths = readWidths(raw.widths);
  if (widths) out.widths = widths;
  const savedColors = readColorLists(raw.savedColors, 8);
  if (savedColors) out.savedColors = savedColors;
  const hiddenPresets = readColorLists(raw.hiddenPresets, Infinity);
  if (hiddenPresets) out.hiddenPresets = hiddenPresets;
  if (withTemplates) {
    const templates = readTemplates(raw.hudTemplates);
    if (templates.length > 0) {
      out.hudTemplates = templates;
      out.activeHudTemplate = templates.some((t) => t.id === raw.activeHudTemplate) ? (raw.activeHudTemplate as string) : templates[0].id;
    }
  }
  return out;
}

// The complete settings of any value: defaults for a non-object and for every invalid field.
export function readHudSettings(value: unknown): HudSettings {
  return readSection(value, true);
}

export function classWithOwnStats(settings: HudSettings, size: number): TableClass | null {
  const tableClass = tableClassOf(size);
  return settings.statsByTable[tableClass] ? tableClass : null;
}

// The settings in force at a table: its class's own statistics and its size's thresholds.
export function hudForTable(settings: HudSettings, size: number | null | undefined): HudSettings {
  const own = typeof size === 'number' && Number.isFinite(size) ? settings.statsByTable[tableClassOf(size)] : undefined;
  return {
    ...settings,
    ...(own ? { visibleStats: [...own.visibleStats], customStats: [...own.customStats] } : {}),
    statBands: bandsForSize(settings.statBandsBySize, size),
  };
}

export function setClassStats(settings: HudSettings, tableClass: TableClass, stats: ClassStats | null): HudSettings {
  const statsByTable = { ...settings.statsByTable };
  if (stats) statsByTable[tableClass] = { visibleStats: [...stats.visibleStats], customStats: [...stats.customStats] };
  else delete statsByTable[tableClass];
  return { ...settings, statsByTable };
}

export function setSizeBands(settings: HudSettings, size: number, bands: BandsByStat): HudSettings {
  const statBandsBySize = { ...settings.statBandsBySize };
  if (Object.keys(bands).length > 0) statBandsBySize[String(size)] = { ...bands };
  else delete statBandsBySize[String(size)];
  return { ...settings, statBandsBySize };
}

export function setFormatWidth(settings: HudSettings, format: FormatKey, width: number | null): HudSettings {
  const widths = { ...(settings.widths ?? {}) };
  if (width === null) delete widths[format];
  else widths[format] = width;
  const out: HudSettings = { ...settings, widths };
  if (Object.keys(widths).length === 0) delete out.widths;
  return out;
}
