// The table layouts: where seats, name plates, bets, the felt, the board and the client's own
// controls lie on each look's picture, measured where possible and generated otherwise.
import { clamp, length } from './numbers';
import type { Rect, Size, TableLayout, TableLook, TablePoint } from './types';

type Box = readonly [number, number, number, number]; // left, top, right, bottom

function boxRect([left, top, right, bottom]: Box, width: number, height: number): Rect {
  return { left: left / width, top: top / height, width: (right - left) / width, height: (bottom - top) / height };
}

// The measured Winamax picture (1015 x 755): each seat's plate point and bet point.
const WINAMAX_W = 1015;
const WINAMAX_H = 755;
const WINAMAX_SEATS: Record<number, readonly (readonly [number, number, number, number])[]> = {
  3: [
    [861, 172, 746, 223],
    [508, 571, 508, 453],
    [156, 172, 271, 223],
  ],
  5: [
    [741, 116, 661, 208],
    [886, 449, 756, 409],
    [508, 571, 508, 453],
    [130, 449, 260, 409],
    [275, 116, 355, 208],
  ],
  6: [
    [860, 173, 746, 223],
    [860, 514, 721, 438],
    [508, 571, 508, 453],
    [156, 514, 295, 438],
    [156, 173, 270, 223],
    [508, 116, 508, 208],
  ],
  8: [
    [800, 116, 695, 208],
    [902, 344, 778, 328],
    [800, 571, 695, 453],
    [508, 571, 508, 453],
    [215, 571, 320, 453],
    [113, 344, 238, 328],
    [215, 116, 320, 208],
    [508, 116, 508, 208],
  ],
  9: [
    [638, 116, 596, 208],
    [860, 173, 746, 223],
    [898, 403, 774, 378],
    [767, 571, 685, 453],
    [508, 571, 508, 453],
    [248, 571, 330, 453],
    [118, 403, 242, 378],
    [156, 173, 270, 223],
    [378, 116, 420, 208],
  ],
};
const WINAMAX_FELT: Box = [140, 150, 880, 525];
const WINAMAX_BOARD: Box = [295, 245, 720, 425];
const WINAMAX_CONTROLS: Box[] = [
  [0, 0, 1015, 20],
  [880, 20, 1015, 58],
  [0, 622, 100, 642],
  [0, 676, 132, 755],
  [203, 641, 815, 755],
  [858, 676, 1015, 755],
];

// The measured PokerStars 6-seat picture (953 x 657); the generic layouts share its felt,
// board and controls.
const STARS_W = 953;
const STARS_H = 657;
const STARS_PLATES: Box[] = [
  [709, 124, 904, 182],
  [740, 329, 933, 387],
  [378, 450, 573, 507],
  [20, 329, 213, 387],
  [49, 124, 244, 182],
  [381, 61, 574, 119],
];
const STARS_BETS: Box[] = [
  [572, 168, 712, 200],
  [572, 322, 740, 358],
  [400, 360, 572, 394],
  [214, 322, 382, 358],
  [224, 184, 382, 216],
  [410, 120, 582, 156],
];
const STARS_FELT: Box = [164, 141, 786, 419];
const STARS_BOARD: Box = [314, 190, 640, 345];
const STARS_CONTROLS: Box[] = [
  [0, 0, 244, 32],
  [0, 45, 115, 66],
  [0, 62, 45, 96],
  [0, 436, 250, 524],
  [0, 524, 446, 657],
  [478, 519, 953, 657],
];
// A seat covers its plate and the hole cards above it.
const CARDS_ABOVE = 43;
const BELOW_PLATE = 4;
const STARS_HERO_SEAT = 2;
const STARS_HERO_EXTRA_WIDTH = 36;
const PLATE_W = 194;
const PLATE_H = 58;
// Generic seats keep half a plate plus 8 pixels from either side of the picture.
const EDGE_X = 105 / STARS_W;

