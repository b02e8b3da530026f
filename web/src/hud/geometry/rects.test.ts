import { describe, expect, it } from 'vitest';
import { barHome, barRect, isTablePoint, pointOfRect, rectAtPoint, rectsOverlap, seatGapPlace } from './rects';
import type { Rect } from './types';

const picture = { width: 1000, height: 700 };
const bar = { width: 214, height: 26 };

describe('table points', () => {
  it.each([
    [{ x: 0.3, y: 0.4 }, true],
    [{ x: 0, y: 1 }, true],
    [{ x: 1.2, y: 0.5 }, false],
    [{ x: 0.5, y: -0.01 }, false],
    [{ x: Number.NaN, y: 0.5 }, false],
    [{ x: '0.5', y: 0.5 }, false],
    [{ x: 0.5 }, false],
    [null, false],
    [[0.5, 0.5], false],
    ['{"x":0.5,"y":0.5}', false],
  ])('%j is a table point: %s', (value, valid) => {
    expect(isTablePoint(value)).toBe(valid);
  });
});

describe('panel rectangles', () => {
  it.each([
    ['centres the scaled panel on the point', { x: 0.5, y: 0.5 }, 2, { left: 320, top: 240, width: 360, height: 220 }],
    ['moves a panel at the corner back inside', { x: 1, y: 1 }, 1, { left: 820, top: 590, width: 180, height: 110 }],
    ['moves a panel past the top left back inside', { x: 0, y: 0 }, 1, { left: 0, top: 0, width: 180, height: 110 }],
    ['puts a panel larger than the picture at 0', { x: 0.5, y: 0.5 }, 10, { left: 0, top: 0, width: 1800, height: 1100 }],
    ['puts a panel at a broken point in the middle', { x: Number.NaN, y: Number.NaN }, 1, { left: 410, top: 295, width: 180, height: 110 }],
    ['puts a panel without a point in the middle', undefined, 1, { left: 410, top: 295, width: 180, height: 110 }],
  ])('%s', (_, point, scale, expected) => {
    expect(rectAtPoint(point, { width: 180, height: 110 }, picture, scale)).toEqual(expected);
  });

  it('keep a huge size finite once scaled', () => {
    const rect = rectAtPoint({ x: 0.5, y: 0.5 }, { width: Number.MAX_VALUE, height: Number.NaN }, picture, 2.4);
    expect([rect.left, rect.top, rect.width, rect.height]).toEqual([0, 350, Number.MAX_VALUE, 0]);
  });

  it('turn back into their centre point, held to the picture', () => {
    expect(pointOfRect({ left: 320, top: 240, width: 360, height: 220 }, picture)).toEqual({ x: 0.5, y: 0.5 });
    expect(pointOfRect({ left: 1500, top: -900, width: 10, height: 10 }, picture)).toEqual({ x: 1, y: 0 });
    expect(pointOfRect({ left: 10, top: 10, width: 10, height: 10 }, { width: 0, height: 700 })).toEqual({ x: 0.5, y: 0.5 });
  });

  it('overlap only when they share area: touching edges do not', () => {
    const a: Rect = { left: 0, top: 0, width: 10, height: 10 };
    expect(rectsOverlap(a, { left: 9.9, top: 9.9, width: 5, height: 5 })).toBe(true);
    expect(rectsOverlap(a, { left: 10, top: 0, width: 5, height: 5 })).toBe(false);
    expect(rectsOverlap(a, { left: 0, top: 10, width: 5, height: 5 })).toBe(false);
    expect(rectsOverlap(a, { left: 2, top: 2, width: 1, height: 1 })).toBe(true);
  });
});

describe('the table bar', () => {
  it.each([
    ['sits at the top centre without a point', null, { left: 393, top: 0, width: 214, height: 26 }],
    ['stays fully inside in the bottom right corner', { x: 1, y: 1 }, { left: 786, top: 674, width: 214, height: 26 }],
    ['has its top centre on the point', { x: 0.3, y: 0.5 }, { left: 193, top: 350, width: 214, height: 26 }],
  ])('%s', (_, point, expected) => {
    expect(barRect(point, bar, picture)).toEqual(expected);
  });

  it('goes home to the first free spot along the top, else to the middle', () => {
    expect(barHome([], bar, picture)).toEqual({ x: 0.5, y: 0 });
    const middle: Rect = { left: 450, top: 0, width: 100, height: 40 };
    // 0.6 puts the bar at 493 .. 707, still over the middle panel; 0.4 at 293 .. 507 too; 0.7 is free.
    expect(barHome([middle], bar, picture)).toEqual({ x: 0.7, y: 0 });
    expect(barHome([{ left: 0, top: 0, width: 1000, height: 5 }], bar, picture)).toEqual({ x: 0.5, y: 0 });
    expect(barHome([{ left: 0, top: 26, width: 1000, height: 50 }], bar, picture)).toEqual({ x: 0.5, y: 0 });
  });
});

describe('the around-the-seat place', () => {
  it('puts the gap cell over the plate', () => {
    // A 300 x 180 panel whose gap is centred at (150, 120), drawn at scale 2 on 1000 x 700:
    // the gap lies 30 below the panel's centre, so the centre goes 30 x 2 = 60 pixels above the plate.
    const place = seatGapPlace({ x: 0.5, y: 0.5 }, { width: 300, height: 180 }, { x: 150, y: 120 }, picture, 2);
    expect(place.x).toBeCloseTo(0.5, 12);
    expect(place.y).toBeCloseTo(0.5 - 60 / 700, 12);
  });

  it('is held to the picture, and is the plate itself on an empty picture', () => {
    expect(seatGapPlace({ x: 0.02, y: 0.98 }, { width: 300, height: 180 }, { x: 290, y: 0 }, picture, 1)).toEqual({ x: 0, y: 1 });
    expect(seatGapPlace({ x: 0.2, y: 0.7 }, { width: 300, height: 180 }, { x: 0, y: 0 }, { width: 0, height: 0 }, 1)).toEqual({
      x: 0.2,
      y: 0.7,
    });
  });
});
