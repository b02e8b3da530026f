// Timing of the set-up's rows: a value shown only once it has stood for a moment, so that the
// quick flickers of the site detection do not show; and a condition that counts only once it
// has held for a while.
import { useEffect, useState } from 'react';
import { useSettledValue } from '../../platform/useSettledValue';

export const STATUS_LAG_MS = 200;
export const STEPS_OPEN_MS = 700;

// The value as shown: a change shows `ms` after it happened, when the value still holds it.
export function useLagged<T>(value: T, ms = STATUS_LAG_MS): T {
  return useSettledValue(value, ms);
}

// True once `condition` has held for `ms` without a break; false again as soon as it stops.
export function useHeldFor(condition: boolean, ms = STEPS_OPEN_MS): boolean {
  // The number of the stretch the condition holds in, and the stretch that held long enough.
  const [stretch, setStretch] = useState(0);
  const [held, setHeld] = useState(-1);
  const [was, setWas] = useState(condition);
  if (condition !== was) {
    setWas(condition);
    if (condition) setStretch((n) => n + 1);
  }
  useEffect(() => {
    if (!condition) return;
    const timer = setTimeout(() => setHeld(stretch), ms);
    return () => clearTimeout(timer);
  }, [condition, stretch, ms]);
  return condition && held === stretch;
}
