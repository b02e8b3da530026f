// The HUD's colour rules: contrast and looks of backgrounds, the colour choices and palettes,
// the user's own and hidden colours, light and pop-up renderings, and the style values of a
// panel. Colours are mixed here in script: the pages' web view has no `color-mix()`.
import { msg } from '../i18n/msg';
import { ColorKind, HudSettings, isColor, Look } from './settings';

export const BACKGROUND_PRESETS: readonly [string, string][] = [
  [msg('Graphite'), '#10141b'],
  [msg('Black'), '#000000'],
  [msg('Navy'), '#112b4e'],
  [msg('Forest'), '#0f3424'],
  [msg('Burgundy'), '#3f1320'],
  [msg('Paper'), '#f2f3f5'],
  [msg('White'), '#ffffff'],
];

export const BRIGHT_PRESETS: readonly [string, string][] = [
  [msg('Red'), '#ff2600'],
  [msg('Orange'), '#ff9300'],
  [msg('Yellow'), '#fffb00'],
  [msg('Green'), '#00f900'],
  [msg('Cyan'), '#00fdff'],
  [msg('Blue'), '#0433ff'],
  [msg('White'), '#ffffff'],
];

export const TONE_PALETTES: Readonly<Record<Look, readonly [string, string][]>> = {
  dark: [
    [msg('Blue'), '#59aaf8'],
    [msg('Teal'), '#6cd7e3'],
    [msg('Green'), '#5edb81'],
    [msg('Violet'), '#b48df4'],
    [msg('Pink'), '#fb7cbd'],
    [msg('Amber'), '#fcba43'],
    [msg('Red'), '#ff5f5b'],
  ],
  light: [
    [msg('Blue'), '#0052ab'],
    [msg('Teal'), '#007283'],
    [msg('Green'), '#00792f'],
    [msg('Violet'), '#6f3bb2'],
    [msg('Amber'), '#a75c00'],
    [msg('Red'), '#c50516'],
  ],
};

export const DEFAULT_TONES: Readonly<Record<Look, { cold: string; hot: string }>> = {
  dark: { cold: '#59aaf8', hot: '#ff5f5b' },
  light: { cold: '#0052ab', hot: '#c50516' },
};

export const LIGHT_TEXT = '#e9ebef';
export const DARK_TEXT = '#1c1f24';
export const POPUP_BACKGROUNDS: Readonly<Record<Look, string>> = { dark: '#1c1d22', light: '#ffffff' };

type Rgb = [number, number, number];

