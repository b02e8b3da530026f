// How many rows of a list widget show: at least the minimum (or all there are, when fewer), then
// as many more as fit the height the list is given, never more than the list holds; the list
// keeps the height the minimum rows need, so the card is never shorter than that.
export interface RowFit {
  // Rows in the list (already cut to the widget's cap).
  total: number;
  min: number;
  rowPx: number;
  // The height the list is given; 0 while it is not measured.
  availablePx: number;
}

export function shownRows({ total, min, rowPx, availablePx }: RowFit): number {
  const fitting = rowPx > 0 ? Math.floor((availablePx + 0.5) / rowPx) : 0;
  return Math.min(total, Math.max(min, fitting));
}

// The list's own height: the minimum rows, fewer when the list holds fewer.
export function minimumListPx(total: number, min: number, rowPx: number): number {
  return Math.min(total, min) * rowPx;
}
