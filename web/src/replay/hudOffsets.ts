// Where the replayer's HUD panels were moved to: per table size and per seat place (counted
// from the seat at the bottom of the table) an offset in pixels. Reading drops keys that are
// not digits and offsets that are not finite or lie more than 2,000 pixels away; a move
// stores its offset in whole pixels, or removes it when it is back at (0, 0).

export interface PanelOffset {
  left: number;
  top: number;
}

export type HudOffsets = Record<string, Record<string, PanelOffset>>;

// One panel moved (or put back, with no offset) at a table size and seat place.
export interface OffsetMove {
  size: number;
  seat: number;
  offset: PanelOffset | null;
}

export const MAX_OFFSET = 2000;

const DIGITS = /^\d+$/;

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const coordinate = (value: unknown) => typeof value === 'number' && Number.isFinite(value) && Math.abs(value) <= MAX_OFFSET;

export function readHudOffsets(value: unknown): HudOffsets {
  const offsets: HudOffsets = {};
  if (!isObject(value)) return offsets;
  for (const [size, seats] of Object.entries(value)) {
    if (!DIGITS.test(size) || !isObject(seats)) continue;
    const kept: Record<string, PanelOffset> = {};
    for (const [seat, offset] of Object.entries(seats)) {
      if (!DIGITS.test(seat) || !isObject(offset) || !coordinate(offset.left) || !coordinate(offset.top)) continue;
      kept[seat] = { left: offset.left as number, top: offset.top as number };
    }
    if (Object.keys(kept).length) offsets[size] = kept;
  }
  return offsets;
}

// The offsets kept at a table size by seat place: every place kept, as the table may lay out
// more places than its size (a seat numbered above it has a place of its own).
export function offsetsAtSize(offsets: HudOffsets, size: number): Record<number, PanelOffset> {
  const places: Record<number, PanelOffset> = {};
  for (const [place, offset] of Object.entries(offsets[String(size)] ?? {})) places[Number(place)] = offset;
  return places;
}

// The offsets with the moves applied in order; only the moved entries change.
export function applyOffsetMoves(offsets: HudOffsets, moves: readonly OffsetMove[]): HudOffsets {
  const next: HudOffsets = { ...offsets };
  for (const { size, seat, offset } of moves) {
    const sizeKey = String(size);
    const seats = { ...(next[sizeKey] ?? {}) };
    const rounded = offset ? { left: Math.round(offset.left), top: Math.round(offset.top) } : null;
    if (!rounded || (rounded.left === 0 && rounded.top === 0)) delete seats[String(seat)];
    else seats[String(seat)] = rounded;
    if (Object.keys(seats).length) next[sizeKey] = seats;
    else delete next[sizeKey];
  }
  return next;
}
