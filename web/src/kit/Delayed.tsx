import { ReactNode, useEffect, useState } from 'react';

export const DELAY_MS = 200;

// Shown only after 200 ms, so that fast answers show no flicker.
export function Delayed({ children, ms = DELAY_MS }: { children: ReactNode; ms?: number }) {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    const timer = setTimeout(() => setShown(true), ms);
    return () => clearTimeout(timer);
  }, [ms]);
  return shown ? <>{children}</> : null;
}
