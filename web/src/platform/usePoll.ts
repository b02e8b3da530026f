import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { Poller, PollOptions, startPoller } from './poller';

// The latest value of a poll that runs while the component is shown, and the function that
// asks again at once. The poll restarts only when its label or interval changes; the rest of
// the options are read from the last drawing shown, kept in a ref after each commit (a
// drawing React throws away never reaches the poll).
export function usePoller<T>(options: PollOptions<T>): [T, () => void] {
  const [value, setValue] = useState<T>(options.initial);
  const optionsRef = useRef(options);
  const poller = useRef<Poller<T> | null>(null);
  useLayoutEffect(() => {
    optionsRef.current = options;
  });
  useEffect(() => {
    const started = startPoller({ ...optionsRef.current, fetch: () => optionsRef.current.fetch() }, setValue);
    poller.current = started;
    return () => {
      started.stop();
      if (poller.current === started) poller.current = null;
    };
  }, [options.label, options.intervalMs]);
  const pollNow = useCallback(() => poller.current?.pollNow(), []);
  return [value, pollNow];
}

export function usePoll<T>(options: PollOptions<T>): T {
  return usePoller(options)[0];
}
