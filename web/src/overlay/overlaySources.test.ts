import { describe, expect, it } from 'vitest';
import { Listen, OverlayHandlers, startOverlaySources } from './overlaySources';

function fakeShell(failing: string[] = []) {
  const handlers = new Map<string, (payload: unknown) => void>();
  const pending: { event: string; settle: () => void }[] = [];
  const stopped: string[] = [];
  const listen: Listen = (event, handler) =>
    new Promise((resolve, reject) => {
      pending.push({
        event,
        settle: () => {
          if (failing.includes(event)) return reject(new Error('no'));
          handlers.set(event, handler);
          resolve(() => stopped.push(event));
        },
      });
    });
  const settleAll = async () => {
    for (const p of pending.splice(0)) p.settle();
    for (let i = 0; i < 5; i++) await Promise.resolve();
  };
  return { handlers, listen, settleAll, stopped, send: (event: string, payload?: unknown) => handlers.get(event)?.(payload) };
}

function recorder() {
  const heard: unknown[][] = [];
  const handlers: OverlayHandlers = {
    state: (s) => heard.push(['state', s]),
    pointer: (p) => heard.push(['pointer', p]),
    cursor: (c) => heard.push(['cursor', c]),
    pressedElsewhere: () => heard.push(['pressed']),
    covered: (c) => heard.push(['covered', c]),
  };
  return { heard, handlers };
}

const flush = async () => {
  for (let i = 0; i < 5; i++) await Promise.resolve();
};

describe('the overlay page listening to its core', () => {
  it('asks for its state once every subscription is settled, and an event beats the answer', async () => {
    const shell = fakeShell();
    const { heard, handlers } = recorder();
    let answer: (value: unknown) => void = () => {};
    let asked = 0;
    startOverlaySources(
      shell.listen,
      () => {
        asked++;
        return new Promise((resolve) => (answer = resolve));
      },
      handlers,
      () => {},
    );
    await flush();
    expect(asked).toBe(0);
    await shell.settleAll();
    expect(asked).toBe(1);
    shell.send('overlay:state', { site: 'event' });
    answer({ site: 'answer' });
    await flush();
    expect(heard).toEqual([['state', { site: 'event' }]]);
  });

  it('logs each failed subscription with its own sentence and keeps the others', async () => {
    const shell = fakeShell(['overlay:cursor', 'window:moved']);
    const { heard, handlers } = recorder();
    const logged: string[] = [];
    startOverlaySources(
      shell.listen,
      () => Promise.reject(new Error('down')),
      handlers,
      (what) => logged.push(what),
    );
    await shell.settleAll();
    await flush();
    shell.send('overlay:pressed-elsewhere');
    shell.send('overlay:pointer', true);
    shell.send('overlay:covered', [{ left: 1, top: 2, width: 3, height: 4 }, { left: 'x' }, null]);
    expect(logged.sort()).toEqual([
      'Could not follow the cursor for hovering',
      'Could not listen for the table moving',
      'Could not load what to show',
    ]);
    expect(heard).toEqual([['pressed'], ['pointer', true], ['covered', [{ left: 1, top: 2, width: 3, height: 4 }]]]);
  });

  it('counts a window move as a press elsewhere', async () => {
    const shell = fakeShell();
    const { heard, handlers } = recorder();
    startOverlaySources(
      shell.listen,
      () => new Promise(() => {}),
      handlers,
      () => {},
    );
    await shell.settleAll();
    shell.send('window:moved', null);
    expect(heard).toEqual([['pressed']]);
  });

  it('ends the subscriptions confirmed after it stopped, and hears nothing more', async () => {
    const shell = fakeShell();
    const { heard, handlers } = recorder();
    let asked = 0;
    const stop = startOverlaySources(
      shell.listen,
      async () => asked++,
      handlers,
      () => {},
    );
    stop();
    await shell.settleAll();
    shell.send('overlay:state', {});
    expect(shell.stopped).toHaveLength(6);
    expect(heard).toEqual([]);
    expect(asked).toBe(0);
  });
});
