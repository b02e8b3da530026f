// The dashboard's grid: the widgets where the layout places them, laid out by the dashboard's
// own rules at the container's width and the heights their contents need, on a draggable grid
// whose own resizing is off. In edit mode widgets are dragged (the others making room) and
// resized by their side and bottom edges; below 768 px they stand in one column instead.
import { ReactNode, useCallback, useMemo, useRef, useState } from 'react';
import GridLayout, { type Layout } from 'react-grid-layout';
import { useElementWidth } from '../../kit/useElementWidth';
import { sameJsonValue } from '../../query/jsonValues';
import type { WidgetId } from '../catalogue';
import { COLUMNS } from '../layout/defaults';
import { placesAfterDrag } from '../layout/dragRelease';
import { columnStep, DEFAULT_REM_PX, GAP_PX, NARROW_BELOW_PX, ROW_PX } from '../layout/geometry';
import type { GridItem } from '../layout/gridItems';
import { layOut, narrowItems } from '../layout/layOut';
import type { DashboardLayout } from '../layout/types';
import { dashboardCompactor, gridLayoutOf } from './gridComponent';
import { useContentHeights } from './useContentHeights';
import { useEdgeResize } from './useEdgeResize';
import { useWidgetContents } from './useWidgetContents';
import { WidgetFrame } from './WidgetFrame';
import './grid.css';

export interface DashboardGridProps {
  layout: DashboardLayout;
  editing: boolean;
  onLayout: (next: DashboardLayout) => void;
  renderWidget: (widget: WidgetId) => ReactNode;
}

const GRID_CONFIG = { cols: COLUMNS, rowHeight: ROW_PX, margin: [GAP_PX, GAP_PX] as const, containerPadding: [0, 0] as const };
const NO_RESIZE = { enabled: false };

function rootFontPx(): number {
  const px = parseFloat(getComputedStyle(document.documentElement).fontSize);
  return Number.isFinite(px) && px > 0 ? px : DEFAULT_REM_PX;
}

// Faint stripes over the columns, drawn while a widget is dragged or resized.
function columnStripes(width: number) {
  const step = columnStep(width);
  const column = step - GAP_PX;
  return {
    backgroundImage: `repeating-linear-gradient(to right, rgb(var(--accent) / 0.07) 0 ${column}px, transparent ${column}px ${step}px)`,
  };
}

export function DashboardGrid({ layout, editing, onLayout, renderWidget }: DashboardGridProps) {
  const [attach, width] = useElementWidth<HTMLDivElement>('dashboard-grid');
  const [remPx] = useState(rootFontPx);
  const [contentPx, watch] = useContentHeights();
  const contents = useWidgetContents(layout, renderWidget);
  const { shown: resize, handleProps } = useEdgeResize(layout, onLayout);
  const [dragging, setDragging] = useState(false);
  const drawnBeforeDrag = useRef<GridItem[]>([]);

  const narrow = width < NARROW_BELOW_PX;
  const drawnLayout = resize?.layout ?? layout;
  const items = useMemo(() => {
    const facts = { width, remPx, contentPx };
    return narrow ? narrowItems(drawnLayout, facts) : layOut(drawnLayout, facts);
  }, [narrow, drawnLayout, width, remPx, contentPx]);
  const gridLayout = useMemo(() => gridLayoutOf(items), [items]);
  const dragConfig = useMemo(
    () => ({ enabled: editing && !narrow && !resize, threshold: 4, cancel: 'button, [data-resize-handle]', enableUserSelectHack: false }),
    [editing, narrow, resize],
  );

  const onDragStart = useCallback(() => {
    drawnBeforeDrag.current = items;
    setDragging(true);
  }, [items]);
  const onDragStop = useCallback(
    (final: Layout) => {
      setDragging(false);
      const next = placesAfterDrag(
        layout,
        drawnBeforeDrag.current,
        final.map((item) => ({ widget: item.i, x: item.x, y: item.y, w: item.w })),
      );
      if (!sameJsonValue(next, layout)) onLayout(next);
    },
    [layout, onLayout],
  );

  const step = columnStep(width);
  const frame = (item: GridItem, fixedHeight: boolean) => (
    <WidgetFrame
      content={contents.get(item.widget)}
      item={item}
      fixedHeight={fixedHeight}
      editing={editing && !narrow}
      step={step}
      handleProps={handleProps}
      resize={resize?.widget === item.widget ? resize : null}
      boxRef={watch(item.widget)}
    />
  );

  const moving = dragging || resize !== null;
  const area = editing && !narrow ? 'rounded-xl bg-accent/5 outline outline-8 outline-accent/5' : '';
  return (
    <div
      ref={attach}
      className={`dashboard-grid ${area} ${moving ? 'dashboard-grid-moving' : ''}`}
      style={moving ? columnStripes(width) : undefined}
    >
      {width > 0 && narrow && (
        <div className="flex flex-col" style={{ gap: GAP_PX }}>
          {items.map((item) => (
            <div key={item.widget} data-widget={item.widget}>
              {frame(item, true)}
            </div>
          ))}
        </div>
      )}
      {width > 0 && !narrow && (
        <GridLayout
          width={width}
          layout={gridLayout}
          gridConfig={GRID_CONFIG}
          dragConfig={dragConfig}
          resizeConfig={NO_RESIZE}
          compactor={dashboardCompactor}
          onDragStart={onDragStart}
          onDragStop={onDragStop}
        >
          {items.map((item) => (
            <div key={item.widget} data-widget={item.widget}>
              {frame(item, false)}
            </div>
          ))}
        </GridLayout>
      )}
    </div>
  );
}
