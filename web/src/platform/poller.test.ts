import { afterEach, describe, expect, it } from 'vitest';
import { setLogSender } from './logging';
import { sameJson, startPoller, Timers } from './poller';

class ManualTimers implements Timers {
  work: (() => void) | null = null;
  cleared = false;
  setInterval(work: () => void) {
    this.work = work;
    return 1;
  }
  clearInterval() {
    this.cleared = true;
  }
  tick() {
    this.work?.();
  }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('the shared poller', () => {
  const logged: string[] = [];
  setLogSender((level, what, detail) => logged.push(`${level} ${what}: ${detail}`));
  afterEach(() => {
    logged.length = 0;
  });

  it('asks at once, keeps the value when the answer is the same and takes a changed one', async () => {
    const answers = [[1], [1], [2]];
    const seen: unknown[] = [];
    const timers = new ManualTimers();
    const poller = startPoller(
      { fetch: async () => answers.shift(), intervalMs: 3000, initial: [] as unknown, label: 'Site detection', same: sameJson },
      (v) => seen.push(v),
      timers,
    );
    await settle();
    timers.tick();
    await settle();
    timers.tick();
    await settle();
    expect(seen).toEqual([[1], [2]]);
    expect(poller.current()).toEqual([2]);
  });

  it('logs each failure with its label and takes the value after a failure when given', async () => {
    const timers = new ManualTimers();
    const seen: string[][] = [];
    const all = ['pokerstars', 'winamax', 'partypoker', 'ggpoker'];
    startPoller(
      {
        fetch: () => Promise.reject('Command poker_clients_running not allowed by ACL'),
        intervalMs: 3000,
        initial: [] as string[],
        label: 'Poker client check',
        same: sameJson,
        afterFailure: all,
      },
      (v) => seen.push(v),
      timers,
    );
    await settle();
    timers.tick();
    await settle();
    expect(logged).toEqual([
      'error Poker client check failed: Command poker_clients_running not allowed by ACL',
      'error Poker client check failed: Command poker_clients_running not allowed by ACL',
    ]);
    // The same value after the second failure causes no second redraw.
    expect(seen).toEqual([all]);
  });

  it('keeps its value after a failure when no value is given, and drops answers once stopped', async () => {
    const timers = new ManualTimers();
    const seen: number[] = [];
    let answer: (value: number) => void = () => {};
    const poller = startPoller(
      {
        fetch: () => new Promise<number>((resolve) => (answer = resolve)),
        intervalMs: 1000,
        initial: 0,
        label: 'Overlay status',
        same: (a, b) => a === b,
      },
      (v) => seen.push(v),
      timers,
    );
    poller.stop();
    answer(5);
    await settle();
    expect(timers.cleared).toBe(true);
    expect(seen).toEqual([]);
    expect(poller.current()).toBe(0);
  });

  it('asks at once when told to, and drops an older answer that comes after a newer one', async () => {
    const timers = new ManualTimers();
    const seen: string[] = [];
    const pending: ((value: string) => void)[] = [];
    const poller = startPoller(
      {
        fetch: () => new Promise<string>((resolve) => pending.push(resolve)),
        intervalMs: 3000,
        initial: 'checking',
        label: 'Site detection',
        same: (a, b) => a === b,
      },
      (v) => seen.push(v),
      timers,
    );
    // The client is located while the first detection still runs: the second ask answers first.
    poller.pollNow();
    pending[1]('found');
    await settle();
    pending[0]('not found');
    await settle();
    expect(seen).toEqual(['found']);
    poller.stop();
    poller.pollNow();
    expect(pending).toHaveLength(2);
  });
});
