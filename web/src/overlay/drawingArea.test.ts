import { describe, expect, it } from 'vitest';
import { pageSizeOf } from './drawingArea';

describe("the overlay window's size from the shell", () => {
  it.each([
    { name: 'at scale 1', physical: { width: 800, height: 560 }, scale: 1, size: { width: 800, height: 560 } },
    { name: 'in page pixels at scale 1.5', physical: { width: 1200, height: 840 }, scale: 1.5, size: { width: 800, height: 560 } },
    { name: 'at scale 1 for a broken scale', physical: { width: 800, height: 560 }, scale: 0, size: { width: 800, height: 560 } },
    { name: 'none for an answer without a size', physical: { width: 800 }, scale: 1, size: null },
    { name: 'none for a negative size', physical: { width: -1, height: 5 }, scale: 1, size: null },
  ])('$name', ({ physical, scale, size }) => {
    expect(pageSizeOf(physical, scale)).toEqual(size);
  });
});
