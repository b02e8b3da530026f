// Measuring what an overlay draws: an element's natural size (transforms aside) whenever it
// changes, and for an around-the-seat panel where its gap cell and windows lie inside it and
// in which layout they were drawn.
import { ReactNode, useCallback, useLayoutEffect, useRef } from 'react';
import type { Rect, Size } from '../hud/geometry';
import { SEAT_STEPS, SEAT_WINDOW_NAMES, SeatStep, SeatWindowsMeasure, SeatWindowName } from './seatLayout';

export interface PanelMeasure {
  size: Size;
  seat?: SeatWindowsMeasure;
}

// Calls `onSize` with the element's layout size now and whenever it changes.
export function useMeasured(onSize: (size: Size) => void): (el: HTMLElement | null) => void {
  const observer = useRef<ResizeObserver | null>(null);
  const callback = useRef(onSize);
  useLayoutEffect(() => {
    callback.current = onSize;
  });
  return useCallback((el: HTMLElement | null) => {
    observer.current?.disconnect();
    observer.current = null;
    if (!el) return;
    const read = () => callback.current({ width: el.offsetWidth, height: el.offsetHeight });
    observer.current = new ResizeObserver(read);
    observer.current.observe(el);
    read();
  }, []);
}

function offsetRect(el: HTMLElement, from: HTMLElement): Rect {
  return { left: el.offsetLeft - from.offsetLeft, top: el.offsetTop - from.offsetTop, width: el.offsetWidth, height: el.offsetHeight };
}

// The around-the-seat parts of a panel, from the panel's own corner; none for other formats or
// while a part is missing.
function seatPartsOf(root: HTMLElement): SeatWindowsMeasure | undefined {
  const grid = root.querySelector<HTMLElement>('[data-hud-format="seatTarvo"]');
  const gap = grid?.querySelector<HTMLElement>('[data-seat-gap]');
  if (!grid || !gap) return undefined;
  const windows = {} as Record<SeatWindowName, Rect>;
  for (const name of SEAT_WINDOW_NAMES) {
    const el = grid.querySelector<HTMLElement>(`[data-seat-window="${name}"]`);
    if (!el) return undefined;
    windows[name] = offsetRect(el, root);
  }
  const step = grid.dataset.seatLayout as SeatStep;
  return {
    gap: offsetRect(gap, root),
    windows,
    step: SEAT_STEPS.includes(step) ? step : 'wide',
    beside: grid.dataset.beside === 'true',
  };
}

function sameRect(a: Rect, b: Rect): boolean {
  return a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height;
}

export function sameMeasure(a: PanelMeasure | undefined, b: PanelMeasure): boolean {
  if (!a || a.size.width !== b.size.width || a.size.height !== b.size.height) return false;
  if (!a.seat || !b.seat) return a.seat === b.seat;
  return (
    a.seat.step === b.seat.step &&
    a.seat.beside === b.seat.beside &&
    sameRect(a.seat.gap, b.seat.gap) &&
    SEAT_WINDOW_NAMES.every((name) => sameRect(a.seat!.windows[name], b.seat!.windows[name]))
  );
}

// A panel's measure box. `drawnAs` names how the panel is drawn beyond its size (the seat
// layout): a change of it is measured at once, even when the size stays.
export function MeasuredPanel({
  onMeasure,
  drawnAs,
  children,
}: {
  onMeasure: (m: PanelMeasure) => void;
  drawnAs: string;
  children: ReactNode;
}) {
  const element = useRef<HTMLElement | null>(null);
  const read = () => {
    const el = element.current;
    if (el) onMeasure({ size: { width: el.offsetWidth, height: el.offsetHeight }, seat: seatPartsOf(el) });
  };
  const observe = useMeasured(() => read());
  const ref = useCallback(
    (el: HTMLElement | null) => {
      element.current = el;
      observe(el);
    },
    [observe],
  );
  useLayoutEffect(read, [drawnAs]); // eslint-disable-line react-hooks/exhaustive-deps
  return (
    <div ref={ref} className="inline-block">
      {children}
    </div>
  );
}
