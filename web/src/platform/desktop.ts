// The window shell's interface, published by the desktop application as a global object in
// every page before the page's own scripts run. Its presence is the desktop flag: without it
// the page runs in a plain browser (the development harness).

export interface ShellEvent<T = unknown> {
  event: string;
  payload: T;
}

export interface InvokeOptions {
  bytes?: ArrayBuffer | Uint8Array;
  fileName?: string;
  fileType?: string;
}

export interface ShellFacts {
  label: string;
  customTitleBar: boolean;
}

export interface DesktopShell {
  ready: Promise<ShellFacts>;
  invoke(command: string, args?: Record<string, unknown>, options?: InvokeOptions): Promise<unknown>;
  shell(operation: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (message: ShellEvent) => void): Promise<() => void>;
  onCustomTitleBar(callback: (on: boolean) => void): () => void;
}

declare global {
  interface Window {
    __TARVO_SHELL__?: DesktopShell;
  }
}

export function desktopShell(): DesktopShell | undefined {
  return typeof window === 'undefined' ? undefined : window.__TARVO_SHELL__;
}

export function isDesktop(): boolean {
  return desktopShell() !== undefined;
}

export class NotInDesktopError extends Error {
  constructor() {
    super('Not running inside the desktop application');
    this.name = 'NotInDesktopError';
  }
}
