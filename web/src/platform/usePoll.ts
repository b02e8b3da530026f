import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { PollOptions, startPoller } from './poller';

// The latest value of a poll that runs while the component is shown. The poll restarts only
// when its label or interval changes; the rest of the options are read from the last drawing
// shown, kept in a ref after each commit (a drawing React throws away never reaches the poll).
export function usePoll<T>(options: PollOptions<T>): T {
  const [value, setValue] = useState<T>(options.initial);
  const optionsRef = useRef(options);
  useLayoutEffect(() => {
    optionsRef.current = options;
  });
  useEffect(() => {
    const poller = startPoller({ ...optionsRef.current, fetch: () => optionsRef.current.fetch() }, setValue);
    return () => poller.stop();
  }, [options.label, options.intervalMs]);
  return value;
}
