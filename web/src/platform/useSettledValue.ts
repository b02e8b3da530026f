// A value as it stood once it stopped changing: a change shows `ms` after it happened, when the
// value still holds it (each change starts the wait again).
import { useEffect, useState } from 'react';

export function useSettledValue<T>(value: T, ms: number): T {
  const [shown, setShown] = useState(value);
  useEffect(() => {
    if (Object.is(value, shown)) return;
    const timer = setTimeout(() => setShown(value), ms);
    return () => clearTimeout(timer);
  }, [value, shown, ms]);
  return shown;
}
