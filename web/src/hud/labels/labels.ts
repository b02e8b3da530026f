// Player labels as the core keeps them (`player_labels`): the user's coloured labels and, per
// player key "site/player", the label each player carries; read leniently, and the shown name
// of a label.
import { msg } from '../../i18n/msg';
import type { Translate } from '../../format/translate';
import { noteKey } from '../notes/noteKey';

export interface LabelColor {
  id: number;
  name: string | null;
  preset: string | null;
  color: string;
  position: number;
}

export interface PlayerLabels {
  colors: LabelColor[];
  players: Record<string, number>;
}

export const NO_LABELS: PlayerLabels = { colors: [], players: {} };

// The seven preset labels of a fresh database, in their order, with their colours.
export const LABEL_PRESETS: readonly (readonly [string, string])[] = [
  ['red', '#e5484d'],
  ['orange', '#f76b15'],
  ['yellow', '#ffc53d'],
  ['green', '#30a46c'],
  ['blue', '#0090ff'],
  ['purple', '#8e4ec6'],
  ['gray', '#8b8d98'],
];

export const PRESET_NAMES: Record<string, string> = {
  red: msg('Red'),
  orange: msg('Orange'),
  yellow: msg('Yellow'),
  green: msg('Green'),
  blue: msg('Blue'),
  purple: msg('Purple'),
  gray: msg('Gray'),
};

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);
const isColor = (value: unknown): value is string => typeof value === 'string' && /^#[0-9a-fA-F]{6}$/.test(value);

export function readPlayerLabels(value: unknown): PlayerLabels {
  if (!isObject(value)) return NO_LABELS;
  const colors: LabelColor[] = [];
  for (const entry of Array.isArray(value.colors) ? value.colors : []) {
    if (!isObject(entry) || !Number.isSafeInteger(entry.id) || !isColor(entry.color)) continue;
    colors.push({
      id: entry.id as number,
      name: typeof entry.name === 'string' ? entry.name : null,
      preset: typeof entry.preset === 'string' ? entry.preset : null,
      color: entry.color,
      position: Number.isFinite(entry.position) ? (entry.position as number) : 0,
    });
  }
  const players: Record<string, number> = {};
  if (isObject(value.players)) {
    for (const [key, id] of Object.entries(value.players)) if (Number.isSafeInteger(id)) players[key] = id as number;
  }
  return { colors, players };
}

// The label's own name; else a preset's translated name; else "Label {{n}}" by its position.
export function labelName(label: LabelColor, t: Translate): string {
  if (label.name && label.name.trim() !== '') return label.name;
  if (label.preset && PRESET_NAMES[label.preset]) return t(PRESET_NAMES[label.preset]);
  return t('Label {{n}}', { n: label.position });
}

// How many players carry each label.
export function playersByLabel(labels: PlayerLabels | null): Map<number, number> {
  const counts = new Map<number, number>();
  for (const id of Object.values(labels?.players ?? {})) counts.set(id, (counts.get(id) ?? 0) + 1);
  return counts;
}

// The label a player of a site carries, none when they carry none or an unknown one.
export function labelOf(labels: PlayerLabels | null, site: string, player: string): LabelColor | null {
  if (!labels) return null;
  const id = labels.players[noteKey(site, player)];
  return id === undefined ? null : (labels.colors.find((c) => c.id === id) ?? null);
}
