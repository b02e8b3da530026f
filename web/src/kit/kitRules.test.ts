import { describe, expect, it } from 'vitest';
import { committedHex, hexFieldText, typedHex } from './hexColor';
import { hexOfHsv, hsvOf, wheelPoint } from './colorSpace';
import { steppedKey } from './stepKeys';

describe('the hex field', () => {
  it.each([
    ['a1b2c3', 'a1b2c3'],
    ['#a1b2c3', 'a1b2c3'],
    ['##ab', 'ab'],
    ['a1b2c3d4', 'a1b2c3d'],
  ])('typed %j holds %j', (typed, held) => expect(typedHex(typed)).toBe(held));

  it.each([
    ['A1B2C3', '#a1b2c3'],
    ['#A1b2C3', '#a1b2c3'],
    [' 00ff00 ', '#00ff00'],
    ['a1b2c', null],
    ['a1b2c3d', null],
    ['g1b2c3', null],
    ['', null],
  ])('committed %j gives %j', (text, color) => expect(committedHex(text)).toBe(color));

  it('shows a colour in capitals without "#", and nothing for none', () => {
    expect(hexFieldText('#a1b2c3')).toBe('A1B2C3');
    expect(hexFieldText(null)).toBe('');
  });
});

describe('a stepped slider', () => {
  it.each([
    // Transparency 0..100 in steps of 1: a page is ten steps.
    ['ArrowRight', 50, 100, 51],
    ['ArrowDown', 50, 100, 49],
    ['PageUp', 50, 100, 60],
    ['PageDown', 5, 100, 0],
    ['PageUp', 95, 100, 100],
    // Five font sizes: a tenth of the range is under a step, so a page is one step.
    ['PageUp', 2, 4, 3],
    ['PageDown', 0, 4, 0],
    // The glows: 21 positions, a page is two.
    ['PageUp', 3, 20, 5],
    ['Home', 7, 20, 0],
    ['End', 7, 20, 20],
    ['a', 7, 20, null],
  ] as const)('%s at %d of 0..%d moves to %j', (key, at, last, to) => expect(steppedKey(key, at, last)).toBe(to));
});

describe('the colour wheel', () => {
  it.each(['#ff0000', '#00f900', '#0433ff', '#10141b', '#ffffff', '#000000', '#8b5cf6'])(
    'takes %s to hue, saturation and value and back',
    (color) => {
      expect(hexOfHsv(hsvOf(color))).toBe(color);
    },
  );

  it.each([
    // Straight up is red, clockwise: right is a quarter turn; the rim is full saturation.
    [0, -50, 50, { h: 0, s: 1 }],
    [50, 0, 50, { h: 90, s: 1 }],
    [0, 25, 50, { h: 180, s: 0.5 }],
    [-80, 0, 50, { h: 270, s: 1 }],
  ])('reads the point (%d, %d) of a wheel of radius %d', (x, y, radius, point) => {
    const read = wheelPoint(x, y, radius);
    expect(read.h).toBeCloseTo(point.h);
    expect(read.s).toBeCloseTo(point.s);
  });
});
