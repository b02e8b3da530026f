import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { NOTICE_MS, noticeTimer } from './noticeTimer';

describe('the compact notice closing itself', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  // Each step: the time that passes, then what the pointer does (or the notice going away),
  // then how often the notice has closed by then.
  it.each([
    {
      name: 'left alone: once, 5,000 ms after it shows',
      steps: [
        [NOTICE_MS - 1, null, 0],
        [1, null, 1],
        [NOTICE_MS * 3, null, 1],
      ],
    },
    {
      name: 'the pointer resting on it holds it; leaving starts the 5,000 ms again',
      steps: [
        [4000, 'over', 0],
        [NOTICE_MS * 2, 'off', 0],
        [NOTICE_MS - 1, null, 0],
        [1, null, 1],
      ],
    },
    {
      name: 'gone before its time: never',
      steps: [
        [4000, 'gone', 0],
        [NOTICE_MS, null, 0],
      ],
    },
  ] as { name: string; steps: [number, 'over' | 'off' | 'gone' | null, number][] }[])('$name', ({ steps }) => {
    let closed = 0;
    const timer = noticeTimer(() => closed++);
    for (const [ms, then, wanted] of steps) {
      vi.advanceTimersByTime(ms);
      if (then === 'over' || then === 'off') timer.hover(then === 'over');
      if (then === 'gone') timer.dispose();
      expect(closed).toBe(wanted);
    }
  });
});
