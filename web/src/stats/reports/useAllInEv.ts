// The main window's all-in EV computation as React sees it: the window's one set of loops,
// made by `useAllInEvLoops` (told of the banning flag and of every "hands:changed") and handed
// down through `AllInEvContext`; a page that shows EV figures switches its loop on while it is
// shown with `useAllInEvComputation`. Outside the main window nothing runs.
import { createContext, useContext, useEffect, useState } from 'react';
import { callCommand } from '../../platform/commands';
import { subscribe } from '../../platform/events';
import { logFailure } from '../../platform/logging';
import { dataVersion } from '../../query/dataVersion';
import { AllInEvLoops } from './allInEv';
import { allInWorth } from './allInWorth';

export const AllInEvContext = createContext<AllInEvLoops | null>(null);

export function useAllInEvLoops(equityBanned: boolean): AllInEvLoops {
  const [loops] = useState(
    () =>
      new AllInEvLoops({
        call: (command, args) => callCommand(command, args),
        worth: allInWorth,
        raise: () => dataVersion.raise(),
        log: logFailure,
        now: () => performance.now(),
        later: (run) => void setTimeout(run, 0),
      }),
  );
  useEffect(() => loops.setBanned(equityBanned), [loops, equityBanned]);
  useEffect(
    () =>
      subscribe(
        'hands:changed',
        () => loops.handsChanged(),
        (error) => logFailure('Could not listen for the hands changing', error),
      ),
    [loops],
  );
  return loops;
}

export function useAllInEvComputation(): void {
  const loops = useContext(AllInEvContext);
  useEffect(() => loops?.switchOn(), [loops]);
}
