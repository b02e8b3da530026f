// The key stats: the usual twelve, the chooser's changes to the list (tick, untick, move, drag;
// never more than 24, never none), the tile grid that spreads the tiles over rows as evenly as
// the width allows, and the colour of a tile's value against its bands.
import { statTone, type Bands, type StatDef, type StatKey, type Tone } from '../../../hud/stats';
import type { Pair } from '../../../hud/types';
import { settledOf } from '../../../stats/settled';
import { isUsualKeyStats, MOST_KEY_STATS, USUAL_KEY_STATS } from '../../layout/defaults';

export { isUsualKeyStats, MOST_KEY_STATS, USUAL_KEY_STATS };

// A tick box: a stat not shown is added at the end unless the list is full; a shown one is
// taken off unless it is the only one. The same list comes back when nothing changes.
export function tickedKeyStat(list: readonly StatKey[], stat: StatKey): readonly StatKey[] {
  if (list.includes(stat)) return list.length > 1 ? list.filter((key) => key !== stat) : list;
  return list.length < MOST_KEY_STATS ? [...list, stat] : list;
}

// The stat at `from` put at `to` (both clamped to the list).
export function movedKeyStat(list: readonly StatKey[], from: number, to: number): readonly StatKey[] {
  if (from < 0 || from >= list.length) return list;
  const place = Math.max(0, Math.min(list.length - 1, to));
  if (place === from) return list;
  const rest = list.filter((_, i) => i !== from);
  return [...rest.slice(0, place), list[from], ...rest.slice(place)];
}

// A dragged row's new place: how many of the other rows have their vertical middle above the
// pointer.
export function dragPlace(otherMiddles: readonly number[], pointerY: number): number {
  return otherMiddles.filter((middle) => middle < pointerY).length;
}

export const TILE_WIDTH = 116;
export const TILE_GAP = 8;
export const MOST_TILE_COLUMNS = 12;

export function tileColumns(width: number): number {
  return Math.max(1, Math.min(MOST_TILE_COLUMNS, Math.floor((width + TILE_GAP) / TILE_WIDTH)));
}

export interface TileGrid {
  // Tiles in each row, in order.
  rows: number[];
  // Columns of the grid: a row of k tiles gives each tile `columns / k` of them.
  columns: number;
}

// n tiles in ⌈n / min(columns, n)⌉ rows: with q = ⌊n / r⌋ and e = n mod r, the first e rows
// hold q + 1 tiles and the rest q, on a grid of q columns, or q × (q + 1) when e is not 0.
export function tileGrid(n: number, fit: number): TileGrid {
  if (n <= 0) return { rows: [], columns: 1 };
  const r = Math.ceil(n / Math.min(Math.max(1, fit), n));
  const q = Math.floor(n / r);
  const e = n % r;
  const rows = Array.from({ length: r }, (_, i) => (i < e ? q + 1 : q));
  return { rows, columns: e === 0 ? q : q * (q + 1) };
}

export interface TileTone {
  tone: Tone;
  // Few chances: neutral and faded.
  faint: boolean;
}

export function tileTone(def: StatDef, pair: Pair, bands: Bands): TileTone {
  if (settledOf(def, pair) === 'low') return { tone: 'neutral', faint: true };
  return { tone: statTone(def, pair, bands), faint: false };
}
