// Keeping stacks aligned: places stored with the same columns form a stack, and when the
// width forces one member wider the whole stack takes that width, its neighbours giving up the
// columns it now covers. A widening that would put one item above another that was not above
// it before drops the members concerned from the stack; neighbours that need not give way are
// put back.
import { COLUMNS } from './defaults';
import { rowOverlapsFixed } from './compaction';
import { overlapsColumns, type GridItem } from './gridItems';

// Pairs [upper, lower] of items (in the given order, by row then column) sharing a column.
function directPairs(items: readonly GridItem[]): [number, number][] {
  const pairs: [number, number][] = [];
  for (let a = 0; a < items.length; a++)
    for (let b = a + 1; b < items.length; b++) if (overlapsColumns(items[a], items[b])) pairs.push([a, b]);
  return pairs;
}

// above[a] holds every item below a, directly or through others.
function aboveClosure(items: readonly GridItem[]): Set<number>[] {
  const below = items.map(() => new Set<number>());
  const pairs = directPairs(items);
  for (let a = items.length - 1; a >= 0; a--)
    for (const [upper, lower] of pairs)
      if (upper === a) {
        below[a].add(lower);
        for (const further of below[lower]) below[a].add(further);
      }
  return below;
}

function newPairs(before: readonly Set<number>[], after: readonly GridItem[]): [number, number][] {
  return directPairs(after).filter(([upper, lower]) => !before[upper].has(lower));
}

const noNewPairs = (before: readonly Set<number>[], after: readonly GridItem[]) =>
  newPairs(before, after).length === 0 && newPairs(before, rowOverlapsFixed(after)).length === 0;

// The stack widened with its neighbours' give-way, and the neighbours changed; null: no change.
function widened(items: readonly GridItem[], members: readonly number[]): { next: GridItem[]; changed: number[] } | null {
  const { storedX, storedW } = items[members[0]];
  const width = Math.max(...members.map((at) => items[at].w));
  if (width <= storedW) return null;
  const x = Math.min(storedX, COLUMNS - width);
  const next = items.map((item) => ({ ...item }));
  for (const at of members) Object.assign(next[at], { x, w: width, maxW: Math.max(next[at].maxW, width) });
  const changed: number[] = [];
  next.forEach((item, at) => {
    if (members.includes(at)) return;
    if (item.storedX + item.storedW <= storedX && item.x + item.w > x) {
      const w = x - item.x;
      if (w >= item.minW) {
        item.w = w;
        changed.push(at);
      }
    } else if (item.storedX >= storedX + storedW && item.x < x + width) {
      const w = item.x + item.w - (x + width);
      if (w >= item.minW) {
        Object.assign(item, { x: x + width, w });
        changed.push(at);
      }
    }
  });
  return { next, changed };
}

function alignedStack(items: GridItem[], stack: readonly number[]): GridItem[] {
  const before = aboveClosure(items);
  let members = [...stack];
  while (members.length >= 2) {
    const attempt = widened(items, members);
    if (!attempt) return items;
    const clashes = newPairs(before, attempt.next);
    if (clashes.length === 0) {
      let next = attempt.next;
      for (const at of attempt.changed) {
        const undone = next.map((item, index) => (index === at ? { ...items[at] } : item));
        if (noNewPairs(before, undone)) next = undone;
      }
      return next;
    }
    const concerned = new Set(clashes.flat());
    const leaving = members.filter((at) => concerned.has(at));
    if (leaving.length === 0) return items;
    members = members.filter((at) => !concerned.has(at));
  }
  return items;
}

// Items in order of row, then column.
export function stacksAligned(items: readonly GridItem[]): GridItem[] {
  const stacks = new Map<string, number[]>();
  items.forEach((item, at) => {
    const key = `${item.storedX}/${item.storedW}`;
    stacks.set(key, [...(stacks.get(key) ?? []), at]);
  });
  let result = [...items];
  for (const stack of stacks.values()) if (stack.length >= 2) result = alignedStack(result, stack);
  return result;
}
