// The action words plates flash when their player's action changes between the step drawn
// before and the step drawn now: each shown for 2,000 ms, then faded back to the name, every
// player's on its own clock.
import { useEffect, useRef, useState } from 'react';
import type { ReplayStep } from '../../format/replaySteps';
import { flashWord } from './seats';

export const FLASH_MS = 2000;

export interface Flash {
  player: string;
  word: string;
  // While on, the word stands in for the name; off, it fades out and the name comes back.
  on: boolean;
  // The step that started it.
  id: number;
}

type Flashes = Readonly<Record<string, Flash>>;

export function useFlashes(step: ReplayStep | undefined, before: ReplayStep | undefined, current: number): Flashes {
  const [state, setState] = useState<{ seen: number | null; flashes: Flashes }>({ seen: null, flashes: {} });
  // A newly drawn step starts its actor's flash (state adjusted while drawing, so the word
  // shows with the step); going back before the step of a flash ends that flash.
  if (state.seen !== current) {
    const word = before && step !== before ? flashWord(step) : null;
    const player = step?.actor ?? null;
    const kept = Object.fromEntries(
      Object.entries(state.flashes).map(([who, flash]) => [who, flash.on && flash.id > current ? { ...flash, on: false } : flash]),
    );
    setState({
      seen: current,
      flashes: word && player ? { ...kept, [player]: { player, word, on: true, id: current } } : kept,
    });
  }
  const started = useRef(new Map<string, number>());
  useEffect(() => {
    const now = performance.now();
    const on = Object.values(state.flashes).filter((flash) => flash.on);
    // Only the flashes still on keep their start, so that a step drawn again flashes anew.
    const keys = new Set(on.map((flash) => `${flash.player}\u0000${flash.id}`));
    for (const key of [...started.current.keys()]) if (!keys.has(key)) started.current.delete(key);
    const timers = on.map((flash) => {
      const key = `${flash.player}\u0000${flash.id}`;
      if (!started.current.has(key)) started.current.set(key, now);
      const left = Math.max(0, FLASH_MS - (now - started.current.get(key)!));
      return setTimeout(() => {
        started.current.delete(key);
        setState((s) =>
          s.flashes[flash.player]?.id === flash.id ? { ...s, flashes: { ...s.flashes, [flash.player]: { ...flash, on: false } } } : s,
        );
      }, left);
    });
    return () => timers.forEach(clearTimeout);
  }, [state.flashes]);
  return state.flashes;
}
