import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { WIDGET_IDS, type WidgetId } from '../catalogue';
import { COLUMNS } from './defaults';
import type { GridItem } from './gridItems';
import { layOut } from './layOut';
import { readLayout } from './readLayout';

const anyNumber = fc.oneof(fc.integer({ min: -3, max: 30 }), fc.double(), fc.constantFrom(0, 23, 24, 200, 201, Number.NaN, Infinity));
const anyWidget = fc.oneof(fc.constantFrom(...WIDGET_IDS), fc.string());
const anyPlace = fc.oneof(
  fc.record({ widget: anyWidget, x: anyNumber, y: anyNumber, w: anyNumber, h: anyNumber }, { requiredKeys: ['widget'] }),
  fc.anything(),
);
const anyNode: fc.Arbitrary<unknown> = fc.letrec<{ node: unknown }>((tie) => ({
  node: fc.oneof(
    { depthSize: 'small' },
    fc.record({ kind: fc.constant('widget'), widget: anyWidget, size: anyNumber }),
    fc.record({ kind: fc.constantFrom('row', 'column', 'stack'), children: fc.array(tie('node'), { maxLength: 5 }), size: anyNumber }),
  ),
})).node;
const anyStored = fc.oneof(
  fc.jsonValue(),
  fc.record({ places: fc.array(anyPlace, { maxLength: 30 }), introduced: fc.anything(), widgets: fc.anything() }, { requiredKeys: [] }),
  anyNode.map((node) => ({ ...(node as object), kind: 'column' })),
);

// A sound layout: every widget at most once, in the grid, at any rows and heights.
const soundLayout = fc.uniqueArray(fc.constantFrom(...WIDGET_IDS), { maxLength: WIDGET_IDS.length }).chain((widgets) =>
  fc.tuple(
    ...widgets.map((widget) =>
      fc
        .record({
          x: fc.integer({ min: 0, max: 23 }),
          w: fc.integer({ min: 1, max: 24 }),
          y: fc.integer({ min: 0, max: 12 }),
          h: fc.option(fc.integer({ min: 1, max: 200 }), { nil: undefined }),
        })
        .map(({ x, w, y, h }) => ({ widget, x: Math.min(x, COLUMNS - w), y, w, ...(h ? { h } : {}) })),
    ),
  ),
);

function overlap(a: GridItem, b: GridItem): boolean {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

describe('layouts of any stored value', () => {
  it('reads any value as a valid layout', () => {
    fc.assert(
      fc.property(anyStored, (stored) => {
        const layout = readLayout(stored);
        const widgets = layout.places.map((place) => place.widget);
        expect(new Set(widgets).size).toBe(widgets.length);
        for (const place of layout.places) {
          expect(WIDGET_IDS).toContain(place.widget);
          expect(
            Number.isInteger(place.x) && Number.isInteger(place.w) && place.w >= 1 && place.x >= 0 && place.x + place.w <= COLUMNS,
          ).toBe(true);
          expect(Number.isFinite(place.y) && place.y >= 0).toBe(true);
          if (place.h !== undefined) expect(Number.isInteger(place.h) && place.h >= 1 && place.h <= 200).toBe(true);
        }
        expect(layout.introduced).toEqual(['betaFeedback']);
        expect(readLayout(JSON.parse(JSON.stringify(layout)))).toEqual(layout);
      }),
      { numRuns: 500 },
    );
  });

  it('lays out any layout at any width without overlap within 24 columns', () => {
    fc.assert(
      fc.property(
        soundLayout,
        fc.integer({ min: 0, max: 5000 }),
        fc.array(fc.integer({ min: 0, max: 3000 }), { minLength: WIDGET_IDS.length, maxLength: WIDGET_IDS.length }),
        (places, width, heights) => {
          const contentPx = new Map<WidgetId, number>(WIDGET_IDS.map((id, at) => [id, heights[at]]));
          const items = layOut({ places }, { width, remPx: 16, contentPx });
          expect(items).toHaveLength(places.length);
          for (const item of items) {
            expect(item.x >= 0 && item.w >= 1 && item.x + item.w <= COLUMNS && item.h >= 1).toBe(true);
            expect(item.h).toBeGreaterThanOrEqual(item.contentRows);
          }
          for (let a = 0; a < items.length; a++) for (let b = a + 1; b < items.length; b++) expect(overlap(items[a], items[b])).toBe(false);
        },
      ),
      { numRuns: 500 },
    );
  });
});
