import { describe, expect, it } from 'vitest';
import { DataVersionStore } from './dataVersion';
import { ClockStore, dayInZone } from './clock';

describe('the data version', () => {
  it('rises on every "hands:changed", which also ends the rebuild progress', () => {
    const store = new DataVersionStore();
    store.rebuilding({ done: 3, total: 10 });
    expect(store.snapshot()).toEqual({ version: 0, rebuild: { done: 3, total: 10 } });
    store.handsChanged();
    expect(store.snapshot()).toEqual({ version: 1, rebuild: null });
  });

  it('takes rebuild progress without raising the version and clears it when done equals total', () => {
    const store = new DataVersionStore();
    store.rebuilding({ done: 10, total: 10 });
    expect(store.snapshot()).toEqual({ version: 0, rebuild: null });
    store.rebuilding({ done: 1, total: 4 });
    expect(store.snapshot().version).toBe(0);
    expect(store.snapshot().rebuild).toEqual({ done: 1, total: 4 });
  });
});

describe('the day clock', () => {
  it('writes the day in the chosen zone', () => {
    // 2026-09-20 23:30 UTC is already the 21st in Paris.
    const at = Date.UTC(2026, 8, 20, 23, 30);
    expect(dayInZone(at, 'UTC')).toBe('2026-09-20');
    expect(dayInZone(at, 'Europe/Paris')).toBe('2026-09-21');
  });

  it('stays the same object within a day and changes right after midnight', () => {
    let now = Date.UTC(2026, 8, 20, 21, 0);
    const store = new ClockStore('Europe/Paris', () => now);
    const first = store.snapshot();
    now += 30 * 60_000;
    store.check();
    expect(store.snapshot()).toBe(first);
    now = Date.UTC(2026, 8, 20, 22, 0, 1);
    store.check();
    expect(store.snapshot()).not.toBe(first);
    expect(store.snapshot().today).toBe('2026-09-21');
  });
});
