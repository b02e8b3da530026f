// The hand matrix's numbers: `hand_matrix` rows read into a map by starting hand, the value of
// a colour metric, and the colour scale (the 95th percentile of the absolute values, so that
// one big pot does not wash out the rest) with the share of colour each square takes.
import { msg } from '../../i18n/msg';
import { isPlainObject } from '../../query/jsonValues';

export interface HandResult {
  dealt: number;
  netBb: number;
  won: number;
}

export type MatrixMetric = 'net' | 'perHand' | 'dealt';

export const MATRIX_METRICS: readonly [MatrixMetric, string][] = [
  ['net', msg('Net won (bb)')],
  ['perHand', msg('Per hand (bb)')],
  ['dealt', msg('Times dealt')],
];

export type MatrixResults = ReadonlyMap<string, HandResult>;

const finite = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function readMatrixRows(value: unknown): Map<string, HandResult> {
  const results = new Map<string, HandResult>();
  if (!Array.isArray(value)) return results;
  for (const row of value) {
    if (!isPlainObject(row) || typeof row.hand !== 'string') continue;
    const dealt = finite(row.dealt);
    if (!(dealt > 0)) continue;
    results.set(row.hand, { dealt, netBb: finite(row.netBb), won: finite(row.won) });
  }
  return results;
}

export function metricValue(metric: MatrixMetric, result: HandResult): number {
  if (metric === 'dealt') return result.dealt;
  if (metric === 'net') return result.netBb;
  return result.dealt > 0 ? result.netBb / result.dealt : 0;
}

// The absolute metric value at index ⌊(n − 1) × 0.95⌋ of them sorted, 0 without hands.
export function colorScale(metric: MatrixMetric, results: MatrixResults): number {
  const values = [...results.values()].map((result) => Math.abs(metricValue(metric, result))).sort((a, b) => a - b);
  if (values.length === 0) return 0;
  return values[Math.floor((values.length - 1) * 0.95)];
}

// The share of the square's colour, 10 to 60 percent, by the value's size against the scale.
export function colorShare(value: number, scale: number): number {
  const strength = scale === 0 ? 0 : Math.min(1, Math.abs(value) / scale);
  return Math.round(10 + 50 * strength);
}

export type SquareKind = 'even' | 'accent' | 'positive' | 'negative';

// What a dealt hand's square is coloured with: gray (about even) under 0.05 bb for the money
// metrics, else the accent for the times dealt, green for zero or more, red below zero.
export function squareKind(metric: MatrixMetric, value: number): SquareKind {
  if (metric === 'dealt') return 'accent';
  if (Math.abs(value) < 0.05) return 'even';
  return value >= 0 ? 'positive' : 'negative';
}

// Won over dealt as a whole percentage.
export function wonShare(result: HandResult): number {
  return result.dealt > 0 ? Math.round((result.won / result.dealt) * 100) : 0;
}

export function totalDealt(results: MatrixResults): number {
  let total = 0;
  for (const result of results.values()) total += result.dealt;
  return total;
}