// The generic ring of seat points for 2 .. 10 seats, clockwise from the hero's bottom centre.
const RING_AFTER_HERO: Record<number, readonly (readonly [number, number])[]> = {
  2: [[0.5, 0]],
  3: [
    [0.03, 0.19],
    [0.97, 0.19],
  ],
  4: [
    [0, 0.42],
    [0.5, 0],
    [1, 0.42],
  ],
  5: [
    [0, 0.51],
    [0.32, 0],
    [0.68, 0],
    [1, 0.51],
  ],
  6: [
    [0.03, 0.7],
    [0.03, 0.2],
    [0.5, 0],
    [0.97, 0.2],
    [0.97, 0.7],
  ],
  7: [
    [0.15, 0.79],
    [0, 0.42],
    [0.22, 0.09],
    [0.78, 0.09],
    [1, 0.42],
    [0.85, 0.79],
  ],
  8: [
    [0.15, 0.8],
    [0, 0.45],
    [0.15, 0.09],
    [0.5, 0],
    [0.85, 0.09],
    [1, 0.45],
    [0.85, 0.8],
  ],
  9: [
    [0.15, 0.87],
    [0, 0.52],
    [0.07, 0.18],
    [0.31, 0],
    [0.69, 0],
    [0.93, 0.18],
    [1, 0.52],
    [0.85, 0.87],
  ],
  10: [
    [0.16, 0.9],
    [0.02, 0.66],
    [0.02, 0.36],
    [0.14, 0.08],
    [0.5, 0],
    [0.86, 0.08],
    [0.98, 0.36],
    [0.98, 0.66],
    [0.84, 0.9],
  ],
};

// The generic seat points, hero first; null for a size without a ring.
export function seatRing(size: number): TablePoint[] | null {
  const after = RING_AFTER_HERO[size];
  if (!Number.isInteger(size) || !after) return null;
  return [{ x: 0.5, y: 1 }, ...after.map(([x, y]) => ({ x, y }))];
}

// Clients seat at most ten players; larger sizes (broken table states) still get a generic
// ellipse up to this bound, so every seat the page shows has a place. A size that is not a
// whole number from 1 to the bound gives a table without seats.
const MAX_SEATS = 24;

// The number of seats a layout of this table size has.
export function tableSeatCount(size: number): number {
  return Number.isInteger(size) && size > 0 && size <= MAX_SEATS ? size : 0;
}

function winamaxLayout(size: number): TableLayout | null {
  const seats = WINAMAX_SEATS[size];
  if (!seats) return null;
  let hero = -1;
  seats.forEach(([x, y], index) => {
    if (x === 508 && (hero < 0 || y > seats[hero][1])) hero = index;
  });
  const box = (b: Box) => boxRect(b, WINAMAX_W, WINAMAX_H);
  return {
    measured: true,
    seats: seats.map(([x, y], index) => (index === hero ? box([x - 127, y - 78, x + 73, y + 72]) : box([x - 95, y - 78, x + 73, y + 46]))),
    plates: seats.map(([x, y]) => ({ x: x / WINAMAX_W, y: (y + 16) / WINAMAX_H })),
    bets: seats.map(([, , bx, by]) => box([bx - 50, by - 40, bx + 50, by + 40])),
    felt: box(WINAMAX_FELT),
    board: box(WINAMAX_BOARD),
    controls: WINAMAX_CONTROLS.map(box),
  };
}

const starsBox = (b: Box) => boxRect(b, STARS_W, STARS_H);

function seatOfPlate([left, top, right, bottom]: Box, extraWidth: number): Rect {
  return starsBox([left, top - CARDS_ABOVE, right + extraWidth, bottom + BELOW_PLATE]);
}

function starsSixLayout(): TableLayout {
  return {
    measured: true,
    seats: STARS_PLATES.map((plate, index) => seatOfPlate(plate, index === STARS_HERO_SEAT ? STARS_HERO_EXTRA_WIDTH : 0)),
    plates: STARS_PLATES.map(([l, t, r, b]) => ({ x: (l + r) / 2 / STARS_W, y: (t + b) / 2 / STARS_H })),
    bets: STARS_BETS.map(starsBox),
    felt: starsBox(STARS_FELT),
    board: starsBox(STARS_BOARD),
    controls: STARS_CONTROLS.map(starsBox),
  };
}

// The clockwise angle of a point around a centre from straight up, in (0, 2π]: straight up
// counts as a full turn, so it comes last.
function clockwiseAngle(point: TablePoint, centre: TablePoint): number {
  const angle = Math.atan2(point.x - centre.x, centre.y - point.y);
  return angle > 0 ? angle : angle + 2 * Math.PI;
}

