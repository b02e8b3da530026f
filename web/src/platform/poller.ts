// The shared poller: asks at once and then every interval, keeps the current value when an
// answer is the same (so nothing is redrawn), logs each failed poll and never stops on
// failures; stopping it drops late answers.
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
  stop(): void;
}

export function startPoller<T>(options: PollOptions<T>, onChange: (value: T) => void, timers: Timers = realTimers): Poller<T> {
  let value = options.initial;
  let stopped = false;
  const take = (next: T) => {
    if (stopped || options.same(value, next)) return;
    value = next;
    onChange(value);
  };
  const poll = () => {
    options.fetch().then(take, (error) => {
      if (stopped) return;
      logFailure(`${options.label} failed`, error);
      if ('afterFailure' in options && options.afterFailure !== undefined) take(options.afterFailure);
    });
  };
  poll();
  const handle = timers.setInterval(poll, options.intervalMs);
  return {
    current: () => value,
    stop: () => {
      stopped = true;
      timers.clearInterval(handle);
    },
  };
}

export const sameJson = <T>(a: T, b: T): boolean => JSON.stringify(a) === JSON.stringify(b);
