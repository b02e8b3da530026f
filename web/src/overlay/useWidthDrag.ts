// The HUD-width drag of an overlay: the handle's gesture, the width drawn while it moves and
// until the settings take it, and the cursor the window should show over the handle.
import { PointerEvent as ReactPointerEvent, useEffect, useLayoutEffect, useRef, useState } from 'react';
import type { FormatKey, HudSettings, WidthStop } from '../hud';
import { WIDTH_UNIT } from '../hud';
import { dragOutlived } from './dragSignal';
import { useDragState } from './useDragState';
import { useDragSignal } from './useDragSignal';
import { draggedWidth, hasWidthHandle, keptPending, PendingWidth, rowsAt, startWidth, withShownWidth } from './widthDrag';

interface Drag {
  // The seat of the panel whose handle is dragged.
  seat: number;
  pointer: number;
  fromX: number;
  start: number;
  width: number;
}

export interface WidthDragInput {
  // The settings in force at the table, with the format drawn.
  settings: HudSettings;
  stops: readonly WidthStop[];
  scale: number;
  onHudWidthChange?: (format: FormatKey, width: number) => void;
  onCursorChange?: (resize: boolean) => void;
  onDraggingChange?: (dragging: boolean) => void;
  // The seats of the panels shown, each with a handle.
  seats: readonly number[];
}

export interface WidthHandleProps {
  width: number;
  rows: number | null;
  onPointerDown: (event: ReactPointerEvent<HTMLElement>, seat: number) => void;
  onPointerMove: (event: ReactPointerEvent<HTMLElement>) => void;
  onPointerUp: (event: ReactPointerEvent<HTMLElement>) => void;
  onPointerCancel: (event: ReactPointerEvent<HTMLElement>) => void;
  onLostPointerCapture: (event: ReactPointerEvent<HTMLElement>) => void;
  onPointerEnter: () => void;
  onPointerLeave: () => void;
}

export interface WidthDrag {
  // The settings to draw: the dragged or pending width put in.
  settings: HudSettings;
  // The same without the width being dragged: what the panels are measured against.
  resting: HudSettings;
  dragging: boolean;
  // The handle of every panel, or null when the format has none or no handler is given.
  handle: WidthHandleProps | null;
}

// Widths are kept to a thousandth of a unit.
const inUnits = (width: number) => Math.round((width / WIDTH_UNIT) * 1000) / 1000;
const NO_SEATS: readonly number[] = [];

export function useWidthDrag(input: WidthDragInput): WidthDrag {
  const [drag, dragNow, setDrag] = useDragState<Drag>();
  const [pending, setPending] = useState<PendingWidth | null>(null);
  // A pending width is forgotten once the settings' widths change.
  if (pending && keptPending(pending, input.settings.widths) === null) setPending(null);
  const [over, setOver] = useState(false);
  const enabled = input.onHudWidthChange !== undefined && hasWidthHandle(input.settings.format);
  const resting = withShownWidth(input.settings, null, pending);
  const shown = drag ? withShownWidth(input.settings, drag.width, null) : resting;

  // The wanted cursor, sent on each change, and put back when the view goes while it resized.
  const resize = enabled && (over || drag !== null);
  const sent = useRef(false);
  const onCursorChange = useRef(input.onCursorChange);
  useLayoutEffect(() => {
    onCursorChange.current = input.onCursorChange;
  });
  useEffect(() => {
    if (sent.current === resize) return;
    sent.current = resize;
    onCursorChange.current?.(resize);
  }, [resize]);
  useEffect(
    () => () => {
      if (sent.current) onCursorChange.current?.(false);
    },
    [],
  );

  const signal = useDragSignal(input.onDraggingChange, drag !== null);
  const end = (keep: boolean) => {
    const current = dragNow.current;
    if (!current) return;
    setDrag(null);
    signal.stop();
    if (!keep || Math.abs(current.width - current.start) < 1e-9) return;
    const format = input.settings.format;
    const width = inUnits(current.width);
    setPending({ format, width: width * WIDTH_UNIT, against: input.settings.widths });
    input.onHudWidthChange?.(format, width);
  };

  const start = startWidth(resting, input.stops);
  const handled = enabled && start !== null;
  // A drag whose handle went (its panel went, or the format has no handle now) ends unkept.
  const handleSeats = handled ? input.seats : NO_SEATS;
  if (dragOutlived(drag, handleSeats)) setDrag(null);
  const handle: WidthHandleProps | null = handled
    ? {
        width: drag?.width ?? start,
        rows: rowsAt(input.stops, drag?.width ?? start),
        onPointerDown: (event, seat) => {
          event.stopPropagation();
          if (event.button !== 0) return;
          event.currentTarget.setPointerCapture(event.pointerId);
          setDrag({ seat, pointer: event.pointerId, fromX: event.clientX, start, width: start });
          signal.start();
        },
        onPointerMove: (event) => {
          const current = dragNow.current;
          if (!current || event.pointerId !== current.pointer) return;
          const width = draggedWidth(current.start, event.clientX - current.fromX, input.scale, input.settings.fontSize, input.stops);
          if (width !== current.width) setDrag({ ...current, width });
        },
        onPointerUp: (event) => {
          event.stopPropagation();
          end(true);
        },
        onPointerCancel: () => end(false),
        onLostPointerCapture: () => end(false),
        onPointerEnter: () => setOver(true),
        onPointerLeave: () => setOver(false),
      }
    : null;

  return { settings: shown, resting, dragging: drag !== null, handle };
}
