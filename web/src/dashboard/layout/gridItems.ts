// A widget as drawn on the grid: its columns and rows at the current width and heights, its
// limits, and the place it was drawn from.
import type { WidgetId } from '../catalogue';

export interface GridItem {
  widget: WidgetId;
  x: number;
  // Grid row after compaction (or, before it, the stored row).
  y: number;
  w: number;
  // Rows drawn: fixed, the grid neither grows nor shrinks it.
  h: number;
  minW: number;
  maxW: number;
  contentRows: number;
  maxRows: number;
  storedX: number;
  storedW: number;
}

export const overlapsColumns = (a: { x: number; w: number }, b: { x: number; w: number }) => a.x < b.x + b.w && b.x < a.x + a.w;
