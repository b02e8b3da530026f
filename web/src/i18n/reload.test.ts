import { afterEach, describe, expect, it, vi } from 'vitest';
import { reloadAfterSaves, SAVES_BEFORE_RELOAD_MS } from './index';

afterEach(() => vi.useRealTimers());

describe('a reload in another language', () => {
  it('waits for the window’s pending saves', async () => {
    const order: string[] = [];
    await reloadAfterSaves(
      async () => {
        await Promise.resolve();
        order.push('saved');
      },
      () => order.push('reloaded'),
    );
    expect(order).toEqual(['saved', 'reloaded']);
  });

  it('waits at most 1,500 ms, and reloads after a failed save too', async () => {
    vi.useFakeTimers();
    const reload = vi.fn();
    void reloadAfterSaves(() => new Promise(() => {}), reload);
    await vi.advanceTimersByTimeAsync(SAVES_BEFORE_RELOAD_MS - 1);
    expect(reload).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(reload).toHaveBeenCalledOnce();
    const again = vi.fn();
    await reloadAfterSaves(() => Promise.reject(new Error('x')), again);
    expect(again).toHaveBeenCalledOnce();
  });
});
