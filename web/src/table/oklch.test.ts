import { describe, expect, it } from 'vitest';
import { mixOklch, oklch, rgbToOklch } from './oklch';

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

  it.each(['#ff0000', '#008000', '#0000ff', '#1b6ef3', '#fafafb'])('reads %s back from its OKLCH form', (hex) => {
    const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
    expect(oklch(...rgbToOklch(r, g, b))).toBe(hex);
  });
});

describe('mixing in OKLCH', () => {
  it.each([
    ['#fafafb', '#16a34a', 0, '#fafafb'],
    ['#fafafb', '#16a34a', 100, '#16a34a'],
    ['#112233', '#c50516', 150, '#c50516'],
  ])('%s mixed with %s at %d%% is %s', (base, over, share, mixed) => {
    expect(mixOklch(base, over, share)).toBe(mixed);
  });

  it('takes the hue of the coloured side when the other is a gray, as CSS does', () => {
    // color-mix(in oklch, white, red 50%): the lightness and chroma halfway, red's hue.
    expect(mixOklch('#ffffff', '#ff0000', 50)).toBe(oklch((1 + 0.627955) / 2, 0.257683 / 2, 29.2339));
  });

  it('keeps the hue of a colour mixed into a faintly tinted gray', () => {
    const hueOf = (hex: string) =>
      rgbToOklch(...([1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255) as [number, number, number]))[2];
    // The light page surface leans blue; a green mixed into it stays green.
    expect(hueOf(mixOklch('#fafafb', '#00792f', 30))).toBeCloseTo(hueOf('#00792f'), 0);
  });

  it('turns the shorter way round the hue circle', () => {
    // A red (29°) and a magenta (about 328°) meet near 359°, not near 178° (a green-cyan).
    const [, , hue] = rgbToOklch(
      ...([1, 3, 5].map((i) => parseInt(mixOklch('#ff0000', '#ff00ff', 50).slice(i, i + 2), 16) / 255) as [number, number, number]),
    );
    expect(hue < 30 || hue > 320).toBe(true);
  });
});
