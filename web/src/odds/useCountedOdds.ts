// Counting behind the cards on the table: each new snapshot is counted after the page painted
// it, so that placing a card stays responsive; until it is, the last result stays shown and
// "Counting…" reads. A result of an older snapshot is never the fresh one.
import { useEffect, useState } from 'react';
import { countable, countOdds, type Counted, type OddsSnapshot } from './oddsCount';

export interface CountedOdds {
  // The last result counted, maybe of an older snapshot.
  shown: Counted | null;
  // The result of the cards on the table, once counted.
  fresh: Counted | null;
}

export function countedState(snapshot: OddsSnapshot, last: Counted | null): CountedOdds {
  if (!countable(snapshot)) return { shown: null, fresh: null };
  return { shown: last, fresh: last && last.key === snapshot.key ? last : null };
}

export function useCountedOdds(snapshot: OddsSnapshot): CountedOdds {
  const [last, setLast] = useState<Counted | null>(null);
  const { key } = snapshot;
  const [wanted, setWanted] = useState(snapshot);
  if (wanted.key !== key) setWanted(snapshot);
  useEffect(() => {
    if (!countable(wanted)) return;
    let live = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    // After the next paint: a frame, then a task.
    const frame = requestAnimationFrame(() => {
      timer = setTimeout(() => {
        if (live) setLast(countOdds(wanted));
      }, 0);
    });
    return () => {
      live = false;
      cancelAnimationFrame(frame);
      clearTimeout(timer);
    };
  }, [wanted]);
  return countedState(snapshot, last);
}
