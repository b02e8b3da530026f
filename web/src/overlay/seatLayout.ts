// The around-the-seat format over a table: where each panel's three windows go (below the seat
// plate, or beside it when stacked below they would reach the client's controls), and when the
// whole HUD steps from the wide layout to the narrow and then the bare one because a window
// leaves the picture, covers a control or comes too near a window of another panel. Rectangles
// are picture pixels unless said otherwise.
import { growRect, plateSize, rectsOverlap } from '../hud/geometry';
import type { Rect, Size, TablePoint } from '../hud/geometry';

export type SeatStep = 'wide' | 'narrow' | 'bare';
export const SEAT_STEPS: readonly SeatStep[] = ['wide', 'narrow', 'bare'];

export type SeatWindowName = 'top' | 'bottom' | 'side';
export const SEAT_WINDOW_NAMES: readonly SeatWindowName[] = ['top', 'bottom', 'side'];

// Between two windows of a panel, and how near windows of two panels may come.
const WINDOW_GAP = 3;
const NEAREST = 2;
const INSIDE_TOLERANCE = 1e-6;

// What one panel's drawing measured, unscaled and from the panel's top-left corner, and the
// layout it was drawn in.
export interface SeatWindowsMeasure {
  gap: Rect;
  windows: Record<SeatWindowName, Rect>;
  step: SeatStep;
  beside: boolean;
}

// The seat plate's box around its point.
export function plateRect(plate: TablePoint, picture: Size): Rect {
  const size = plateSize(picture);
  return { left: plate.x * picture.width - size.width / 2, top: plate.y * picture.height - size.height / 2, ...size };
}

// Whether the windows go beside the plate: stacked under it (each window's height and the gap
// between them, times the scale; the side window only in the narrow layouts, where it stands in
// the column) they would reach the first control below the plate in its column, or the bottom
// of the picture when there is none.
export function seatBeside(
  plate: Rect,
  heights: Record<SeatWindowName, number>,
  step: SeatStep,
  scale: number,
  controls: readonly Rect[],
  picture: Size,
): boolean {
  const stackedWindows: SeatWindowName[] = step === 'wide' ? ['top', 'bottom'] : ['top', 'bottom', 'side'];
  const stacked = stackedWindows.reduce((sum, name) => sum + heights[name] + WINDOW_GAP, 0) * scale;
  const plateBottom = plate.top + plate.height;
  let limit = picture.height;
  for (const c of controls) {
    const inColumn = c.left < plate.left + plate.width && plate.left < c.left + c.width;
    if (inColumn && c.top + c.height > plateBottom) limit = Math.min(limit, c.top);
  }
  return plateBottom + stacked > limit;
}

// A panel's windows on the picture, from its rectangle and its measure.
export function windowRects(panel: Rect, measure: SeatWindowsMeasure, scale: number): Rect[] {
  return SEAT_WINDOW_NAMES.map((name) => {
    const w = measure.windows[name];
    return { left: panel.left + w.left * scale, top: panel.top + w.top * scale, width: w.width * scale, height: w.height * scale };
  });
}

function inside(rect: Rect, picture: Size): boolean {
  const t = INSIDE_TOLERANCE;
  return rect.left >= -t && rect.top >= -t && rect.left + rect.width <= picture.width + t && rect.top + rect.height <= picture.height + t;
}

// Whether the layout fails at a table: the windows of each panel taking part (those without a
// kept place), one list per panel.
export function seatLayoutFails(panels: readonly (readonly Rect[])[], controls: readonly Rect[], picture: Size): boolean {
  return panels.some((windows, i) =>
    windows.some(
      (w) =>
        !inside(w, picture) ||
        controls.some((c) => rectsOverlap(w, c)) ||
        panels.some((other, j) => j !== i && other.some((o) => rectsOverlap(growRect(w, NEAREST), o))),
    ),
  );
}

// The next layout after a failing one: wide, then narrow, then bare, which stays.
export function nextSeatStep(step: SeatStep): SeatStep {
  return SEAT_STEPS[Math.min(SEAT_STEPS.indexOf(step) + 1, SEAT_STEPS.length - 1)];
}
