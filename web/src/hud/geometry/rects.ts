// Conversions between table points and pixel rectangles, the table bar's place, and the
// overlap test every placement uses.
import { clamp, finiteOr, length } from './numbers';
import type { Rect, Size, TablePoint } from './types';

// Strict intersection: rectangles that only touch do not overlap.
export function rectsOverlap(a: Rect, b: Rect): boolean {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

export function growRect(rect: Rect, by: number): Rect {
  return { left: rect.left - by, top: rect.top - by, width: rect.width + 2 * by, height: rect.height + 2 * by };
}

// Whether a stored value is a point on the table: numbers x and y each within 0 .. 1.
export function isTablePoint(value: unknown): value is TablePoint {
  if (typeof value !== 'object' || value === null) return false;
  const { x, y } = value as { x?: unknown; y?: unknown };
  return typeof x === 'number' && typeof y === 'number' && x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

// A rectangle of the given size placed inside the picture: its left edge at `left`, top at `top`,
// moved back inside (to 0 when it is larger than the picture).
function heldInside(left: number, top: number, width: number, height: number, picture: Size): Rect {
  const pw = length(picture.width);
  const ph = length(picture.height);
  return { left: clamp(left, 0, pw - width), top: clamp(top, 0, ph - height), width, height };
}

// The panel rectangle, in picture pixels, of a panel of this size centred on the point (the
// middle of the picture for a missing or broken point, as a seat beyond a broken table size has).
export function rectAtPoint(point: TablePoint | undefined, size: Size, picture: Size, scale: number): Rect {
  const s = length(scale);
  const width = Math.min(length(size.width) * s, Number.MAX_VALUE);
  const height = Math.min(length(size.height) * s, Number.MAX_VALUE);
  const x = finiteOr(point?.x, 0.5) * length(picture.width);
  const y = finiteOr(point?.y, 0.5) * length(picture.height);
  return heldInside(x - width / 2, y - height / 2, width, height, picture);
}

// The centre of a rectangle as a point on the picture; the middle when the picture is empty.
export function pointOfRect(rect: Rect, picture: Size): TablePoint {
  const pw = length(picture.width);
  const ph = length(picture.height);
  if (pw === 0 || ph === 0) return { x: 0.5, y: 0.5 };
  const cx = finiteOr(rect.left, 0) + finiteOr(rect.width, 0) / 2;
  const cy = finiteOr(rect.top, 0) + finiteOr(rect.height, 0) / 2;
  return { x: clamp(cx / pw, 0, 1), y: clamp(cy / ph, 0, 1) };
}

const BAR_DEFAULT: TablePoint = { x: 0.5, y: 0 };

// The table bar's rectangle: the point gives its top centre (the top centre of the picture
// when there is none).
export function barRect(point: TablePoint | null | undefined, size: Size, picture: Size): Rect {
  const at = point ?? BAR_DEFAULT;
  const width = length(size.width);
  const height = length(size.height);
  const x = finiteOr(at.x, BAR_DEFAULT.x) * length(picture.width);
  const y = finiteOr(at.y, BAR_DEFAULT.y) * length(picture.height);
  return heldInside(x - width / 2, y, width, height, picture);
}

const BAR_SPOTS = [0.5, 0.6, 0.4, 0.7, 0.3, 0.8, 0.2, 0.9, 0.1];

// The bar's default point: along the top edge, the first spot clear of every panel.
export function barHome(panels: readonly Rect[], size: Size, picture: Size): TablePoint {
  for (const x of BAR_SPOTS) {
    const bar = barRect({ x, y: 0 }, size, picture);
    if (!panels.some((panel) => rectsOverlap(bar, panel))) return { x, y: 0 };
  }
  return { ...BAR_DEFAULT };
}

// The centre of an around-the-seat panel that puts its gap cell (centre given in the panel's own
// unscaled pixels) over the seat's plate.
export function seatGapPlace(plate: TablePoint, layout: Size, gapCentre: TablePoint, picture: Size, scale: number): TablePoint {
  const pw = length(picture.width);
  const ph = length(picture.height);
  const px = finiteOr(plate.x, 0.5);
  const py = finiteOr(plate.y, 0.5);
  if (pw === 0 || ph === 0) return { x: clamp(px, 0, 1), y: clamp(py, 0, 1) };
  const s = length(scale);
  const x = px + ((length(layout.width) / 2 - finiteOr(gapCentre.x, 0)) * s) / pw;
  const y = py + ((length(layout.height) / 2 - finiteOr(gapCentre.y, 0)) * s) / ph;
  return { x: clamp(x, 0, 1), y: clamp(y, 0, 1) };
}
