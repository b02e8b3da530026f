import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DesktopShell, ShellEvent } from './desktop';
import { setLogSender } from './logging';
import { CLOSE_REQUEST_LIMIT_MS, onCloseRequested } from './windowOps';

// A desktop shell that records its operations and lets the test send events.
function fakeShell() {
  const handlers = new Map<string, (message: ShellEvent) => void>();
  const operations: string[] = [];
  const shell: DesktopShell = {
    ready: Promise.resolve({ label: 'main', customTitleBar: false }),
    invoke: () => Promise.resolve(null),
    shell: (operation) => {
      operations.push(operation);
      return Promise.resolve(null);
    },
    listen: (event, handler) => {
      handlers.set(event, handler);
      return Promise.resolve(() => handlers.delete(event));
    },
    onCustomTitleBar: () => () => {},
  };
  const send = (event: string) => handlers.get(event)?.({ event, payload: null });
  return { shell, operations, send };
}

describe('a close request in the desktop application', () => {
  let desktop: ReturnType<typeof fakeShell>;
  let logged: string[];

  beforeEach(() => {
    vi.useFakeTimers();
    desktop = fakeShell();
    vi.stubGlobal('window', { __TARVO_SHELL__: desktop.shell });
    logged = [];
    setLogSender((_level, what) => logged.push(what));
  });

  afterEach(() => {
    setLogSender(undefined);
    vi.unstubAllGlobals();
    vi.useRealTimers();
  });

  const saves: [string, () => Promise<void>, string[]][] = [
    ['a save that finishes', () => Promise.resolve(), []],
    ['a save that rejects', () => Promise.reject(new Error('disk full')), ['Could not save before closing']],
    [
      'a save that throws before it returns a promise',
      () => {
        throw new Error('no hand open');
      },
      ['Could not save before closing'],
    ],
  ];

  it.each(saves)('closes the window after %s', async (_name, save, expectedLog) => {
    onCloseRequested(save);
    await vi.advanceTimersByTimeAsync(0);
    desktop.send('window:close-requested');
    await vi.advanceTimersByTimeAsync(0);
    expect(desktop.operations).toEqual(['window:destroy']);
    expect(logged).toEqual(expectedLog);
  });

  it('closes the window once the time limit passes on a save that never finishes', async () => {
    onCloseRequested(() => new Promise<void>(() => {}));
    await vi.advanceTimersByTimeAsync(0);
    desktop.send('window:close-requested');
    await vi.advanceTimersByTimeAsync(CLOSE_REQUEST_LIMIT_MS - 1);
    expect(desktop.operations).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(desktop.operations).toEqual(['window:destroy']);
  });
});
