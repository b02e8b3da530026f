// What the grid component is given: the items as it takes them (fixed heights, the widths
// allowed) and, for its moves while a widget is dragged, the dashboard's own compaction.
import type { Compactor, Layout } from 'react-grid-layout';
import { compacted } from '../layout/compaction';
import type { GridItem } from '../layout/gridItems';

export const dashboardCompactor: Compactor = {
  type: 'vertical',
  allowOverlap: false,
  compact: (layout: Layout) => compacted(layout),
};

export function gridLayoutOf(items: readonly GridItem[]): Layout {
  return items.map((item) => ({
    i: item.widget,
    x: item.x,
    y: item.y,
    w: item.w,
    h: item.h,
    minW: item.minW,
    maxW: item.maxW,
    minH: item.h,
    maxH: item.h,
  }));
}
