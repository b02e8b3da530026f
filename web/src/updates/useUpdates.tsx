// The main window's update flow as a hook: the flow (started once, in the application only),
// its state, the installation after the restart question (asked unless the overlay status
// answered that no table is followed), and the question's dialog to draw over the frame.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, useSyncExternalStore } from 'react';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { subscribe } from '../platform/events';
import { RestartDialog } from './RestartDialog';
import { UpdateFlow } from './updateFlow';
import { restartAsked } from './updateState';

// `tables`: the followed tables as the overlay status answered, none before it answered.
export function useUpdates(tables: number | null) {
  const [flow] = useState(
    () => new UpdateFlow({ call: (command) => callCommand(command), listen: (event, handler) => subscribe(event, handler) }),
  );
  useEffect(() => (isDesktop() ? flow.start() : undefined), [flow]);
  const state = useSyncExternalStore(flow.subscribe, flow.snapshot);

  const followed = useRef(tables);
  useLayoutEffect(() => {
    followed.current = tables;
  });
  const [answer, setAnswer] = useState<((restart: boolean) => void) | null>(null);
  const askRestart = useCallback(
    () => (restartAsked(followed.current) ? new Promise<boolean>((resolve) => setAnswer(() => resolve)) : Promise.resolve(true)),
    [],
  );
  // Answers whether installing started; rejects with the failure.
  const install = useCallback(() => flow.install(askRestart), [flow, askRestart]);
  // For the buttons whose failure shows in the state (the navigation's, the required-update
  // screen's): the core logs it.
  const installFromButton = useCallback(() => void install().catch(() => {}), [install]);

  const dialog = answer && (
    <RestartDialog
      onAnswer={(restart) => {
        answer(restart);
        setAnswer(null);
      }}
    />
  );
  return { flow, state, install, installFromButton, dialog };
}
