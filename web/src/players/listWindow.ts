// The windowed list of players: which rows are drawn for a scroll position and a view height
// (44-pixel rows, 12 more beyond each edge), which pages of 100 they need, where the list
// scrolls to show a row, and where a move by the arrow keys lands.

export const ROW_HEIGHT = 44;
export const ROWS_BEYOND = 12;
export const UNKNOWN_VIEW_HEIGHT = 600;
export const BOTTOM_FREE = 40;

// The rows drawn, from `first` up to (not including) `last`.
export function drawnRows(scrollTop: number, viewHeight: number | null, total: number): { first: number; last: number } {
  const top = Math.max(0, scrollTop);
  const height = viewHeight ?? UNKNOWN_VIEW_HEIGHT;
  const first = Math.min(total, Math.max(0, Math.floor(top / ROW_HEIGHT) - ROWS_BEYOND));
  const last = Math.min(total, Math.ceil((top + height) / ROW_HEIGHT) + ROWS_BEYOND);
  return { first, last: Math.max(first, last) };
}

// The pages that hold rows `first` to `last` − 1.
export function pagesOf(first: number, last: number, size: number): number[] {
  if (last <= first) return [];
  const pages: number[] = [];
  for (let page = Math.floor(first / size); page <= Math.floor((last - 1) / size); page++) pages.push(page);
  return pages;
}

// The scroll position that shows row `index` whole, with 40 pixels free below it; none when it
// shows already. `rowsTop` is where the first row stands inside the scrolled box (below the
// sticky header).
export function scrollToShow(index: number, scrollTop: number, viewHeight: number, rowsTop = 0): number | null {
  const top = rowsTop + index * ROW_HEIGHT;
  const bottom = top + ROW_HEIGHT;
  if (top < scrollTop + rowsTop) return Math.max(0, top - rowsTop);
  if (bottom + BOTTOM_FREE > scrollTop + viewHeight) return bottom + BOTTOM_FREE - viewHeight;
  return null;
}

// The row an arrow key makes active: the next or previous from `from` (none: before the first
// row), kept between 0 and total − 1; none in an empty list.
export function movedRow(from: number | null, by: 1 | -1, total: number): number | null {
  if (total <= 0) return null;
  const start = from ?? -1;
  return Math.min(total - 1, Math.max(0, start + by));
}
