// Events: subscriptions to the core's and other windows' events, and emissions to all windows
// or to one. A subscription is asynchronous; ending it before the shell has confirmed it still
// ends it once confirmed.
import { desktopShell, ShellEvent } from './desktop';
import { shellOperation } from './commands';

export type Unlisten = () => void;

export function listen<T = unknown>(event: string, handler: (payload: T, message: ShellEvent<T>) => void): Promise<Unlisten> {
  const shell = desktopShell();
  if (!shell) return Promise.resolve(() => {});
  return shell.listen(event, (message) => handler(message.payload as T, message as ShellEvent<T>));
}

// Subscribes at once and answers a function that ends the subscription whenever it is called,
// before or after the subscription is made. `onFailure` hears a subscription that failed.
export function subscribe<T = unknown>(event: string, handler: (payload: T) => void, onFailure?: (error: unknown) => void): Unlisten {
  let ended = false;
  let unlisten: Unlisten | undefined;
  listen<T>(event, (payload) => {
    if (!ended) handler(payload);
  }).then(
    (stop) => {
      if (ended) stop();
      else unlisten = stop;
    },
    (error) => onFailure?.(error),
  );
  return () => {
    if (ended) return;
    ended = true;
    unlisten?.();
  };
}

export function emitAll(event: string, payload?: unknown): Promise<void> {
  if (!desktopShell()) return Promise.resolve();
  return shellOperation<void>('event:emit', { event, payload: payload ?? null });
}

export function emitTo(label: string, event: string, payload?: unknown): Promise<void> {
  if (!desktopShell()) return Promise.resolve();
  return shellOperation<void>('event:emit_to', { target: label, event, payload: payload ?? null });
}
