// The scale of a stat bar: 0 to the statistic's maximum (100 for a percent, 6 for a ratio), or,
// zoomed, the part of it around the usual range and the value; and where the value, the band
// and the labels under the bar stand on it, as fractions of its width.
import type { Bands, StatDef } from '../hud/stats';

export interface BarScale {
  min: number;
  max: number;
}

export function scaleTop(def: StatDef): number {
  return def.format === 'percent' ? 100 : 6;
}

// Zoomed (and while no client is open): with w the range's width, the points low − 1.5w,
// high + 1.5w and the value ± 0.4w, widened to whole steps (1 for a percent, 0.1 for a ratio)
// and held inside 0 .. the maximum.
export function barScale(def: StatDef, value: number | null, bands: Bands, zoom: boolean, clientOpen: boolean): BarScale {
  const top = scaleTop(def);
  if (!zoom || clientOpen) return { min: 0, max: top };
  const [low, high] = bands;
  const w = high - low;
  const points = [low - 1.5 * w, high + 1.5 * w];
  if (value !== null && !Number.isNaN(value)) points.push(value - 0.4 * w, value + 0.4 * w);
  const step = def.format === 'percent' ? 1 : 0.1;
  const down = Math.floor(Math.min(...points) / step + 1e-9) * step;
  const up = Math.ceil(Math.max(...points) / step - 1e-9) * step;
  const min = Math.max(0, Number(down.toFixed(1)));
  const max = Math.min(top, Number(up.toFixed(1)));
  return max > min ? { min, max } : { min: 0, max: top };
}

export function fractionOn(scale: BarScale, value: number): number {
  const clamped = Math.min(scale.max, Math.max(scale.min, value));
  return (clamped - scale.min) / (scale.max - scale.min);
}

export interface BarLabels {
  // The scale's two ends are written when a client is open or the range's label leaves room.
  lowEnd: boolean;
  highEnd: boolean;
  // Where the range's label is centred (none while a client is open).
  rangeAt: number | null;
}

export function barLabels(scale: BarScale, bands: Bands, clientOpen: boolean): BarLabels {
  if (clientOpen) return { lowEnd: true, highEnd: true, rangeAt: null };
  const centre = (fractionOn(scale, bands[0]) + fractionOn(scale, bands[1])) / 2;
  return { lowEnd: centre > 0.16, highEnd: centre < 0.84, rangeAt: Math.min(0.92, Math.max(0.08, centre)) };
}
