// A query's answer as a reports page shows it: read by `read`, and taken only once it is the
// answer to the arguments asked now and `accept` takes it; until then the answer shown before
// stays (none at first). `newest` is the newest answer read, whatever it was asked for.
import { useMemo, useState } from 'react';
import { queryKey, type QueryArgs, type QueryName } from '../../query/queryLayer';
import { queryLayer, useAsk } from '../../query/useAsk';

export function useShownAnswer<T>(
  name: QueryName,
  args: QueryArgs | null,
  read: (raw: unknown) => T | null,
  accept: (answer: T) => boolean = () => true,
): { shown: T | null; newest: T | null } {
  const raw = useAsk(name, args);
  const current = args !== null && queryLayer.cache.has(name, queryKey(args));
  const newest = useMemo(() => (raw === undefined ? null : read(raw)), [raw, read]);
  const [shown, setShown] = useState<T | null>(null);
  if (current && newest !== null && newest !== shown && accept(newest)) setShown(newest);
  return { shown, newest };
}
