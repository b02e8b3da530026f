// The `report` answer as the Reports page reads it (defensively: anything malformed reads as
// no answer, or as zero), each row's figures, the sort cycle of the column heads, the order
// of the rows and the rows kept by "Rows with at least".
import { isPlainObject } from '../../query/jsonValues';
import { naturalOrder, type PageGrouping } from './reportGroupings';
import type { ReportsGame, RowSort } from './reportsSettings';

export interface ReportRow {
  key: string;
  hands: number;
  net: number;
  netBb: number;
  evBb: number;
  sawFlop: number;
  showdowns: number;
  wonAtShowdown: number;
}

export interface ReportAnswer {
  rows: ReportRow[];
  total: ReportRow;
  pendingAllIns: number;
  tableSizes: number[];
  moneyKinds: string[];
}

const finite = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

function readRow(value: unknown): ReportRow | null {
  if (!isPlainObject(value)) return null;
  const key = typeof value.key === 'string' ? value.key : typeof value.key === 'number' ? String(value.key) : null;
  if (key === null) return null;
  return {
    key,
    hands: finite(value.hands),
    net: finite(value.net),
    netBb: finite(value.netBb),
    evBb: finite(value.evBb),
    sawFlop: finite(value.sawFlop),
    showdowns: finite(value.showdowns),
    wonAtShowdown: finite(value.wonAtShowdown),
  };
}

export function readReportAnswer(value: unknown): ReportAnswer | null {
  if (!isPlainObject(value) || !Array.isArray(value.rows)) return null;
  const total = readRow(value.total);
  if (!total) return null;
  const sizes = Array.isArray(value.tableSizes) ? value.tableSizes.filter((n): n is number => Number.isInteger(n) && n > 0) : [];
  const kinds = Array.isArray(value.moneyKinds)
    ? value.moneyKinds.flatMap((kind) => (isPlainObject(kind) && typeof kind.money === 'string' ? [kind.money] : []))
    : [];
  return {
    rows: value.rows.flatMap((row) => {
      const read = readRow(row);
      return read ? [read] : [];
    }),
    total,
    pendingAllIns: finite(value.pendingAllIns),
    tableSizes: sizes,
    moneyKinds: kinds,
  };
}

export interface RowFigures {
  bbPer100: number;
  evBbPer100: number;
  flop: number | null;
  showdown: number | null;
  wonAtShowdown: number | null;
}

// bb/100 and EV bb/100 (0 without hands); the shares as fractions, none where they divide by 0.
export function rowFigures(row: ReportRow): RowFigures {
  const per100 = (bb: number) => (row.hands > 0 ? (bb / row.hands) * 100 : 0);
  return {
    bbPer100: per100(row.netBb),
    evBbPer100: per100(row.evBb),
    flop: row.hands > 0 ? row.sawFlop / row.hands : null,
    showdown: row.hands > 0 ? row.showdowns / row.hands : null,
    wonAtShowdown: row.showdowns > 0 ? row.wonAtShowdown / row.showdowns : null,
  };
}

export interface SortState {
  by: RowSort;
  descending: boolean;
}

export const NATURAL_SORT: SortState = { by: 'group', descending: true };

// A press on a column head: an unsorted column sorts by it, descending; a second press makes
// it ascending; a third returns to the natural order.
export function pressedSort(current: SortState, column: Exclude<RowSort, 'group'>): SortState {
  if (current.by !== column) return { by: column, descending: true };
  return current.descending ? { by: column, descending: false } : NATURAL_SORT;
}

// The sort in force: an EV sort while the EV is not ready, or a sort by money on tournaments,
// falls back to the natural order.
export function sortInForce(sort: SortState, evReady: boolean, game: ReportsGame): SortState {
  if (sort.by === 'evBbPer100' && !evReady) return NATURAL_SORT;
  if (sort.by === 'net' && game === 'tournament') return NATURAL_SORT;
  return sort;
}

function sortValue(row: ReportRow, by: Exclude<RowSort, 'group'>): number {
  if (by === 'hands' || by === 'net') return row[by];
  return rowFigures(row)[by];
}

export function sortedRows(rows: readonly ReportRow[], grouping: PageGrouping, sort: SortState): ReportRow[] {
  const natural = (a: ReportRow, b: ReportRow) => naturalOrder(grouping, a.key, b.key);
  if (sort.by === 'group') return [...rows].sort(natural);
  const by = sort.by;
  const sign = sort.descending ? -1 : 1;
  return [...rows].sort((a, b) => sign * (sortValue(a, by) - sortValue(b, by)) || natural(a, b));
}

// The rows of at least `minHands` hands, and how many were hidden (they still count in the
// total).
export function rowsWithAtLeast(rows: readonly ReportRow[], minHands: number): { rows: ReportRow[]; hidden: number } {
  const kept = rows.filter((row) => row.hands >= minHands);
  return { rows: kept, hidden: rows.length - kept.length };
}
