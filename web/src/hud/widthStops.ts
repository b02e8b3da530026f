// Width stops of the formats whose width can be changed: the widths, measured on hidden copies
// of a panel, at which its statistics fit in one row fewer. Pure: the measurements come in.
import type { FormatKey } from './settings';

export interface GridShape {
  columns: number;
  // Columns the first (name) cell spans.
  nameSpan: number;
  columnWidths: number[];
}

export interface WidthStop {
  // Pixels at the default font size.
  width: number;
  rows: number;
  // Row formats (extended, tiles, compact): statistics on a row.
  columns?: number;
  // Grid formats (columns, cells, chips).
  grid?: GridShape;
  // Compact: the items of each line at this width.
  lines?: number[][];
}

// The items of one line as measured: each item's width, the gap between items and the rest of
// the panel's width (paddings and borders).
export interface LineMeasure {
  items: number[];
  gap: number;
  rest: number;
}

// The numbers of columns worth measuring for the row formats: from 2 up to min(n, 14), each
// giving a new number of rows; one column for at most one statistic.
export function rowFormatColumns(n: number): number[] {
  if (n <= 1) return [1];
  const out: number[] = [];
  let lastRows = -1;
  for (let c = 2; c <= Math.min(n, 14); c++) {
    const rows = Math.ceil(n / c);
    if (rows !== lastRows) out.push(c);
    lastRows = rows;
  }
  return out;
}

// Stops of extended and tiles from the width measured at each number of columns: a stop is
// dropped unless the next one is more than 0.5 pixels wider.
export function rowFormatStops(n: number, widthAt: ReadonlyMap<number, number>): WidthStop[] {
  const stops = rowFormatColumns(n)
    .filter((c) => Number.isFinite(widthAt.get(c)))
    .map((c) => ({ width: widthAt.get(c)!, rows: Math.ceil(Math.max(n, 1) / c), columns: c }))
    .sort((a, b) => a.width - b.width || b.rows - a.rows);
  return stops.filter((stop, i) => i === stops.length - 1 || stops[i + 1].width > stop.width + 0.5);
}

// Lines filled greedily at a width: an item joins a line while the line, a gap and the item fit
// within the width plus 0.5.
export function greedyLines(m: LineMeasure, width: number): number[][] {
  const lines: number[][] = [];
  let line: number[] = [];
  let used = 0;
  m.items.forEach((w, i) => {
    if (line.length > 0 && m.rest + used + m.gap + w <= width + 0.5) {
      line.push(i);
      used += m.gap + w;
    } else {
      if (line.length > 0) lines.push(line);
      line = [i];
      used = w;
    }
  });
  if (line.length > 0) lines.push(line);
  return lines;
}

// Of the narrowest width per row count, from the fewest rows up, those narrower than the last
// kept; ordered by rising width.
function keepNarrowing(best: Map<number, WidthStop>): WidthStop[] {
  const kept: WidthStop[] = [];
  for (const rows of [...best.keys()].sort((a, b) => a - b)) {
    const stop = best.get(rows)!;
    if (kept.length === 0 || stop.width < kept[kept.length - 1].width) kept.push(stop);
  }
  return kept.reverse();
}

export function compactStops(m: LineMeasure): WidthStop[] {
  const n = m.items.length;
  if (n === 0) return [{ width: m.rest, rows: 1, columns: 0, lines: [] }];
  const maxRows = Math.max(1, Math.ceil(n / 2));
  const best = new Map<number, WidthStop>();
  for (let i = 0; i < n; i++) {
    let width = m.rest - m.gap;
    for (let j = i; j < n; j++) {
      width += m.gap + m.items[j];
      const lines = greedyLines(m, width);
      const rows = lines.length;
      if (rows > maxRows) continue;
      const known = best.get(rows);
      if (!known || width < known.width) best.set(rows, { width, rows, columns: Math.max(...lines.map((l) => l.length)), lines });
    }
  }
  return keepNarrowing(best);
}

// The grid of c columns whose first cell spans s columns; the other items fill the cells after
// it row by row. Each column is as wide as its widest item, the spanned columns share what the
// name cell needs beyond them, and each column gets 0.5 pixels more.
export function gridOf(m: LineMeasure, columns: number, nameSpan: number): { width: number; rows: number; grid: GridShape } {
  const widths = new Array<number>(columns).fill(0);
  const rest = m.items.slice(1);
  rest.forEach((w, k) => {
    const column = (nameSpan + k) % columns;
    widths[column] = Math.max(widths[column], w);
  });
  const spanned = widths.slice(0, nameSpan).reduce((a, b) => a + b, 0) + m.gap * (nameSpan - 1);
  const name = m.items[0] ?? 0;
  if (name > spanned) for (let c = 0; c < nameSpan; c++) widths[c] += (name - spanned) / nameSpan;
  const columnWidths = widths.map((w) => w + 0.5);
  const width = m.rest + columnWidths.reduce((a, b) => a + b, 0) + m.gap * (columns - 1);
  const rows = 1 + Math.ceil(Math.max(0, rest.length - (columns - nameSpan)) / columns);
  return { width, rows, grid: { columns, nameSpan, columnWidths } };
}

export function gridStops(m: LineMeasure): WidthStop[] {
  const n = m.items.length;
  const best = new Map<number, WidthStop>();
  for (let c = 1; c <= Math.max(1, n); c++) {
    for (let s = 1; s <= c; s++) {
      const { width, rows, grid } = gridOf(m, c, s);
      const known = best.get(rows);
      if (!known || width < known.width) best.set(rows, { width, rows, grid });
    }
  }
  return keepNarrowing(best);
}

// The stop drawn without a stored width.
export function defaultStop(format: FormatKey, stops: readonly WidthStop[]): WidthStop | undefined {
  if (stops.length === 0) return undefined;
  const narrowest = stops[0];
  const widest = stops[stops.length - 1];
  if (format === 'compact') return stops.find((s) => s.rows <= 2) ?? widest;
  if (format === 'extended' || format === 'tiles') return [...stops].reverse().find((s) => (s.columns ?? 0) <= 3) ?? narrowest;
  return widest;
}

// The stop for a stored width (pixels): the widest not wider than the width, clamped into the
// stops' range, plus 0.5; the narrowest when none.
export function stopForWidth(stops: readonly WidthStop[], width: number): WidthStop | undefined {
  if (stops.length === 0) return undefined;
  const low = stops[0].width;
  const high = stops[stops.length - 1].width;
  const clamped = Number.isFinite(width) ? Math.min(high, Math.max(low, width)) : low;
  return [...stops].reverse().find((s) => s.width <= clamped + 0.5) ?? stops[0];
}

// A width clamped into the stops' range (for the width drag).
export function clampToStops(stops: readonly WidthStop[], width: number): number {
  if (stops.length === 0) return width;
  return Math.min(stops[stops.length - 1].width, Math.max(stops[0].width, width));
}
