// Small number helpers that turn any bad input (NaN, infinities) into a finite value.

export function finiteOr(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

// Clamps into lo .. hi; NaN gives lo. When hi < lo the result is lo.
export function clamp(value: number, lo: number, hi: number): number {
  if (!(value > lo)) return lo;
  return value < hi ? value : Math.max(lo, hi);
}

// A length: finite and not negative, else 0.
export function length(value: unknown): number {
  return Math.max(0, finiteOr(value, 0));
}
