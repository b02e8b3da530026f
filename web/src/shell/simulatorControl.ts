// The main window's control of the table simulator: whether it runs (asked once, then
// followed through "simulator:running"), a press that starts or stops it (none while a start
// is under way), and what the button shows and hints.
import { useCallback, useEffect, useRef, useState } from 'react';
import { msg } from '../i18n/msg';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { subscribe } from '../platform/events';
import { logFailure } from '../platform/logging';

export interface SimulatorState {
  running: boolean;
  starting: boolean;
  failed: boolean;
}

const FAILURE = 'Could not start the table simulator';

// The button's label and hint.
export function simulatorButtonTexts(state: SimulatorState): { label: string; hint: string } {
  return {
    label: state.starting ? msg('Starting…') : msg('Simulator'),
    hint: state.failed
      ? msg('Could not start the table simulator. Try again.')
      : state.running
        ? msg('Close the table simulator')
        : msg('Open a practice table with the HUD over it'),
  };
}

// The toggle's answer, or its failure, applied to the state.
export function afterToggle(state: SimulatorState, answer: { running: boolean } | { failed: true }): SimulatorState {
  if ('failed' in answer) return { running: state.running, starting: false, failed: true };
  return { running: answer.running, starting: false, failed: false };
}

export function useSimulator(): { available: boolean; state: SimulatorState; press: () => void } {
  const available = isDesktop();
  const [state, setState] = useState<SimulatorState>({ running: false, starting: false, failed: false });
  useEffect(() => {
    if (!available) return;
    const stop = subscribe<boolean>(
      'simulator:running',
      (running) => setState((s) => ({ ...s, running })),
      (error) => logFailure(FAILURE, error),
    );
    callCommand<boolean>('simulator_running').then(
      (running) => setState((s) => ({ ...s, running })),
      (error) => logFailure(FAILURE, error),
    );
    return stop;
  }, [available]);
  // A toggle under way: a press meanwhile does nothing.
  const busy = useRef(false);
  const press = useCallback(() => {
    if (busy.current) return;
    busy.current = true;
    setState((s) => ({ ...s, starting: !s.running, failed: false }));
    callCommand<boolean>('toggle_simulator').then(
      (running) => {
        busy.current = false;
        setState((now) => afterToggle(now, { running }));
      },
      (error) => {
        busy.current = false;
        logFailure(FAILURE, error);
        setState((now) => afterToggle(now, { failed: true }));
      },
    );
  }, []);
  return { available, state, press };
}
