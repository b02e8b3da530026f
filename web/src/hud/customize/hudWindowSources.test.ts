import { describe, expect, it } from 'vitest';
import { startHudWindowSources, type Listen } from './hudWindowSources';

// Subscriptions that settle when told, and the events they hear.
function fakeEvents(failing: string[] = []) {
  const handlers = new Map<string, (payload: unknown) => void>();
  const settle: (() => void)[] = [];
  const listen: Listen = (event, handler) =>
    new Promise((resolve, reject) => {
      settle.push(() => {
        if (failing.includes(event)) return reject(new Error('no channel'));
        handlers.set(event, handler);
        resolve(() => handlers.delete(event));
      });
    });
  return { listen, handlers, settleAll: () => settle.splice(0).forEach((s) => s()) };
}

const tick = () => new Promise((resolve) => setTimeout(resolve, 0));

function start(read: () => Promise<unknown>, failing: string[] = []) {
  const events = fakeEvents(failing);
  const heard = { tables: [] as (number | null)[], huds: [] as unknown[], logs: [] as string[], reads: 0 };
  const stop = startHudWindowSources(
    events.listen,
    () => {
      heard.reads += 1;
      return read();
    },
    { table: (seats) => heard.tables.push(seats), hud: (section) => heard.huds.push(section) },
    (what) => heard.logs.push(what),
  );
  return { events, heard, stop };
}

describe('the HUD window', () => {
  it('listens before it reads the settings', async () => {
    const { events, heard } = start(async () => ({ hud: { format: 'columns' } }));
    await tick();
    expect(heard.reads).toBe(0);
    events.settleAll();
    await tick();
    expect(heard.reads).toBe(1);
    expect(heard.huds).toEqual([{ format: 'columns' }]);
  });

  it('keeps an event heard before the settings are answered over the older answer', async () => {
    let answer: (value: unknown) => void = () => {};
    const { events, heard } = start(() => new Promise((resolve) => (answer = resolve)));
    events.settleAll();
    await tick();
    events.handlers.get('settings:hud')?.({ format: 'tiles' });
    answer({ hud: { format: 'columns' } });
    await tick();
    expect(heard.huds).toEqual([{ format: 'tiles' }]);
  });

  it.each([
    [0, null],
    [2.5, null],
    ['6', 6],
    ['six', null],
    ['', null],
    [-3, null],
    [null, null],
    [9, 9],
  ])('takes "hud-window:table" of %o as the table %o', async (payload, seats) => {
    const { events, heard } = start(async () => ({}));
    events.settleAll();
    await tick();
    events.handlers.get('hud-window:table')?.(payload);
    expect(heard.tables).toEqual([seats]);
  });

  it('logs a failed subscription with its own sentence and still reads the settings', async () => {
    const { events, heard } = start(async () => ({ hud: {} }), ['hud-window:table']);
    events.settleAll();
    await tick();
    expect(heard.logs).toEqual(['Could not listen for the table opening the HUD window']);
    expect(heard.huds).toEqual([{}]);
  });

  it('logs a failed read and leaves what is shown', async () => {
    const { events, heard } = start(() => Promise.reject(new Error('closed')));
    events.settleAll();
    await tick();
    expect(heard.logs).toEqual(['Could not load settings']);
    expect(heard.huds).toEqual([]);
  });

  it('hears nothing once stopped, and lets go of what settles later', async () => {
    const { events, heard, stop } = start(async () => ({ hud: {} }));
    stop();
    events.settleAll();
    await tick();
    expect(events.handlers.size).toBe(0);
    expect(heard.reads).toBe(0);
  });
});
