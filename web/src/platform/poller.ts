// The shared poller: asks at once and then every interval, keeps the current value when an
// answer is the same (so nothing is redrawn), logs each failed poll and never stops on
// failures; stopping it drops late answers. `pollNow` asks at once between two intervals (a
// client just located); an answer to an older ask that comes after a newer one is dropped.
import { logFailure } from './logging';

export interface PollOptions<T> {
  fetch: () => Promise<T>;
  intervalMs: number;
  initial: T;
  label: string;
  same: (a: T, b: T) => boolean;
  // Taken as the current value after a failed poll, when given.
  afterFailure?: T;
}

export interface Timers {
  setInterval(work: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

const realTimers: Timers = {
  setInterval: (work, ms) => setInterval(work, ms),
  clearInterval: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
};

export interface Poller<T> {
  current(): T;
  pollNow(): void;
  stop(): void;
}

export function startPoller<T>(options: PollOptions<T>, onChange: (value: T) => void, timers: Timers = realTimers): Poller<T> {
  let value = options.initial;
  let stopped = false;
  // The number of the last ask made, and of the last one answered.
  let asked = 0;
  let answered = 0;
  const take = (ask: number, next: T) => {
    if (stopped || ask < answered) return;
    answered = ask;
    if (options.same(value, next)) return;
    value = next;
    onChange(value);
  };
  const poll = () => {
    const ask = ++asked;
    options.fetch().then(
      (next) => take(ask, next),
      (error) => {
        if (stopped || ask < answered) return;
        logFailure(`${options.label} failed`, error);
        if ('afterFailure' in options && options.afterFailure !== undefined) take(ask, options.afterFailure);
      },
    );
  };
  poll();
  const handle = timers.setInterval(poll, options.intervalMs);
  return {
    current: () => value,
    pollNow: () => {
      if (!stopped) poll();
    },
    stop: () => {
      stopped = true;
      timers.clearInterval(handle);
    },
  };
}

export const sameJson = <T>(a: T, b: T): boolean => JSON.stringify(a) === JSON.stringify(b);
