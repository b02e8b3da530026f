// A command's answer for a page, asked again whenever `refresh` changes; a failure is logged
// with `failure` and keeps the previous answer. `undefined` until the first answer.
import { useEffect, useState } from 'react';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';

export function useCommandAnswer<T>(command: string, refresh: string, failure: string, enabled = true): T | undefined {
  const [answer, setAnswer] = useState<T | undefined>(undefined);
  useEffect(() => {
    if (!enabled) return;
    let live = true;
    callCommand<T>(command).then(
      (value) => live && setAnswer(value),
      (error) => live && logFailure(failure, error),
    );
    return () => {
      live = false;
    };
  }, [command, refresh, failure, enabled]);
  return answer;
}
