// How many rows of a long list to draw: `first` at once, then `step` more a task, each batch in
// a transition that yields to the page, until `total`. It starts from `first` again whenever
// `restart` changes (a new search: its first rows come at once, the rest after).
import { startTransition, useEffect, useState } from 'react';

export function useGrowingCount(total: number, first: number, step: number, restart?: unknown): number {
  const [grown, setGrown] = useState({ restart, count: first });
  const count = Object.is(grown.restart, restart) ? grown.count : first;
  useEffect(() => {
    if (count >= total) return undefined;
    const timer = setTimeout(() => startTransition(() => setGrown({ restart, count: Math.min(total, count + step) })), 0);
    return () => clearTimeout(timer);
  }, [count, total, step, restart]);
  return Math.min(count, total);
}
