// Where the calculator's ten seats sit, as fractions of the table's width and height from seat
// 0 (the user's, at the bottom) clockwise: the replayer's ten-seat positions for Classic and
// Casino, and the themed designs' own.
import type { Point } from '../table';

export const TEN_SEAT_POSITIONS: readonly Point[] = [
  { x: 0.5, y: 1 },
  { x: 0.16, y: 0.9 },
  { x: 0.02, y: 0.66 },
  { x: 0.02, y: 0.36 },
  { x: 0.14, y: 0.08 },
  { x: 0.5, y: 0 },
  { x: 0.86, y: 0.08 },
  { x: 0.98, y: 0.36 },
  { x: 0.98, y: 0.66 },
  { x: 0.84, y: 0.9 },
];

export const THEMED_SEAT_POSITIONS: readonly Point[] = [
  { x: 0.5, y: 0.98 },
  { x: 0.26, y: 0.98 },
  { x: 0.03, y: 0.72 },
  { x: 0.03, y: 0.28 },
  { x: 0.26, y: 0.02 },
  { x: 0.5, y: 0.02 },
  { x: 0.74, y: 0.02 },
  { x: 0.97, y: 0.28 },
  { x: 0.97, y: 0.72 },
  { x: 0.74, y: 0.98 },
];

// A seat's point pushed `by` pixels away from the table's centre.
export function pushedOut(point: Point, width: number, height: number, by: number): Point {
  const dx = (point.x - 0.5) * width;
  const dy = (point.y - 0.5) * height;
  const length = Math.hypot(dx, dy) || 1;
  return { x: point.x * width + (dx / length) * by, y: point.y * height + (dy / length) * by };
}

// The seats drawn at the bottom of the table, whose labels go under their cards.
export function atBottom(point: Point): boolean {
  return point.y >= 0.85;
}
