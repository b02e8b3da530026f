// The places after a drag, rebuilt from the grid's items and the items as drawn before it: a
// widget the grid neither widened nor moved sideways keeps its stored columns, so that widths
// drawn wider for a narrow window are not saved; its row is the grid's, its stored height kept.
import { COLUMNS } from './defaults';
import type { GridItem } from './gridItems';
import type { DashboardLayout } from './types';

export interface GridBox {
  widget: string;
  x: number;
  y: number;
  w: number;
}

export function placesAfterDrag(layout: DashboardLayout, drawn: readonly GridItem[], grid: readonly GridBox[]): DashboardLayout {
  const places = layout.places.map((place) => {
    const before = drawn.find((item) => item.widget === place.widget);
    const after = grid.find((item) => item.widget === place.widget);
    if (!before || !after) return place;
    const sameWidth = after.w === before.w;
    const sameColumn = after.x === before.x;
    const x = sameWidth && sameColumn ? place.x : after.x;
    const w = sameWidth && (sameColumn || after.x + place.w <= COLUMNS) ? place.w : after.w;
    return { ...place, x, y: after.y, w };
  });
  return { ...layout, places };
}
