// Calling the core's commands: a name, an arguments object with camelCase keys and, for the
// commands that take a file, its bytes. Answers the command's JSON result; rejects with the
// core's error sentence as a plain string.
import { desktopShell, InvokeOptions, NotInDesktopError } from './desktop';

export function callCommand<T = unknown>(command: string, args?: Record<string, unknown>, options?: InvokeOptions): Promise<T> {
  const shell = desktopShell();
  // Outside the desktop application there is no core to call.
  if (!shell) return Promise.reject(new NotInDesktopError());
  return shell.invoke(command, args, options) as Promise<T>;
}

// One of the window shell's own operations ("window:minimize").
export function shellOperation<T = unknown>(operation: string, args?: Record<string, unknown>): Promise<T> {
  const shell = desktopShell();
  if (!shell) return Promise.reject(new NotInDesktopError());
  return shell.shell(operation, args) as Promise<T>;
}
