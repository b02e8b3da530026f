// The net-won graph's geometry: margins, round ticks on both axes (y from the lower of 0 and
// the lowest net to the higher of 1 and the highest, x whole from 0 to the last point), the
// monotone curve through the points and the area under it, the month marks and the point
// nearest the pointer.
import { axisTicks, monthLabels, type MonthLabel } from '../../../format/dates';
import { shortMoney, type Currency } from '../../../format/money';
import { compact } from '../../../format/numbers';
import { handTicks } from '../../../stats/reports/resultsChart';
import type { GraphPoint } from './graphPoints';

export const GRAPH_MARGIN = { top: 16, right: 76, bottom: 40, left: 52 } as const;
export const GRAPH_MIN_HEIGHT = 280;
const MONTH_MARK_DISTANCE = 120;

export function graphYTicks(points: readonly Pick<GraphPoint, 'y'>[]): number[] {
  let low = 0;
  let high = 1;
  for (const { y } of points) {
    low = Math.min(low, y);
    high = Math.max(high, y);
  }
  return axisTicks(low, high);
}

// Whole ticks, at most six steps.
export function graphXTicks(last: number): number[] {
  if (last <= 6) return Array.from({ length: Math.max(1, last) + 1 }, (_, i) => i);
  return handTicks(last);
}

// Money ticks in compact notation from 1,000 on, two decimals when a tick below is not whole;
// play money as compact numbers.
export function yTickLabels(ticks: readonly number[], currency: Currency | null, locale: string): string[] {
  return ticks.map((tick) => (currency ? shortMoney(tick, locale, currency, ticks) : compact(tick, locale)));
}

// Slopes of a monotone cubic through the points: 0 at a peak, a trough or beside a flat
// segment, else the weighted harmonic mean of the two segments' slopes; the ends take their
// segment's slope.
export function monotoneSlopes(xs: readonly number[], ys: readonly number[]): number[] {
  const n = xs.length;
  if (n < 2) return xs.map(() => 0);
  const h = xs.slice(1).map((x, i) => x - xs[i]);
  const d = h.map((step, i) => (step === 0 ? 0 : (ys[i + 1] - ys[i]) / step));
  const m = new Array<number>(n);
  m[0] = d[0];
  m[n - 1] = d[n - 2];
  for (let i = 1; i < n - 1; i++) {
    if (d[i - 1] * d[i] <= 0) m[i] = 0;
    else {
      const w1 = 2 * h[i] + h[i - 1];
      const w2 = h[i] + 2 * h[i - 1];
      m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i]);
    }
  }
  return m;
}

// The curve as an SVG path, in pixels.
export function monotonePath(xs: readonly number[], ys: readonly number[]): string {
  if (!xs.length) return '';
  const m = monotoneSlopes(xs, ys);
  const f = (v: number) => v.toFixed(1);
  let path = `M${f(xs[0])} ${f(ys[0])}`;
  for (let i = 1; i < xs.length; i++) {
    const third = (xs[i] - xs[i - 1]) / 3;
    path += `C${f(xs[i - 1] + third)} ${f(ys[i - 1] + m[i - 1] * third)} ${f(xs[i] - third)} ${f(ys[i] - m[i] * third)} ${f(xs[i])} ${f(ys[i])}`;
  }
  return path;
}

// Where new months begin: the mark stands at the point before the first point of the month.
// `xOf(i)`: the pixel of point i.
export function monthMarks(points: readonly GraphPoint[], xOf: (index: number) => number, plotWidth: number, locale: string): MonthLabel[] {
  const days = points.slice(1).map((p) => p.day ?? '');
  let changes = 0;
  for (let i = 1; i < days.length; i++) if (days[i].slice(0, 7) !== days[i - 1].slice(0, 7)) changes += 1;
  if (changes === 0) return [];
  return monthLabels(days, (j) => xOf(j), plotWidth / changes, MONTH_MARK_DISTANCE, locale, false);
}

// The index of the point whose pixel is nearest `px` (`xs` ascending).
export function nearestIndex(xs: readonly number[], px: number): number {
  let best = 0;
  for (let i = 1; i < xs.length; i++) if (Math.abs(xs[i] - px) < Math.abs(xs[best] - px)) best = i;
  return best;
}