export function rgbOf(color: string): Rgb {
  const n = parseInt(color.slice(1, 7), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
}

function hexOf([r, g, b]: Rgb): string {
  return `#${[r, g, b]
    .map((c) =>
      Math.round(Math.min(255, Math.max(0, c)))
        .toString(16)
        .padStart(2, '0'),
    )
    .join('')}`;
}

export function luminance(color: string): number {
  const [r, g, b] = rgbOf(color).map((c) => {
    const s = c / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrast(a: string, b: string): number {
  const [la, lb] = [luminance(a), luminance(b)];
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

export function backgroundLook(color: string): Look {
  return contrast(LIGHT_TEXT, color) >= contrast(DARK_TEXT, color) ? 'dark' : 'light';
}

export function textColorOf(background: string): string {
  return backgroundLook(background) === 'dark' ? LIGHT_TEXT : DARK_TEXT;
}

export function isReadableBackground(color: string): boolean {
  return contrast(textColorOf(color), color) >= 4.5;
}

export function isReadableOn(color: string, background: string): boolean {
  return contrast(color, background) >= 3;
}

const same = (a: string | undefined, b: string) => a !== undefined && a.toLowerCase() === b.toLowerCase();

export function changeBackground(settings: HudSettings, color: string): HudSettings {
  const before = DEFAULT_TONES[backgroundLook(settings.backgroundColor)];
  const after = DEFAULT_TONES[backgroundLook(color)];
  return {
    ...settings,
    backgroundColor: color,
    coldColor: same(settings.coldColor, before.cold) ? after.cold : settings.coldColor,
    hotColor: same(settings.hotColor, before.hot) ? after.hot : settings.hotColor,
  };
}

type ColorLists = Partial<Record<ColorKind, string[]>>;

function withList(lists: ColorLists | undefined, kind: ColorKind, list: string[]): ColorLists | undefined {
  const out: ColorLists = { ...(lists ?? {}) };
  if (list.length > 0) out[kind] = list;
  else delete out[kind];
  return Object.keys(out).length > 0 ? out : undefined;
}

function withLists(settings: HudSettings, key: 'savedColors' | 'hiddenPresets', lists: ColorLists | undefined): HudSettings {
  const out = { ...settings };
  if (lists) out[key] = lists;
  else delete out[key];
  return out;
}

const isPreset = (color: string, presets: readonly string[]) => presets.some((p) => same(p, color));

export function saveColor(settings: HudSettings, kind: ColorKind, color: string, presets: readonly string[]): HudSettings {
  if (!isColor(color)) return settings;
  const lower = color.toLowerCase();
  if (isPreset(lower, presets)) {
    const hidden = (settings.hiddenPresets?.[kind] ?? []).filter((c) => c !== lower);
    return withLists(settings, 'hiddenPresets', withList(settings.hiddenPresets, kind, hidden));
  }
  const saved = [lower, ...(settings.savedColors?.[kind] ?? []).filter((c) => c !== lower)].slice(0, 8);
  return withLists(settings, 'savedColors', withList(settings.savedColors, kind, saved));
}

export function removeColor(settings: HudSettings, kind: ColorKind, color: string, presets: readonly string[]): HudSettings {
  const lower = color.toLowerCase();
  if (isPreset(lower, presets)) {
    const hidden = settings.hiddenPresets?.[kind] ?? [];
    if (hidden.includes(lower)) return settings;
    return withLists(settings, 'hiddenPresets', withList(settings.hiddenPresets, kind, [...hidden, lower]));
  }
  const saved = (settings.savedColors?.[kind] ?? []).filter((c) => c !== lower);
  return withLists(settings, 'savedColors', withList(settings.savedColors, kind, saved));
}

export function restorePresets(settings: HudSettings, kind: ColorKind): HudSettings {
  return withLists(settings, 'hiddenPresets', withList(settings.hiddenPresets, kind, []));
}

// The presets offered: those fixed in place and those the user has not hidden.
export function shownPresets(settings: HudSettings, kind: ColorKind, presets: readonly string[], fixed: readonly string[] = []): string[] {
  const hidden = settings.hiddenPresets?.[kind] ?? [];
  return presets.filter((p) => isPreset(p, fixed) || !hidden.includes(p.toLowerCase()));
}

function paletteLabel(color: string, look: Look): string | undefined {
  return TONE_PALETTES[look].find(([, c]) => same(color, c))?.[0];
}

function toneOn(color: string, background: string, from: Look, to: Look, fallback: string): string {
  if (isReadableOn(color, background)) return color;
  const label = paletteLabel(color, from);
  const match = label && TONE_PALETTES[to].find(([l]) => l === label);
  return match ? match[1] : fallback;
}

// The settings as a light page shows a HUD: a dark background becomes white and the tones that
// white would make unreadable take their light counterparts.
export function lightHudOf(settings: HudSettings): HudSettings {
  if (backgroundLook(settings.backgroundColor) === 'light') return settings;
  const white = '#ffffff';
  return {
    ...settings,
    backgroundColor: white,
    coldColor: toneOn(settings.coldColor, white, 'dark', 'light', DEFAULT_TONES.light.cold),
    hotColor: toneOn(settings.hotColor, white, 'dark', 'light', DEFAULT_TONES.light.hot),
  };
}

// The tone colours of a pop-up of the given look.
export function popupTones(settings: HudSettings, look: Look): { cold: string; hot: string } {
  const background = POPUP_BACKGROUNDS[look];
  const other: Look = look === 'dark' ? 'light' : 'dark';
  return {
    cold: toneOn(settings.coldColor, background, other, look, DEFAULT_TONES[look].cold),
    hot: toneOn(settings.hotColor, background, other, look, DEFAULT_TONES[look].hot),
  };
}

// A colour mixed with white: `share` percent of the colour.
export function mixWithWhite(color: string, share: number): string {
  const f = Math.min(100, Math.max(0, share)) / 100;
  return hexOf(rgbOf(color).map((c) => c * f + 255 * (1 - f)) as Rgb);
}

// A colour mixed with transparent: `share` percent of its opacity.
export function withOpacity(color: string, share: number): string {
  const [r, g, b] = rgbOf(color);
  const a = Math.round(Math.min(100, Math.max(0, share))) / 100;
  return `rgba(${r}, ${g}, ${b}, ${a})`;
}

// The two text shadows of a glow of strength n, in the given colour.
export function glowShadow(n: number, color: string): string | undefined {
  if (!(n > 0)) return undefined;
  const near = (0.05 + n / 1000).toFixed(3);
  const far = (0.2 + n / 200).toFixed(3);
  const farColor = isColor(color) ? withOpacity(color, 50 + n / 2) : color;
  return `0 0 ${near}em ${color}, 0 0 ${far}em ${farColor}`;
}

export interface HudStyle {
  fontWeight?: number;
  nameColor?: string;
  handsColor?: string;
  labelColor?: string;
  textColor: string;
  nameShadow?: string;
}

export function hudStyleOf(settings: HudSettings): HudStyle {
  const textColor = textColorOf(settings.backgroundColor);
  const nameColor = settings.nameColor ?? textColor;
  return {
    fontWeight: settings.textWeight === 'bold' ? 700 : settings.textWeight === 'heavy' ? 800 : undefined,
    nameColor: settings.nameColor,
    handsColor: settings.handsColor,
    labelColor: settings.labelColor,
    textColor,
    nameShadow: glowShadow(settings.nameGlow, nameColor),
  };
}

export interface ToneStyle {
  cold: string;
  hot: string;
  shadowCold?: string;
  shadowHot?: string;
}

export function toneStyleOf(settings: HudSettings, glow: number = settings.statGlow): ToneStyle {
  if (!(glow > 0)) return { cold: settings.coldColor, hot: settings.hotColor };
  const cold = mixWithWhite(settings.coldColor, 100 - glow / 5);
  const hot = mixWithWhite(settings.hotColor, 100 - glow / 5);
  return { cold, hot, shadowCold: glowShadow(glow, cold), shadowHot: glowShadow(glow, hot) };
}

export function panelBackground(settings: HudSettings): string {
  return withOpacity(settings.backgroundColor, 100 - settings.backgroundTransparency);
}
