// The last two steps of laying out: items of one row that reach into each other are narrowed
// or moved right where their minimum widths allow, then the grid is compacted upwards, each
// item on the first row below every item placed before it that shares one of its columns.
import { overlapsColumns } from './gridItems';

interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

interface Narrowable extends Box {
  minW: number;
}

export function rowOverlapsFixed<T extends Narrowable>(items: readonly T[]): T[] {
  const fixed = items.map((item) => ({ ...item }));
  const rows = new Map<number, T[]>();
  for (const item of fixed) rows.set(item.y, [...(rows.get(item.y) ?? []), item]);
  for (const row of rows.values()) {
    row.sort((a, b) => a.x - b.x);
    for (let at = 0; at + 1 < row.length; at++) {
      const [left, right] = [row[at], row[at + 1]];
      const overlap = left.x + left.w - right.x;
      if (overlap <= 0) continue;
      if (left.w - overlap >= left.minW) left.w -= overlap;
      else if (right.w - overlap >= right.minW) {
        right.x += overlap;
        right.w -= overlap;
      }
    }
  }
  return fixed;
}

// Items by row, then column; the answer keeps the given order.
export function compacted<T extends Box>(items: readonly T[]): T[] {
  const order = items.map((item, at) => ({ item, at })).sort((a, b) => a.item.y - b.item.y || a.item.x - b.item.x || a.at - b.at);
  const placed: T[] = [];
  const result: T[] = new Array<T>(items.length);
  for (const { item, at } of order) {
    const top = placed.reduce((row, other) => (overlapsColumns(item, other) ? Math.max(row, other.y + other.h) : row), 0);
    const moved = { ...item, y: top };
    placed.push(moved);
    result[at] = moved;
  }
  return result;
}
