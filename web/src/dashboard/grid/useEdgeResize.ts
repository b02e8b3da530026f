// A resize by a widget's side or bottom edge in progress: the pointer held on the edge gives
// the layout to show (with the limit reached, if any) until release, which hands it on when it
// differs; Escape or a cancelled pointer throws it away. The cursor keeps the resize shape for
// the whole time. The handles' props are made by one function that stays the same across
// renders, so that frames need not be drawn again for it.
import { PointerEvent as ReactPointerEvent, useCallback, useEffect, useRef, useState } from 'react';
import { sameJsonValue } from '../../query/jsonValues';
import type { WidgetId } from '../catalogue';
import { bottomEdgeMoved, leftEdgeMoved, rightEdgeMoved, type Beyond } from '../layout/edges';
import type { GridItem } from '../layout/gridItems';
import { resizeWidget } from '../layout/operations';
import type { DashboardLayout } from '../layout/types';

export type Edge = 'left' | 'right' | 'bottom';

export interface ResizeShown {
  widget: WidgetId;
  edge: Edge;
  layout: DashboardLayout;
  span: number;
  beyond: Beyond | null;
}

interface Held {
  item: GridItem;
  edge: Edge;
  // The grid's left edge and the widget's top, in the window's px, when the press began.
  gridLeft: number;
  top: number;
  step: number;
  pointer: number;
  handle: HTMLElement;
}

export function useEdgeResize(layout: DashboardLayout, onLayout: (next: DashboardLayout) => void) {
  const [shown, setShown] = useState<ResizeShown | null>(null);
  const held = useRef<Held | null>(null);
  const latest = useRef<ResizeShown | null>(null);
  const current = useRef({ layout, onLayout });
  useEffect(() => {
    current.current = { layout, onLayout };
  }, [layout, onLayout]);

  const show = useCallback((next: ResizeShown | null) => {
    latest.current = next;
    setShown(next);
  }, []);

  const end = useCallback(
    (keep: boolean) => {
      const hold = held.current;
      if (!hold) return;
      held.current = null;
      if (hold.handle.hasPointerCapture(hold.pointer)) hold.handle.releasePointerCapture(hold.pointer);
      document.body.style.cursor = '';
      const result = latest.current;
      show(null);
      if (keep && result && !sameJsonValue(result.layout, current.current.layout)) current.current.onLayout(result.layout);
    },
    [show],
  );

  useEffect(() => {
    if (!shown) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') end(false);
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [shown, end]);

  const move = useCallback(
    (clientX: number, clientY: number) => {
      const hold = held.current;
      if (!hold) return;
      const { item, edge } = hold;
      const base = current.current.layout;
      if (edge === 'bottom') {
        const moved = bottomEdgeMoved(item, clientY - hold.top);
        show({ widget: item.widget, edge, layout: resizeWidget(base, item.widget, { h: moved.h }), span: item.w, beyond: moved.beyond });
        return;
      }
      const moved = (edge === 'right' ? rightEdgeMoved : leftEdgeMoved)(item, clientX - hold.gridLeft, hold.step);
      show({
        widget: item.widget,
        edge,
        layout: resizeWidget(base, item.widget, { x: moved.x, w: moved.w }),
        span: moved.w,
        beyond: moved.beyond,
      });
    },
    [show],
  );

  // Props for an edge's handle.
  const handleProps = useCallback(
    (item: GridItem, edge: Edge, step: number) => ({
      'data-resize-handle': edge,
      onPointerDown: (event: ReactPointerEvent<HTMLElement>) => {
        const container = event.currentTarget.closest('.dashboard-grid');
        const frame = event.currentTarget.parentElement;
        if (event.button !== 0 || !container || !frame) return;
        event.preventDefault();
        event.stopPropagation();
        event.currentTarget.setPointerCapture(event.pointerId);
        held.current = {
          item,
          edge,
          gridLeft: container.getBoundingClientRect().left,
          top: frame.getBoundingClientRect().top,
          step,
          pointer: event.pointerId,
          handle: event.currentTarget,
        };
        document.body.style.cursor = edge === 'bottom' ? 'ns-resize' : 'ew-resize';
        move(event.clientX, event.clientY);
      },
      onPointerMove: (event: ReactPointerEvent<HTMLElement>) => move(event.clientX, event.clientY),
      onPointerUp: () => end(true),
      onPointerCancel: () => end(false),
      onLostPointerCapture: () => end(false),
    }),
    [move, end],
  );

  return { shown, handleProps };
}
