// Placing a widget into an existing layout without disturbing it: beside the first row with at
// least 6 free columns; else at the right, below the first place that reaches past column 16
// (the rows after it moving down); else on a new last row.
import type { WidgetId } from '../catalogue';
import { COLUMNS } from './defaults';
import type { WidgetPlace } from './types';

const ENOUGH_FREE = 6;
const PLACED_WIDTH = 8;
const RIGHT_COLUMN = 16;

const byRowThenColumn = (a: WidgetPlace, b: WidgetPlace) => a.y - b.y || a.x - b.x;

export function placedAutomatically(places: readonly WidgetPlace[], widget: WidgetId): WidgetPlace[] {
  const rows = [...new Set(places.map((place) => place.y))].sort((a, b) => a - b);
  for (const row of rows) {
    const edge = Math.max(...places.filter((place) => place.y === row).map((place) => place.x + place.w));
    if (COLUMNS - edge >= ENOUGH_FREE) return [...places, { widget, x: edge, y: row, w: Math.min(COLUMNS - edge, PLACED_WIDTH) }];
  }
  const under = [...places].sort(byRowThenColumn).find((place) => place.x + place.w > RIGHT_COLUMN && place.w < COLUMNS);
  if (!under) return [...places, { widget, x: RIGHT_COLUMN, y: nextRow(places), w: PLACED_WIDTH }];
  const row = under.y + 1;
  const moved = places.map((place) => (place.y >= row ? { ...place, y: place.y + 1 } : place));
  return [...moved, { widget, x: RIGHT_COLUMN, y: row, w: PLACED_WIDTH }];
}

// One more than the largest row; 0 for no place.
export function nextRow(places: readonly WidgetPlace[]): number {
  return places.length === 0 ? 0 : Math.max(...places.map((place) => place.y)) + 1;
}