function genericPoints(size: number, felt: Rect, centre: TablePoint): TablePoint[] {
  const ring = seatRing(size);
  if (!ring) {
    return Array.from({ length: size }, (_, index) => {
      const angle = (2 * Math.PI * (index + 1)) / size;
      return { x: centre.x + 0.385 * Math.sin(angle), y: centre.y - 0.296 * Math.cos(angle) };
    });
  }
  const points = ring.map((p) => ({
    x: clamp(felt.left + felt.width * (0.5 + (p.x - 0.5) * 1.25), EDGE_X, 1 - EDGE_X),
    y: felt.top + felt.height * (0.5 + (p.y - 0.5) * 1.4),
  }));
  return points
    .map((point) => ({ point, angle: clockwiseAngle(point, centre) }))
    .sort((a, b) => a.angle - b.angle)
    .map(({ point }) => point);
}

function genericLayout(size: number): TableLayout {
  const felt = starsBox(STARS_FELT);
  const centre = { x: felt.left + felt.width / 2, y: felt.top + felt.height / 2 };
  const plates = genericPoints(size, felt, centre);
  const plateW = PLATE_W / STARS_W;
  const plateH = PLATE_H / STARS_H;
  return {
    measured: false,
    seats: plates.map((p) => ({
      left: p.x - plateW / 2,
      top: p.y - plateH / 2 - CARDS_ABOVE / STARS_H,
      width: plateW,
      height: plateH + (CARDS_ABOVE + BELOW_PLATE) / STARS_H,
    })),
    plates,
    bets: plates.map((p) => ({
      left: p.x + (centre.x - p.x) * 0.4 - 0.085,
      top: p.y + (centre.y - p.y) * 0.4 - 0.026,
      width: 0.17,
      height: 0.052,
    })),
    felt,
    board: starsBox(STARS_BOARD),
    controls: STARS_CONTROLS.map(starsBox),
  };
}

// Layouts are pure data: built once per look and size and shared (never handed out mutable).
const layoutCache = new Map<string, TableLayout>();

function fractionLayout(size: number, look: TableLook): TableLayout {
  const seats = tableSeatCount(size);
  const key = `${look}:${seats}`;
  const cached = layoutCache.get(key);
  if (cached) return cached;
  const layout = (look === 'winamax' ? winamaxLayout(seats) : null) ?? (seats === 6 ? starsSixLayout() : genericLayout(seats));
  layoutCache.set(key, layout);
  return layout;
}

function scaleRect(rect: Rect, { width, height }: Size): Rect {
  return { left: rect.left * width, top: rect.top * height, width: rect.width * width, height: rect.height * height };
}

function copyRect(rect: Rect): Rect {
  return { ...rect };
}

// The table layout of a size and look: in fractions of the picture, or, with a picture size,
// every rectangle in its pixels (plates stay fractions).
export function tableLayout(size: number, look: TableLook, picture?: Size): TableLayout {
  const layout = fractionLayout(size, look);
  const map = picture ? (r: Rect) => scaleRect(r, { width: length(picture.width), height: length(picture.height) }) : copyRect;
  return {
    measured: layout.measured,
    seats: layout.seats.map(map),
    plates: layout.plates.map((p) => ({ ...p })),
    bets: layout.bets.map(map),
    felt: map(layout.felt),
    board: map(layout.board),
    controls: layout.controls.map(map),
  };
}

export function seatPlates(size: number, look: TableLook): TablePoint[] {
  return fractionLayout(size, look).plates.map((p) => ({ ...p }));
}

// The screen seat whose plate is lowest on the picture; level plates (within 1e-9) go to the
// one nearer the middle, then to the earlier seat. 0 for a table without seats.
export function lowestPlateSeat(size: number, look: TableLook): number {
  const plates = fractionLayout(size, look).plates;
  let best = 0;
  for (let index = 1; index < plates.length; index++) {
    const plate = plates[index];
    const lowest = plates[best];
    if (plate.y > lowest.y + 1e-9) best = index;
    else if (Math.abs(plate.y - lowest.y) <= 1e-9 && Math.abs(plate.x - 0.5) < Math.abs(lowest.x - 0.5)) best = index;
  }
  return best;
}

// "Heads-up" for two seats, else the size and "-max"; a poker term, not translated.
export function tableSizeLabel(size: number): string {
  return size === 2 ? 'Heads-up' : `${size}-max`;
}
