// Layouts saved in the earlier tree form: widgets in rows and columns of containers. Converted
// to places by walking the tree from column 0, 24 columns wide, row 0: a widget takes the
// current columns and row; a "row" container splits its width among its children by their
// `size` (largest remainder) and goes on below its tallest child; any other container stacks
// its children downwards.
import { isPlainObject } from '../../query/jsonValues';
import { isWidgetId, type WidgetId } from '../catalogue';
import { COLUMNS } from './defaults';
import type { WidgetPlace } from './types';

// Nodes nested deeper than this are left out (a stored value is no reason to run out of stack).
const MAX_DEPTH = 64;

// Columns per share, largest remainder first (earlier children first on equal parts).
export function splitColumns(width: number, sizes: readonly number[]): number[] {
  const total = sizes.reduce((sum, size) => sum + size, 0);
  const shares = sizes.map((size) => (width * size) / total);
  const columns = shares.map(Math.floor);
  let left = width - columns.reduce((sum, n) => sum + n, 0);
  const byRemainder = shares.map((share, at) => ({ at, part: share - Math.floor(share) })).sort((a, b) => b.part - a.part || a.at - b.at);
  for (const { at } of byRemainder) {
    if (left <= 0) break;
    columns[at] += 1;
    left -= 1;
  }
  return columns;
}

function childSize(node: unknown): number {
  const size = isPlainObject(node) ? node.size : undefined;
  return typeof size === 'number' && Number.isFinite(size) && size > 0 ? size : 1;
}

// Places the node's widgets into `places`; answers the row after the node.
function walk(node: unknown, x: number, w: number, row: number, places: WidgetPlace[], depth: number): number {
  if (!isPlainObject(node) || depth > MAX_DEPTH) return row;
  if (node.kind === 'widget') {
    const widget = node.widget;
    if (!isWidgetId(widget) || w < 1 || places.some((place) => place.widget === widget)) return row;
    places.push({ widget: widget as WidgetId, x, y: row, w });
    return row + 1;
  }
  const children = Array.isArray(node.children) ? node.children : [];
  if (node.kind === 'row' && children.length <= w) {
    const widths = splitColumns(w, children.map(childSize));
    let at = x;
    let furthest = row;
    children.forEach((child, index) => {
      furthest = Math.max(furthest, walk(child, at, widths[index], row, places, depth + 1));
      at += widths[index];
    });
    return furthest;
  }
  return children.reduce<number>((next, child) => walk(child, x, w, next, places, depth + 1), row);
}

export function treePlaces(root: unknown): WidgetPlace[] {
  const places: WidgetPlace[] = [];
  walk(root, 0, COLUMNS, 0, places, 0);
  return places;
}
