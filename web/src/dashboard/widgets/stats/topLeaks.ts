// The top leaks: of the Leak finder's rows (each stat with a usual range, its verdict only from
// 30 chances), those under or over their range, furthest outside first (the distance over the
// range's width, 1 for an empty range), at most nine.
import type { LeakRow } from '../../../stats/reports/leakFinder';
import { shownRounding } from '../../../stats/verdict';

export const MOST_LEAKS = 9;
export const FEWEST_LEAKS_SHOWN = 3;

// How far outside its range a row's value lies, in widths of the range; 0 inside it.
export function leakDistance(row: Pick<LeakRow, 'def' | 'value' | 'range'>): number {
  if (row.value === null || Number.isNaN(row.value)) return 0;
  const [low, high] = row.range.bands;
  const value = shownRounding(row.def, row.value);
  const outside = value < low ? low - value : value > high ? value - high : 0;
  const width = high - low;
  return outside / (width > 0 ? width : 1);
}

export function topLeaks(rows: readonly LeakRow[]): LeakRow[] {
  return rows
    .filter((row) => row.verdict === 'under' || row.verdict === 'over')
    .map((row, i) => ({ row, i, distance: leakDistance(row) }))
    .sort((a, b) => b.distance - a.distance || a.i - b.i)
    .slice(0, MOST_LEAKS)
    .map(({ row }) => row);
}
