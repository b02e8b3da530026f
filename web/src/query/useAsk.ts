// Asking a data query from a page, on TanStack Query: the key holds the query name, its
// arguments' JSON text, the data version and the page's refresh number, so the call is made
// again whenever one of them changes; the page keeps showing its cached or last answer until
// the new one comes.
import { createContext, use, useContext, useEffect, useRef, useSyncExternalStore } from 'react';
import { QueryClient, useQuery } from '@tanstack/react-query';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { dataVersion } from './dataVersion';
import { QueryArgs, QueryLayer, QueryName, queryKey } from './queryLayer';

export const queryLayer = new QueryLayer((command, args) => callCommand(command, args));

export const queryClient = new QueryClient({
  defaultOptions: {
    queries: { retry: false, refetchOnWindowFocus: false, refetchOnReconnect: false, staleTime: 0, gcTime: 300_000 },
  },
});

// True inside the main content area, where a page just opened may wait for its answers.
export const MainContentContext = createContext(false);

export function useDataVersion() {
  return useSyncExternalStore(dataVersion.subscribe, dataVersion.snapshot);
}

const waits = new Map<string, Promise<void>>();

// A promise that settles with the query's answer or when the navigation window closes.
function waitForFirstAnswer(name: QueryName, args: QueryArgs, version: number, remaining: number): Promise<void> {
  const id = `${name}\u0000${version}\u0000${queryKey(args)}`;
  let wait = waits.get(id);
  if (!wait) {
    wait = Promise.race([
      queryLayer.fetch(name, args, version).then(
        () => undefined,
        () => undefined,
      ),
      new Promise<void>((resolve) => setTimeout(resolve, remaining)),
    ]).finally(() => setTimeout(() => waits.delete(id), 0));
    waits.set(id, wait);
  }
  return wait;
}

// A query's answer and whether the call for the current arguments failed (the failure is
// logged with `failure`).
export interface AskOutcome<T> {
  answer: T | undefined;
  failed: boolean;
}

export function useAsk<T = unknown>(name: QueryName, args: QueryArgs | null | undefined, refresh = 0): T | undefined {
  return useAskOutcome<T>(name, args, refresh).answer;
}

export function useAskOutcome<T = unknown>(
  name: QueryName,
  args: QueryArgs | null | undefined,
  refresh = 0,
  failure = `Could not ask for ${name}`,
): AskOutcome<T> {
  const { version } = useDataVersion();
  const inMainContent = useContext(MainContentContext);
  // Two refs that this use reads and writes while drawing: whether it has drawn before (only a
  // first drawing may wait) and the last answer it returned. They are refs so that neither
  // causes a drawing of its own; a discarded first drawing takes its refs with it, and a
  // discarded later one can only write an answer it really had.
  const firstDraw = useRef(true);
  const last = useRef<T | undefined>(undefined);
  const key = args ? queryKey(args) : null;

  // eslint-disable-next-line react-hooks/refs -- the first-drawing flag, explained above
  if (firstDraw.current && args && key !== null && inMainContent && !queryLayer.cache.has(name, key)) {
    const remaining = queryLayer.navigationRemaining();
    if (remaining > 0) use(waitForFirstAnswer(name, args, version, remaining));
  }
  // eslint-disable-next-line react-hooks/refs -- the first-drawing flag, explained above
  firstDraw.current = false;

  const query = useQuery({
    queryKey: ['tarvo', name, key, version, refresh],
    queryFn: () => queryLayer.fetch(name, args ?? {}, version) as Promise<T>,
    enabled: key !== null,
  });

  useEffect(() => {
    if (query.error) logFailure(failure, query.error);
  }, [query.error, failure]);

  if (key === null) return { answer: undefined, failed: false };
  const failed = query.error !== null;
  // Until this key's answer comes: its cached answer, else the page's last answer.
  if (query.data !== undefined) {
    // eslint-disable-next-line react-hooks/refs -- the last answer, explained above
    last.current = query.data as T;
    return { answer: query.data as T, failed };
  }
  // eslint-disable-next-line react-hooks/refs -- the last answer, explained above
  return { answer: queryLayer.cache.has(name, key) ? (queryLayer.cache.get(name, key) as T) : last.current, failed };
}
