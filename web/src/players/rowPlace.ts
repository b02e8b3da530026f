// Where the opened player stands in the list: the active row when it holds the player, else the
// first drawn row that does; none when neither does (then "In the list" reads "–" and the
// previous and next buttons are off).
import { rowAt, type ShownList } from './listPages';

export interface Named {
  site: string;
  name: string;
}

const same = (a: Named | null, b: Named) => a !== null && a.site === b.site && a.name === b.name;

export function rowOfPlayer(
  list: ShownList | null,
  player: Named,
  active: number | null,
  drawn: { first: number; last: number },
): number | null {
  if (active !== null && same(rowAt(list, active), player)) return active;
  for (let index = drawn.first; index < drawn.last; index++) if (same(rowAt(list, index), player)) return index;
  return null;
}
