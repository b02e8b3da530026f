import { describe, expect, it } from 'vitest';
import { screenSeatOf } from './seats';

describe('the screen seat of a hand-history seat', () => {
  it.each([
    // seat, size, hero seat, hero screen seat, screen seat
    [3, 6, 3, 0, 0],
    [4, 6, 3, 0, 1],
    [2, 6, 3, 0, 5],
    [1, 6, 3, 0, 4],
    [1, 9, 9, 4, 5],
    [9, 9, 9, 4, 4],
    [1, 6, null, null, 0],
    [6, 6, null, null, 5],
    [6, 6, 2, null, 5],
    [6, 6, null, 3, 5],
    [2, 2, 1, 1, 0],
  ])('seat %d of %d with the hero in seat %s shown at %s is screen seat %d', (seat, size, hero, heroScreen, screen) => {
    expect(screenSeatOf(seat, size, hero, heroScreen)).toBe(screen);
  });

  it('keeps every seat within the table, bad seats included', () => {
    for (const seat of [0, -3, 11, 25]) {
      const screen = screenSeatOf(seat, 10, 4, 7);
      expect(screen).toBeGreaterThanOrEqual(0);
      expect(screen).toBeLessThan(10);
    }
    expect(screenSeatOf(Number.NaN, 6, 3, 0)).toBe(0);
    expect(screenSeatOf(3, 0, 3, 0)).toBe(0);
    expect(screenSeatOf(3, Number.NaN, 3, 0)).toBe(0);
  });
});
