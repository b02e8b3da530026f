// Paging of the lists: the last page a total allows, the rows a page shows and the pager's
// page buttons (all of them up to 7 pages; beyond, the first, the one before, the current,
// the one after and the last, with gaps where numbers are skipped). Pages count from 0.

export function lastPage(total: number, size: number): number {
  return Math.max(0, Math.ceil(total / size) - 1);
}

// The page asked for, brought back within the pages the total has.
export function clampPage(page: number, total: number, size: number): number {
  return Math.min(page, lastPage(total, size));
}

// The first and last row numbers a page shows (from 1; 0 and 0 when there are none).
export function pageRows(page: number, size: number, total: number): { first: number; last: number } {
  if (total === 0) return { first: 0, last: 0 };
  return { first: page * size + 1, last: Math.min(total, (page + 1) * size) };
}

export type PagerItem = number | 'gap';

export const ALL_PAGES_UP_TO = 7;

export function pagerItems(page: number, pages: number): PagerItem[] {
  if (pages <= ALL_PAGES_UP_TO) return Array.from({ length: pages }, (_, i) => i);
  const shown = [...new Set([0, page - 1, page, page + 1, pages - 1])].filter((p) => p >= 0 && p < pages).sort((a, b) => a - b);
  const items: PagerItem[] = [];
  shown.forEach((p, i) => {
    if (i > 0 && p > shown[i - 1] + 1) items.push('gap');
    items.push(p);
  });
  return items;
}

// The page that holds row `index` (from 0).
export function pageOfRow(index: number, size: number): number {
  return Math.floor(Math.max(0, index) / size);
}
