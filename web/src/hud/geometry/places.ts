// Where each seat's panel goes by default (measured places, else searched ones), the places in
// force once the user's kept positions are taken in, and settling kept panels that were dropped
// onto each other.
import { finiteOr, length } from './numbers';
import { REFERENCE_PICTURE } from './picture';
import { isTablePoint } from './rects';
import { searchPlacesUncached } from './search';
import type { Rect, SearchedPlaces, SettleEntry, Size, TableLook, TablePoint } from './types';

type Places = readonly (readonly [number, number])[];

// Measured places, as the centre of each panel's top edge by screen seat.
const FIXED_PLACES: Record<TableLook, Record<number, Places>> = {
  pokerstars: {
    2: [
      [0.506, 0.765],
      [0.506, 0.158],
    ],
    // Measured left, right, bottom; listed here in seat order (right, bottom, left) so each
    // panel sits by its own seat.
    3: [
      [0.858, 0.303],
      [0.511, 0.805],
      [0.154, 0.294],
    ],
    4: [
      [0.877, 0.434],
      [0.508, 0.768],
      [0.14, 0.418],
      [0.524, 0.169],
    ],
    5: [
      [0.705, 0.178],
      [0.883, 0.489],
      [0.52, 0.762],
      [0.125, 0.488],
      [0.366, 0.174],
    ],
    6: [
      [0.81, 0.317],
      [0.847, 0.65],
      [0.516, 0.779],
      [0.145, 0.603],
      [0.16, 0.287],
      [0.507, 0.196],
    ],
    7: [
      [0.742, 0.219],
      [0.906, 0.424],
      [0.784, 0.654],
      [0.494, 0.762],
      [0.193, 0.659],
      [0.122, 0.419],
      [0.284, 0.221],
    ],
    9: [
      [0.656, 0.164],
      [0.88, 0.267],
      [0.897, 0.477],
      [0.795, 0.693],
      [0.505, 0.761],
      [0.224, 0.695],
      [0.119, 0.481],
      [0.151, 0.271],
      [0.37, 0.169],
    ],
  },
  winamax: {
    6: [
      [0.909, 0.314],
      [0.916, 0.759],
      [0.647, 0.709],
      [0.297, 0.663],
      [0.127, 0.312],
      [0.66, 0.063],
    ],
    9: [
      [0.743, 0.072],
      [0.918, 0.309],
      [0.91, 0.61],
      [0.866, 0.761],
      [0.619, 0.725],
      [0.148, 0.798],
      [0.104, 0.62],
      [0.108, 0.31],
      [0.25, 0.065],
    ],
  },
};

// The Winamax 9-seat places were measured for compact panels of this width (in units of 16 px).
const WINAMAX_NINE_COMPACT_WIDTH = 6.847;

function fixedPlaces(size: number, look: TableLook): Places | undefined {
  const byLook = FIXED_PLACES[look];
  return byLook && Object.prototype.hasOwnProperty.call(byLook, size) ? byLook[size] : undefined;
}

export function hasFixedPanelPlaces(size: number, look: TableLook): boolean {
  return fixedPlaces(size, look) !== undefined;
}

// A width the format must take at this table (units of 16 pixels), or null.
export function fixedPanelWidth(size: number, look: TableLook, format: string): number | null {
  return look === 'winamax' && size === 9 && format === 'compact' ? WINAMAX_NINE_COMPACT_WIDTH : null;
}

// Searched places are kept per look, table size and panel size to two decimals.
const searchCache = new Map<string, SearchedPlaces>();

function panelKey(panel: Size): string {
  return `${length(panel.width).toFixed(2)}x${length(panel.height).toFixed(2)}`;
}

// The searched default places of a table without measured ones (cached).
export function searchPanelPlaces(size: number, panel: Size, look: TableLook): SearchedPlaces {
  const key = `${look}:${size}:${panelKey(panel)}`;
  const cached = searchCache.get(key);
  if (cached) return cached;
  const found = searchPlacesUncached(size, panel, look);
  const frozen: SearchedPlaces = { places: Object.freeze(found.places.map((p) => Object.freeze({ ...p }))), level: found.level };
  searchCache.set(key, Object.freeze(frozen));
  return frozen;
}

// Empties the place cache; for measuring a cold search.
export function clearPanelPlaceCache(): void {
  searchCache.clear();
}

// The default centre of each screen seat's panel for a panel of this size (pixels at the
// look's reference picture).
export function defaultPanelPlaces(size: number, panel: Size, look: TableLook): TablePoint[] {
  const fixed = fixedPlaces(size, look);
  if (fixed) {
    const down = length(panel.height) / REFERENCE_PICTURE[look].height / 2;
    return fixed.map(([x, y]) => ({ x, y: y + down }));
  }
  return searchPanelPlaces(size, panel, look).places.map((p) => ({ ...p }));
}

export type KeptPositions = Readonly<Record<number, unknown>> | ReadonlyMap<number, unknown>;

function keptOf(kept: KeptPositions | null | undefined, seat: number): unknown {
  if (!kept) return undefined;
  if (kept instanceof Map) return kept.get(seat);
  return Object.prototype.hasOwnProperty.call(kept, seat) ? (kept as Record<number, unknown>)[seat] : undefined;
}

// The places in force: each screen seat's kept position when it is a valid point, else its default.
export function panelPlaces(size: number, panel: Size, kept: KeptPositions | null | undefined, look: TableLook): TablePoint[] {
  return defaultPanelPlaces(size, panel, look).map((place, seat) => {
    const point = keptOf(kept, seat);
    return isTablePoint(point) ? { x: point.x, y: point.y } : place;
  });
}

function overlapShare(a: Rect, b: Rect): number {
  const width = Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left);
  const height = Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top);
  const smaller = Math.min(a.width * a.height, b.width * b.height);
  if (!(smaller > 0)) return width >= 0 && height >= 0 ? 1 : 0;
  return width > 0 && height > 0 ? (width * height) / smaller : 0;
}

// Kept panels that cover at least half of another panel give way: the kept one goes back to
// its standard place (of two kept ones, the one farther from its own plate, the first on a
// tie). Gives the final point of each entry's seat.
export function settleKeptPanels(
  entries: readonly SettleEntry[],
  rectOf: (point: TablePoint, seat: number) => Rect,
  picture: Size,
): Map<number, TablePoint> {
  const state = entries.map((entry) => ({ ...entry }));
  const pw = length(picture.width);
  const ph = length(picture.height);
  // Missing points (seats beyond a broken table size) count as the picture's corner.
  const distance = (e: SettleEntry) =>
    Math.hypot((finiteOr(e.point?.x, 0) - finiteOr(e.plate?.x, 0)) * pw, (finiteOr(e.point?.y, 0) - finiteOr(e.plate?.y, 0)) * ph);
  for (let pass = 0; pass < state.length; pass++) {
    const rects = state.map((e) => rectOf(e.point, e.seat));
    let pair: [number, number] | null = null;
    for (let i = 0; i < state.length && !pair; i++) {
      for (let j = i + 1; j < state.length; j++) {
        if ((state[i].kept || state[j].kept) && overlapShare(rects[i], rects[j]) >= 0.5) {
          pair = [i, j];
          break;
        }
      }
    }
    if (!pair) break;
    const [i, j] = pair;
    const back = state[i].kept && state[j].kept ? (distance(state[j]) > distance(state[i]) ? j : i) : state[i].kept ? i : j;
    state[back] = { ...state[back], point: state[back].standard, kept: false };
  }
  return new Map(state.map((e) => [e.seat, e.point]));
}
