// The state of a drag, both as drawn and as the last pointer event left it: a release can come
// before the drawing of the move before it, so the handlers read the latest value.
import { RefObject, useRef, useState } from 'react';

export function useDragState<T>(): [T | null, RefObject<T | null>, (next: T | null) => void] {
  const [state, setState] = useState<T | null>(null);
  const latest = useRef<T | null>(null);
  const set = (next: T | null) => {
    latest.current = next;
    setState(next);
  };
  return [state, latest, set];
}
