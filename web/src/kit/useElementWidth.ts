// The width of an element, read when it is attached and whenever it changes (0 until then).
import { useCallback, useRef, useState } from 'react';

export function useElementWidth<T extends HTMLElement>(): [(element: T | null) => void, number] {
  const [width, setWidth] = useState(0);
  const observer = useRef<ResizeObserver | null>(null);
  const attach = useCallback((element: T | null) => {
    observer.current?.disconnect();
    observer.current = null;
    if (!element) return;
    const read = () => setWidth(element.clientWidth);
    observer.current = new ResizeObserver(read);
    observer.current.observe(element);
    read();
  }, []);
  return [attach, width];
}
