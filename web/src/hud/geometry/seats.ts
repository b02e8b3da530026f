// Which screen seat a hand-history seat is shown on.

// The screen seat (0 .. size-1) of a seat numbered from 1. With both the hero's seat and the
// screen seat chosen for the hero known, the table turns so the hero lands there and everybody
// keeps their order around it; otherwise seat n shows on screen seat n - 1.
export function screenSeatOf(seat: number, size: number, heroSeat: number | null, heroScreenSeat: number | null): number {
  if (!Number.isInteger(size) || size <= 0 || !Number.isFinite(seat)) return 0;
  const known = (v: number | null): v is number => typeof v === 'number' && Number.isFinite(v);
  const shift = known(heroSeat) && known(heroScreenSeat) ? heroScreenSeat - (heroSeat - 1) : 0;
  return Math.trunc((((seat - 1 + shift) % size) + size) % size);
}
