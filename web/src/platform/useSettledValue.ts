// A value as it stood once it stopped changing: a change shows `ms` after it happened, when the
// value still holds it (each change starts the wait again). A change that `atOnce` takes (from
// the value shown to the new one) shows at once, with no wait.
import { useEffect, useState } from 'react';

export function useSettledValue<T>(value: T, ms: number, atOnce?: (shown: T, next: T) => boolean): T {
  const [shown, setShown] = useState(value);
  const now = !Object.is(value, shown) && atOnce !== undefined && atOnce(shown, value);
  if (now) setShown(value);
  useEffect(() => {
    if (Object.is(value, shown)) return;
    const timer = setTimeout(() => setShown(value), ms);
    return () => clearTimeout(timer);
  }, [value, shown, ms]);
  return now ? value : shown;
}
