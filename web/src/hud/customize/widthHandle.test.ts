import { describe, expect, it } from 'vitest';
import type { WidthStop } from '../widthStops';
import { draggedWidth, handleCursor, pinnedIn, steppedWidth, storedUnits, widthInForce } from './widthHandle';

const stops: WidthStop[] = [
  { width: 80, rows: 3 },
  { width: 120, rows: 2 },
  { width: 200, rows: 1 },
];

describe('the width in force', () => {
  it.each([
    ['a stored width, times 16', 10, 160],
    ['a stored width past the widest, clamped', 40, 200],
    ['a stored width under the narrowest, clamped', 1, 80],
    ['no stored width: the default stop (the widest, for a grid)', undefined, 200],
  ])('%s', (_, stored, expected) => {
    expect(widthInForce('columns', stored, stops)).toBe(expected);
  });

  it('is the default stop of the row formats without a stored width', () => {
    const rows: WidthStop[] = [
      { width: 90, rows: 3, columns: 2 },
      { width: 130, rows: 2, columns: 3 },
      { width: 240, rows: 1, columns: 6 },
    ];
    expect(widthInForce('extended', undefined, rows)).toBe(130);
  });

  it('is none without stops', () => {
    expect(widthInForce('columns', 5, [])).toBeNull();
  });
});

describe('the width drag', () => {
  // A preview 400 pixels wide: the panel stays centred on 200.
  it.each([
    ['the far right stores the widest stop', 400, 1, 200],
    ['past the preview, still the widest', 900, 1, 200],
    ['twice the distance from the centre', 260, 1, 120],
    ['over the zoom', 320, 2, 120],
    ['left of the centre, the narrowest', 150, 1, 80],
  ])('%s', (_, edge, zoom, expected) => {
    expect(draggedWidth(edge, 400, zoom, stops)).toBe(expected);
  });

  it('pins the panel 16 pixels from the left once it no longer fits centred', () => {
    // In a 300-pixel preview a centred panel fits up to 268 pixels.
    expect(pinnedIn(268, 300)).toBe(false);
    expect(pinnedIn(269, 300)).toBe(true);
    // The edge at 290: centred it would be 280 wide, so it is pinned: 290 - 16, over the zoom 2.
    expect(draggedWidth(290, 300, 2, stops)).toBe(137);
    // Where the panel just fits the two rules meet.
    expect(
      draggedWidth(284, 300, 1, [
        { width: 0, rows: 1 },
        { width: 999, rows: 1 },
      ]),
    ).toBe(268);
  });

  it('stays within the stops on a zoom of 0', () => {
    expect(draggedWidth(300, 400, 0, stops)).toBe(200);
  });
});

describe('the handle', () => {
  it.each([
    ['one stop: nothing to change', [stops[0]], 80, 'not-allowed'],
    ['at the narrowest', stops, 80, 'e-resize'],
    ['at the widest', stops, 200, 'w-resize'],
    ['between', stops, 120, 'ew-resize'],
  ] as const)('shows its cursor %s', (_, given, width, cursor) => {
    expect(handleCursor(given, width)).toBe(cursor);
  });

  it.each([
    ['ArrowRight', 80, 120],
    ['ArrowRight', 100, 120],
    ['ArrowRight', 200, null],
    ['ArrowLeft', 200, 120],
    ['ArrowLeft', 130, 120],
    ['ArrowLeft', 80, null],
    ['ArrowUp', 120, null],
  ])('steps on %s from %i to %o', (key, width, expected) => {
    expect(steppedWidth(stops, width, key)).toBe(expected);
  });

  it('stores widths in units of 16 pixels', () => {
    expect(storedUnits(200)).toBe(12.5);
    expect(storedUnits(100)).toBe(6.25);
    expect(storedUnits(123.4567)).toBe(7.716);
  });
});
