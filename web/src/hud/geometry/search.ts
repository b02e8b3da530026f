// The search for default panel places on tables without measured ones: around each seat, try
// places that cover nothing, relaxing what must stay clear until every seat has one.
import { clamp, length } from './numbers';
import { REFERENCE_PICTURE } from './picture';
import { growRect, rectsOverlap } from './rects';
import { tableLayout } from './layouts';
import type { Rect, SearchedPlaces, Size, TableLayout, TableLook } from './types';

const GAP = 4;
const CLEARANCE = 3;
const SHIFT_STEP = 15;
const SHIFT_MAX = 150;
const MAX_TRIES = 20_000;
const INSIDE_TOLERANCE = 1e-6;

// What a candidate must keep clear of, level by level.
const LEVELS: readonly { bets: boolean; board: boolean; controls: boolean; seats: boolean }[] = [
  { seats: true, controls: true, board: true, bets: true },
  { seats: true, controls: true, board: true, bets: false },
  { seats: true, controls: true, board: false, bets: false },
  { seats: true, controls: false, board: false, bets: false },
  { seats: false, controls: false, board: false, bets: false },
];

const SHIFTS: number[] = [];
for (let step = SHIFT_STEP; step <= SHIFT_MAX; step += SHIFT_STEP) SHIFTS.push(-step, step);

// Every place tried for a panel beside one seat, in order of preference.
export function seatCandidates(seat: Rect, panel: Size, feltCentreX: number, picture: Size): Rect[] {
  const { width: w, height: h } = panel;
  const right = seat.left + seat.width;
  const bottom = seat.top + seat.height;
  const left = seat.left + seat.width / 2 < feltCentreX;
  const centredX = seat.left + seat.width / 2 - w / 2;
  const outerX = left ? seat.left : right - w;
  const innerX = left ? right - w : seat.left;
  const centredY = seat.top + seat.height / 2 - h / 2;
  const belowTop = bottom + GAP;
  const aboveTop = seat.top - GAP - h;
  const outerLeft = left ? seat.left - GAP - w : right + GAP;
  const innerLeft = left ? right + GAP : seat.left - GAP - w;
  const at = (x: number, y: number): Rect => ({ left: x, top: y, width: w, height: h });
  const all: Rect[] = [
    at(centredX, belowTop),
    at(outerX, belowTop),
    at(innerX, belowTop),
    at(centredX, aboveTop),
    at(outerX, aboveTop),
    at(innerX, aboveTop),
    at(outerLeft, centredY),
    at(outerLeft, seat.top),
    at(outerLeft, bottom - h),
    at(innerLeft, centredY),
    at(innerLeft, seat.top),
    at(innerLeft, bottom - h),
  ];
  for (const shift of SHIFTS) all.push(at(centredX + shift, belowTop));
  for (const shift of SHIFTS) all.push(at(centredX + shift, aboveTop));
  for (const shift of SHIFTS) all.push(at(outerLeft, centredY + shift));
  for (const shift of SHIFTS) all.push(at(innerLeft, centredY + shift));
  const t = INSIDE_TOLERANCE;
  return all.filter((r) => r.left >= -t && r.top >= -t && r.left + r.width <= picture.width + t && r.top + r.height <= picture.height + t);
}

// The index of each seat's candidates that stay clear of the level's obstacles.
function clearCandidates(candidates: Rect[][], layout: TableLayout, level: (typeof LEVELS)[number]): number[][] {
  const grownAvoid: Rect[] = [
    ...(level.seats ? layout.seats : []),
    ...(level.controls ? layout.controls : []),
    ...(level.bets ? layout.bets : []),
  ];
  return candidates.map((list) =>
    list.flatMap((rect, index) => {
      const grown = growRect(rect, CLEARANCE);
      if (grownAvoid.some((obstacle) => rectsOverlap(grown, obstacle))) return [];
      if (level.board && rectsOverlap(rect, layout.board)) return [];
      return [index];
    }),
  );
}

// A depth-first choice of one clear candidate per seat, no two closer than the clearance;
// null when there is none or after the tries run out.
function chooseApart(candidates: Rect[][], clear: number[][]): Rect[] | null {
  const seats = clear.length;
  if (clear.some((list) => list.length === 0)) return null;
  // Seats whose first clear place comes earliest in their own list choose first.
  const order = Array.from({ length: seats }, (_, seat) => seat).sort((a, b) => clear[a][0] - clear[b][0]);
  const chosen: Rect[] = [];
  const next = new Array<number>(seats).fill(0);
  let depth = 0;
  let tries = 0;
  while (depth < seats) {
    const seat = order[depth];
    const list = clear[seat];
    let picked = false;
    while (next[depth] < list.length) {
      if (++tries > MAX_TRIES) return null;
      const rect = candidates[seat][list[next[depth]++]];
      const grown = growRect(rect, CLEARANCE);
      if (!chosen.some((other) => rectsOverlap(grown, other))) {
        chosen.push(rect);
        picked = true;
        break;
      }
    }
    if (picked) {
      depth++;
      if (depth < seats) next[depth] = 0;
      continue;
    }
    if (depth === 0) return null;
    depth--;
    chosen.pop();
  }
  const bySeat = new Array<Rect>(seats);
  order.forEach((seat, index) => (bySeat[seat] = chosen[index]));
  return bySeat;
}

// The searched places of a look, size and panel size (pixels at the reference picture), as
// panel centres in fractions of the picture, with the level that gave them.
export function searchPlacesUncached(size: number, panel: Size, look: TableLook): SearchedPlaces {
  const picture = REFERENCE_PICTURE[look];
  const layout = tableLayout(size, look, picture);
  const panelSize = { width: length(panel.width), height: length(panel.height) };
  const feltCentreX = layout.felt.left + layout.felt.width / 2;
  const candidates = layout.seats.map((seat) => seatCandidates(seat, panelSize, feltCentreX, picture));
  const toPoint = (r: Rect) => ({
    x: clamp((r.left + r.width / 2) / picture.width, 0, 1),
    y: clamp((r.top + r.height / 2) / picture.height, 0, 1),
  });
  for (let level = 0; level < LEVELS.length; level++) {
    const chosen = chooseApart(candidates, clearCandidates(candidates, layout, LEVELS[level]));
    if (chosen) return { places: chosen.map(toPoint), level: level + 1 };
  }
  const below = layout.seats.map((seat) => ({
    left: seat.left + seat.width / 2 - panelSize.width / 2,
    top: seat.top + seat.height + GAP,
    width: panelSize.width,
    height: panelSize.height,
  }));
  return { places: below.map(toPoint), level: null };
}
