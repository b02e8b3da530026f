// Resizing by a widget's edges: the right or left edge moves to the column boundary nearest the
// pointer, the bottom edge to the nearest row, each clamped to the widget's limits; past a
// limit by more than 6 px the limit is named and a glow grows with the distance.
import { COLUMNS } from './defaults';
import { GAP_PX, ROW_STEP_PX } from './geometry';
import type { GridItem } from './gridItems';

export type Limit = 'maxWidth' | 'minWidth' | 'maxHeight' | 'minHeight';

export interface Beyond {
  limit: Limit;
  // px past the edge
  distance: number;
}

const NOTICED_PX = 6;
const HALF_GAP = GAP_PX / 2;

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

// A limit reached: the size is at it and the pointer more than 6 px past the edge.
function beyond(size: number, low: number, high: number, past: number, [over, under]: [Limit, Limit]): Beyond | null {
  if (size >= high && past > NOTICED_PX) return { limit: over, distance: past };
  if (size <= low && -past > NOTICED_PX) return { limit: under, distance: -past };
  return null;
}

export interface SideResize {
  x: number;
  w: number;
  beyond: Beyond | null;
}

// `pointerX`: px from the grid's left edge; `step`: a column and its gap.
export function rightEdgeMoved(item: GridItem, pointerX: number, step: number): SideResize {
  const wanted = Math.round((pointerX + HALF_GAP) / step) - item.x;
  const high = Math.min(item.maxW, COLUMNS - item.x);
  const w = clamp(wanted, item.minW, high);
  const past = pointerX - ((item.x + w) * step - HALF_GAP);
  return { x: item.x, w, beyond: beyond(w, item.minW, high, past, ['maxWidth', 'minWidth']) };
}

export function leftEdgeMoved(item: GridItem, pointerX: number, step: number): SideResize {
  const right = item.x + item.w;
  const wanted = right - Math.round((pointerX + HALF_GAP) / step);
  const high = Math.min(item.maxW, right);
  const w = clamp(wanted, item.minW, high);
  const past = (right - w) * step - HALF_GAP - pointerX;
  return { x: right - w, w, beyond: beyond(w, item.minW, high, past, ['maxWidth', 'minWidth']) };
}

export interface BottomResize {
  rows: number;
  // The height to store: only above the content rows.
  h: number | undefined;
  beyond: Beyond | null;
}

// `fromTop`: the pointer's px below the widget's top.
export function bottomEdgeMoved(item: GridItem, fromTop: number): BottomResize {
  const wanted = Math.round((fromTop + GAP_PX) / ROW_STEP_PX);
  const rows = clamp(wanted, item.contentRows, item.maxRows);
  const past = fromTop - (rows * ROW_STEP_PX - GAP_PX);
  return {
    rows,
    h: rows > item.contentRows ? rows : undefined,
    beyond: beyond(rows, item.contentRows, item.maxRows, past, ['maxHeight', 'minHeight']),
  };
}

export const sideEdgesShown = (item: GridItem) => item.minW < item.maxW;
export const bottomEdgeShown = (item: GridItem) => item.maxRows > item.contentRows;

// The glow past a limit: its size in px and how far its colour has moved from the warm tone to
// the negative one (0 to 1).
export function glowOf(distance: number): { size: number; negative: number } {
  return { size: Math.min(32, 8 + distance / 4), negative: Math.min(1, distance / 140) };
}
