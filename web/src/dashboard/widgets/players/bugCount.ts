// The number the feedback card shows: while this build has an ideas board, the total of the
// list of the user's own bug reports (the default filter with `mine` on the bug side), once
// that list is read; none otherwise.
import { DEFAULT_FILTER, listKey, type BoardSnapshot } from '../../../ideas/boardStore';

export const MY_BUGS_KEY = listKey('bug', { ...DEFAULT_FILTER, mine: true });

export function bugCount(snapshot: Pick<BoardSnapshot, 'available' | 'lists'>): number | null {
  if (snapshot.available !== true) return null;
  return snapshot.lists[MY_BUGS_KEY]?.page?.counts.all ?? null;
}
