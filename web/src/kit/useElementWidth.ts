// The width of an element, read when it is attached and whenever it changes (0 until then).
// Given a name, the element starts at the width last read under that name, so that a view
// drawn again in the same place is laid out once, at its width, rather than first at 0.
import { useCallback, useRef, useState } from 'react';

const lastWidths = new Map<string, number>();

export function useElementWidth<T extends HTMLElement>(remembered?: string): [(element: T | null) => void, number] {
  const [width, setWidth] = useState(() => (remembered === undefined ? 0 : (lastWidths.get(remembered) ?? 0)));
  const observer = useRef<ResizeObserver | null>(null);
  const attach = useCallback(
    (element: T | null) => {
      observer.current?.disconnect();
      observer.current = null;
      if (!element) return;
      const read = () => {
        const next = element.clientWidth;
        if (remembered !== undefined) lastWidths.set(remembered, next);
        setWidth(next);
      };
      observer.current = new ResizeObserver(read);
      observer.current.observe(element);
      read();
    },
    [remembered],
  );
  return [attach, width];
}
