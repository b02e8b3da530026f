// A drag signal for the life of a view: it sends through the latest handler, tells the core a
// drag ended once the view's drag is gone (whatever ended it), and when the view goes.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef } from 'react';
import { DragSignal, dragSignal } from './dragSignal';

export function useDragSignal(send: ((dragging: boolean) => void) | undefined, dragged: boolean): DragSignal {
  const latest = useRef(send);
  useLayoutEffect(() => {
    latest.current = send;
  });
  const signal = useRef<DragSignal | null>(null);
  const told = useCallback(() => (signal.current ??= dragSignal((on) => latest.current?.(on))), []);
  const start = useCallback(() => told().start(), [told]);
  const stop = useCallback(() => told().stop(), [told]);
  useEffect(() => {
    if (!dragged) stop();
  }, [dragged, stop]);
  useEffect(() => stop, [stop]);
  return useMemo(() => ({ start, stop }), [start, stop]);
}
