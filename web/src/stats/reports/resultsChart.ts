// The results chart's rules, apart from its drawing: the points of `results_chart`, the lines
// (the all-in EV only while it is ready), hiding a line from its legend (never the last one
// shown), the axes (vertical from min(0, lowest) to max(1, highest) with round ticks,
// horizontal the hand count with at most 6 ticks), the path of each line thinned to what the
// width can show, the labels at the lines' ends kept apart, and the table of the points: the
// first point of every month, then the last hand.
import { axisTicks } from '../../format/dates';
import { dayKey } from '../../format/zones';
import { msg } from '../../i18n/msg';
import { isPlainObject } from '../../query/jsonValues';

export interface ChartPoint {
  hands: number;
  net: number;
  ev: number;
  showdown: number;
  nonShowdown: number;
  // When the hand was played, in milliseconds; none on the first point.
  at: number | null;
}

export type LineKey = 'net' | 'ev' | 'showdown' | 'nonShowdown';
export const LINE_KEYS: readonly LineKey[] = ['net', 'ev', 'showdown', 'nonShowdown'];

export const LINE_NAMES: Readonly<Record<LineKey, string>> = {
  net: msg('Result'),
  ev: msg('All-in EV'),
  showdown: msg('Showdown'),
  nonShowdown: msg('No showdown'),
};

const finite = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function readChartPoints(value: unknown): ChartPoint[] | null {
  if (!Array.isArray(value)) return null;
  return value.flatMap((item) => {
    if (!isPlainObject(item)) return [];
    const at = typeof item.at === 'string' ? Date.parse(item.at) : NaN;
    return [
      {
        hands: finite(item.hands),
        net: finite(item.net),
        ev: finite(item.ev),
        showdown: finite(item.showdown),
        nonShowdown: finite(item.nonShowdown),
        at: Number.isFinite(at) ? at : null,
      },
    ];
  });
}

export function availableLines(evReady: boolean): LineKey[] {
  return LINE_KEYS.filter((key) => key !== 'ev' || evReady);
}

// The lines shown: the available ones not hidden, and never none.
export function shownLines(available: readonly LineKey[], hidden: ReadonlySet<LineKey>): LineKey[] {
  const shown = available.filter((key) => !hidden.has(key));
  return shown.length > 0 ? shown : available.slice(0, 1);
}

// A click on a line's legend: it is hidden or shown again, but the last line shown stays.
export function toggledLine(hidden: ReadonlySet<LineKey>, line: LineKey, available: readonly LineKey[]): Set<LineKey> {
  const next = new Set(hidden);
  if (next.has(line)) {
    next.delete(line);
    return next;
  }
  if (shownLines(available, hidden).filter((key) => key !== line).length === 0) return next;
  next.add(line);
  return next;
}

export const MAX_X_TICKS = 6;

// Round ticks of the hand count, at most six.
export function handTicks(lastHand: number): number[] {
  for (let count = 5; count >= 1; count--) {
    const ticks = axisTicks(0, Math.max(1, lastHand), count);
    if (ticks.length <= MAX_X_TICKS) return ticks;
  }
  return [0, Math.max(1, lastHand)];
}

export interface ChartAxes {
  yTicks: number[];
  xTicks: number[];
  low: number;
  high: number;
  lastHand: number;
}

export function chartAxes(points: readonly ChartPoint[], lines: readonly LineKey[]): ChartAxes {
  let lowest = 0;
  let highest = 1;
  for (const point of points) {
    for (const key of lines) {
      if (point[key] < lowest) lowest = point[key];
      if (point[key] > highest) highest = point[key];
    }
  }
  const yTicks = axisTicks(lowest, highest);
  const xTicks = handTicks(points[points.length - 1]?.hands ?? 0);
  return { yTicks, xTicks, low: yTicks[0], high: yTicks[yTicks.length - 1], lastHand: xTicks[xTicks.length - 1] };
}

// A line's path through the points, thinned to the first, lowest, highest and last point of
// every pixel column, so that 10,000 hands draw as fast as a few hundred.
export function linePath(points: readonly ChartPoint[], key: LineKey, x: (hands: number) => number, y: (value: number) => number): string {
  const parts: string[] = [];
  let column = NaN;
  let bucket: [number, number][] = [];
  const flush = () => {
    if (!bucket.length) return;
    let low = bucket[0];
    let high = bucket[0];
    for (const p of bucket) {
      if (p[1] > low[1]) low = p;
      if (p[1] < high[1]) high = p;
    }
    const kept = [bucket[0], low, high, bucket[bucket.length - 1]].sort((a, b) => a[0] - b[0]);
    let previous: [number, number] | null = null;
    for (const p of kept) {
      if (p !== previous) parts.push(`${parts.length ? 'L' : 'M'}${p[0].toFixed(1)} ${p[1].toFixed(1)}`);
      previous = p;
    }
    bucket = [];
  };
  for (const point of points) {
    const px = x(point.hands);
    const at = Math.round(px);
    if (at !== column) {
      flush();
      column = at;
    }
    bucket.push([px, y(point[key])]);
  }
  flush();
  return parts.join('');
}

export const END_LABEL_GAP = 14;

// The heights of the labels at the lines' ends, moved apart to at least 14 pixels, in the order
// given.
export function endLabelPlaces(heights: readonly number[], top: number, bottom: number): number[] {
  const order = heights.map((h, i) => [h, i] as const).sort((a, b) => a[0] - b[0]);
  const placed: number[] = [];
  for (const [h] of order) placed.push(placed.length ? Math.max(h, placed[placed.length - 1] + END_LABEL_GAP) : Math.max(top, h));
  // Pushed back up from the bottom when they run past it.
  for (let i = placed.length - 1; i >= 0; i--) {
    const limit = i === placed.length - 1 ? bottom : placed[i + 1] - END_LABEL_GAP;
    placed[i] = Math.min(placed[i], limit);
  }
  const result = new Array<number>(heights.length);
  order.forEach(([, i], n) => (result[i] = placed[n]));
  return result;
}

export interface ChartTableRow {
  // The month's first day ("2026-09-01"), none for the last hand.
  month: string | null;
  point: ChartPoint;
}

// The first point of every month in the zone, then the last point ("Last hand").
export function chartTableRows(points: readonly ChartPoint[], zone: string): ChartTableRow[] {
  const rows: ChartTableRow[] = [];
  let last = '';
  for (const point of points) {
    if (point.at === null) continue;
    const month = dayKey(point.at, zone).slice(0, 7);
    if (month === last) continue;
    last = month;
    rows.push({ month: `${month}-01`, point });
  }
  if (points.length > 1) rows.push({ month: null, point: points[points.length - 1] });
  return rows;
}
