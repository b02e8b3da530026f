import { describe, expect, it } from 'vitest';
import type { WidgetId } from '../catalogue';
import { bottomEdgeMoved, bottomEdgeShown, glowOf, leftEdgeMoved, rightEdgeMoved, sideEdgesShown } from './edges';
import { columnStep } from './geometry';
import { layOut } from './layOut';

const WIDTH = 1600;
const step = columnStep(WIDTH);
const itemAt = (widget: WidgetId, x: number, w: number) =>
  layOut({ places: [{ widget, x, y: 0, w }] }, { width: WIDTH, remPx: 16, contentPx: new Map([[widget, 200]]) })[0];
// The px position of the boundary before column n.
const boundary = (n: number) => n * step - 8;

describe('dragging a side edge', () => {
  it.each([
    ['to a boundary within the limits', boundary(7) + 20, 7, null],
    ['past 34 rem by 5 px: no badge yet', boundary(8) + 5, 8, null],
    ['past 34 rem by 7 px: "Max width"', boundary(8) + 7, 8, { limit: 'maxWidth', distance: 7 }],
    ['left of the minimum', boundary(6) - 96, 6, { limit: 'minWidth', distance: 96 }],
  ] as const)('right edge of handMatrix %s', (_, pointer, w, beyond) => {
    const moved = rightEdgeMoved(itemAt('handMatrix', 0, 8), pointer, step);
    expect(moved.x).toBe(0);
    expect(moved.w).toBe(w);
    if (beyond) expect(moved.beyond).toEqual({ limit: beyond.limit, distance: expect.closeTo(beyond.distance, 6) });
    else expect(moved.beyond).toBeNull();
  });

  it('stops the right edge at column 24', () => {
    expect(rightEdgeMoved(itemAt('recent', 10, 12), boundary(30), step)).toMatchObject({ x: 10, w: 14, beyond: { limit: 'maxWidth' } });
  });

  it.each([
    ['outwards past the maximum', 'handMatrix', 4, 8, boundary(4) - 7, 4, 8, 'maxWidth'],
    ['inwards past the minimum', 'handMatrix', 4, 8, boundary(7) + 3, 6, 6, 'minWidth'],
    ['to column 0 at most', 'recent', 2, 16, -100, 0, 18, 'maxWidth'],
    ['by a column', 'recent', 2, 16, boundary(1), 1, 17, null],
  ] as const)('left edge %s keeps the right boundary', (_, widget, x, w, pointer, movedX, movedW, limit) => {
    const moved = leftEdgeMoved(itemAt(widget, x, w), pointer, step);
    expect([moved.x, moved.w, moved.beyond?.limit ?? null]).toEqual([movedX, movedW, limit]);
  });

  it.each([
    [1600, [6, 8, true]],
    [300, [24, 24, false]],
  ] as const)('shows side edges of handMatrix at %i px only while its minimum is below its maximum', (width, [minW, maxW, shown]) => {
    const item = layOut({ places: [{ widget: 'handMatrix', x: 0, y: 0, w: 8 }] }, { width, remPx: 16, contentPx: new Map() })[0];
    expect([item.minW, item.maxW, sideEdgesShown(item)]).toEqual([minW, maxW, shown]);
  });
});

describe('dragging the bottom edge', () => {
  // calendar: content 6 rows, at most 36 rem: 14 rows.
  const calendar = itemAt('calendar', 0, 8);

  it.each([
    ['to 9 rows: stored', 9 * 40 - 16, 9, 9, null],
    ['above the content: content rows, nothing stored', 100, 6, undefined, 'minHeight'],
    ['6 px below the content: no badge', 230, 6, undefined, null],
    ['past the largest allowed', 14 * 40 - 16 + 10, 14, 14, 'maxHeight'],
  ] as const)('%s', (_, fromTop, rows, h, limit) => {
    const moved = bottomEdgeMoved(calendar, fromTop);
    expect([moved.rows, moved.h, moved.beyond?.limit ?? null]).toEqual([rows, h, limit]);
  });

  it.each([
    ['calendar', true],
    ['keyNumbers', false],
  ] as const)('shows the bottom edge of %s: %s', (widget, shown) => {
    expect(bottomEdgeShown(itemAt(widget, 0, 8))).toBe(shown);
  });

  it.each([
    [0, 8, 0],
    [70, 25.5, 0.5],
    [400, 32, 1],
  ])('glows %i px past a limit at %f px, %f of the way to the negative colour', (distance, size, negative) => {
    expect(glowOf(distance)).toEqual({ size, negative });
  });
});
