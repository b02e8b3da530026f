// Laying out all 18 widgets (goal under 2 ms), wide and in a window narrow enough that stacks
// widen, and one frame of a drag: the grid component's move of the dragged widget and the
// dashboard's compaction (goal under 16 ms with the drawing).
// Run: cd web && npx vitest bench --run src/dashboard/layout
import { cloneLayout, moveElement } from 'react-grid-layout/core';
import { bench, describe } from 'vitest';
import { WIDGET_IDS, type WidgetId } from '../catalogue';
import { gridLayoutOf } from '../grid/gridComponent';
import { compacted } from './compaction';
import { DEFAULT_LAYOUT } from './defaults';
import { addWidget } from './operations';
import { layOut } from './layOut';

// The default layout with every other widget added after it, then packed by the grid.
const everyWidget = WIDGET_IDS.reduce(
  (layout, widget) => (layout.places.some((place) => place.widget === widget) ? layout : addWidget(layout, widget)),
  DEFAULT_LAYOUT,
);
const contentPx = new Map<WidgetId, number>(WIDGET_IDS.map((widget, at) => [widget, 180 + ((at * 97) % 420)]));

describe('laying out 18 widgets', () => {
  for (const width of [2400, 1600, 820]) bench(`${width} px wide`, () => void layOut(everyWidget, { width, remPx: 16, contentPx }));
});

describe('a drag frame over 18 widgets', () => {
  const items = layOut(everyWidget, { width: 1600, remPx: 16, contentPx });
  const grid = gridLayoutOf(items);
  let frame = 0;
  bench('a widget moved, the rest compacted', () => {
    frame += 1;
    const moved = cloneLayout(grid);
    const dragged = moved[frame % moved.length];
    compacted(moveElement(moved, dragged, (frame * 5) % (24 - dragged.w + 1), (frame * 7) % 60, true, false, 'vertical', 24, false));
  });
});
