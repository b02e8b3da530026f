import { useEffect, useRef, useState } from 'react';
import { PollOptions, startPoller } from './poller';

// The latest value of a poll that runs while the component is shown.
export function usePoll<T>(options: PollOptions<T>): T {
  const [value, setValue] = useState<T>(options.initial);
  const optionsRef = useRef(options);
  optionsRef.current = options;
  useEffect(() => {
    const poller = startPoller({ ...optionsRef.current, fetch: () => optionsRef.current.fetch() }, setValue);
    return () => poller.stop();
  }, [options.label, options.intervalMs]);
  return value;
}
