// The pandas' waking in time: the moment of the latest wake since the count came, renewed by a
// timer at each wake; with reduced motion, or without a count, nothing runs.
import { useEffect, useState } from 'react';
import { pandaFrame, pandasOf, FIRST_WAKE_MS, WAKE_EVERY_MS, type PandaFrame } from './pandaRules';

export function useWakingPandas(count: number | null, reducedMotion: boolean): PandaFrame {
  const wakes = pandasOf(count);
  const running = count !== null && !reducedMotion && wakes > 0;
  // The time reached, kept with the number of pandas it was reached for.
  const [reached, setReached] = useState({ wakes: 0, at: 0 });
  useEffect(() => {
    if (!running) return;
    const timers = Array.from({ length: wakes }, (_, i) => {
      const at = FIRST_WAKE_MS + i * WAKE_EVERY_MS;
      return setTimeout(() => setReached({ wakes, at }), at);
    });
    return () => timers.forEach(clearTimeout);
  }, [running, wakes]);
  return pandaFrame(count, reached.wakes === wakes ? reached.at : 0, reducedMotion);
}
