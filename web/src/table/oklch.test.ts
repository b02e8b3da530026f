import { describe, expect, it } from 'vitest';
import { oklch } from './oklch';

describe('OKLCH colours in sRGB', () => {
  it.each([
    [1, 0, 0, '#ffffff'],
    [0, 0, 0, '#000000'],
    [0.627955, 0.257683, 29.2339, '#ff0000'],
    [0.519752, 0.176858, 142.495, '#008000'],
    [0.452014, 0.313214, 264.052, '#0000ff'],
  ])('oklch(%f %f %f) is %s', (l, c, h, hex) => {
    expect(oklch(l, c, h)).toBe(hex);
  });
});
