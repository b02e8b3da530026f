// Where a drawn table's felt, seats and board go for any table size and shape: seats on a ring
// (an ellipse, or a stadium of two half circles joined by straight sides) around the centre,
// seat place 0 at the bottom centre and the others clockwise.
import { seatRing } from '../hud/geometry';
import type { TableShape } from './settings';

export interface Point {
  x: number;
  y: number;
}

export interface SeatPlace {
  // Where the seat is drawn: the ring point moved outward vertically.
  x: number;
  y: number;
  // The point on the ring.
  ring: Point;
  // The seat lies above the centre: its HUD goes above it.
  hudAbove: boolean;
}

export interface TableGeometry {
  shape: TableShape;
  width: number;
  height: number;
  centre: Point;
  felt: { left: number; top: number; width: number; height: number };
  ring: { width: number; height: number };
  board: Point;
  seats: SeatPlace[];
}

export const MAX_EXTRA_WIDTH = 220;
const BASE_WIDTH = 900;
const BASE_HEIGHT_HUD = 710;
const BASE_HEIGHT = 561;
const TOP = 14;
const BOTTOM = 28;
const FELT = { width: 890, height: 505 };
const RING = { width: 872, height: 487 };

// Where a ray from the centre in direction (dx, dy) meets the ring of half sizes a, b.
function ringPoint(dx: number, dy: number, a: number, b: number, shape: TableShape): Point {
  if (dx === 0 && dy === 0) return { x: 0, y: b };
  if (shape === 'ellipse') {
    const t = 1 / Math.sqrt((dx / a) ** 2 + (dy / b) ** 2);
    return { x: dx * t, y: dy * t };
  }
  const r = Math.min(a, b);
  const straight = a - r;
  if (dy !== 0) {
    const t = r / Math.abs(dy);
    if (Math.abs(dx * t) <= straight) return { x: dx * t, y: dy * t };
  }
  // The end circle on the ray's side: |t·d − c|² = r², the far root.
  const cx = Math.sign(dx) * straight;
  const dd = dx * dx + dy * dy;
  const dc = dx * cx;
  const t = (dc + Math.sqrt(dc * dc - dd * (cx * cx - r * r))) / dd;
  return { x: dx * t, y: dy * t };
}

// The point at a share (0 .. 1) of the ring's outline, from the bottom centre clockwise.
function alongOutline(share: number, a: number, b: number, shape: TableShape): Point {
  if (shape === 'ellipse') {
    const angle = 2 * Math.PI * share;
    return { x: -a * Math.sin(angle), y: b * Math.cos(angle) };
  }
  const r = Math.min(a, b);
  const straight = 2 * (a - r);
  const arc = Math.PI * r;
  const total = 2 * straight + 2 * arc;
  let d = share * total;
  // From the bottom centre leftwards: half the bottom side, the left end, the top side, the
  // right end, the rest of the bottom side.
  const half = straight / 2;
  if (d <= half) return { x: -d, y: r };
  d -= half;
  if (d <= arc) {
    const angle = d / r;
    return { x: -(a - r) - r * Math.sin(angle), y: r * Math.cos(angle) };
  }
  d -= arc;
  if (d <= straight) return { x: -(a - r) + d, y: -r };
  d -= straight;
  if (d <= arc) {
    const angle = d / r;
    return { x: a - r + r * Math.sin(angle), y: -r * Math.cos(angle) };
  }
  d -= arc;
  return { x: a - r - d, y: r };
}

// The geometry of a table of `size` seats; `hudRoom` leaves room above and below for HUD
// panels; `extraWidth` (0 .. 220) widens the table.
export function tableGeometry(size: number, shape: TableShape, hudRoom: boolean, extraWidth = 0): TableGeometry {
  const extra = Math.min(MAX_EXTRA_WIDTH, Math.max(0, Number.isFinite(extraWidth) ? extraWidth : 0));
  const baseHeight = hudRoom ? BASE_HEIGHT_HUD : BASE_HEIGHT;
  const width = BASE_WIDTH + extra;
  const height = baseHeight + TOP + BOTTOM;
  const centre = { x: width / 2, y: TOP + baseHeight / 2 + 22 };
  const ring = { width: RING.width + extra, height: RING.height };
  const a = ring.width / 2;
  const b = ring.height / 2;
  const count = Number.isInteger(size) && size > 0 ? size : 0;
  const outline = seatRing(count);
  const seats = Array.from({ length: count }, (_, place) => {
    const onRing = outline
      ? ringPoint((outline[place].x - 0.5) * ring.width, (outline[place].y - 0.5) * ring.height, a, b, shape)
      : alongOutline(place / count, a, b, shape);
    const height = onRing.y / b;
    const shift = height > 0 ? height * 28 : height * 14;
    return {
      x: centre.x + onRing.x,
      y: centre.y + onRing.y + shift,
      ring: { x: centre.x + onRing.x, y: centre.y + onRing.y },
      hudAbove: onRing.y < -1e-9,
    };
  });
  return {
    shape,
    width,
    height,
    centre,
    felt: {
      left: centre.x - (FELT.width + extra) / 2,
      top: centre.y - FELT.height / 2,
      width: FELT.width + extra,
      height: FELT.height,
    },
    ring,
    board: { x: centre.x, y: centre.y - 20 },
    seats,
  };
}

// The unit tangent of the ring at a point of it (relative to the centre), pointing clockwise.
function clockwiseTangent(point: Point, a: number, b: number, shape: TableShape): Point {
  let normal: Point;
  if (shape === 'ellipse') normal = { x: point.x / (a * a), y: point.y / (b * b) };
  else {
    const straight = a - Math.min(a, b);
    normal =
      Math.abs(point.x) <= straight ? { x: 0, y: Math.sign(point.y) || 1 } : { x: point.x - Math.sign(point.x) * straight, y: point.y };
  }
  const length = Math.hypot(normal.x, normal.y) || 1;
  return { x: -normal.y / length, y: normal.x / length };
}

// A point inside the rail beside a seat: the point `along` the ring clockwise from the seat's
// ring point (walked in short steps, each put back onto the ring), moved `inside` toward the
// centre.
export function besideSeat(geometry: TableGeometry, place: number, inside: number, along: number): Point {
  const seat = geometry.seats[place];
  if (!seat) return { ...geometry.centre };
  const a = geometry.ring.width / 2;
  const b = geometry.ring.height / 2;
  let point = { x: seat.ring.x - geometry.centre.x, y: seat.ring.y - geometry.centre.y };
  const steps = 12;
  for (let i = 0; i < steps; i++) {
    const tangent = clockwiseTangent(point, a, b, geometry.shape);
    point = ringPoint(point.x + (tangent.x * along) / steps, point.y + (tangent.y * along) / steps, a, b, geometry.shape);
  }
  const length = Math.hypot(point.x, point.y) || 1;
  const toCentre = Math.min(inside, length);
  return { x: geometry.centre.x + point.x * (1 - toCentre / length), y: geometry.centre.y + point.y * (1 - toCentre / length) };
}

// A point inside the rail for a seat: its ring point moved toward the centre by `distance`.
export function insideRail(geometry: TableGeometry, place: number, distance: number): Point {
  const seat = geometry.seats[place];
  if (!seat) return { ...geometry.centre };
  const dx = geometry.centre.x - seat.ring.x;
  const dy = geometry.centre.y - seat.ring.y;
  const length = Math.hypot(dx, dy) || 1;
  return { x: seat.ring.x + (dx / length) * distance, y: seat.ring.y + (dy / length) * distance };
}
