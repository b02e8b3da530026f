// One panel in a preview of the editor: drawn at the preview's scale, centred (or 16 pixels from
// the left when it does not fit), with the round width handle at its right edge and, when
// asked, the sample pop-up beside it, the preview growing to hold it.
import { KeyboardEvent, PointerEvent, ReactNode, RefObject, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { useT } from '../../i18n';
import type { Box } from '../popup/placeBeside';
import { WIDTH_UNIT, type HudSettings } from '../settings';
import type { HudPlayer } from '../types';
import { stopForWidth, type WidthStop } from '../widthStops';
import { placePreviewPopup, PreviewKind } from './popupPreview';
import { ScaledPanel } from './ScaledPanel';
import { draggedWidth, handleCursor, PINNED_LEFT, pinnedIn, steppedWidth } from './widthHandle';

export interface WidthControl {
  stops: readonly WidthStop[];
  // The width in force (dragged or stored), pixels at the default font size.
  width: number;
  // Drawn pixels per width pixel: the preview's scale times the font's.
  zoom: number;
  // The width while it is dragged, and none when the drag ends.
  onDrag: (width: number | null) => void;
  // A width to keep: a drag released on it, or an arrow key's step.
  onStore: (width: number) => void;
}

export interface PanelPreviewProps {
  settings: HudSettings;
  player: HudPlayer;
  scale: number;
  kind: PreviewKind;
  width?: WidthControl | null;
  // Drawn above the panel (the seat plate at the table).
  above?: ReactNode;
  popup?: ReactNode;
}

const HANDLE = 18;

function sameBox(a: Box | null, b: Box): boolean {
  return !!a && a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height;
}

// An element's box inside its offset parent, read after each drawing and kept when unchanged.
function useOffsetBox(ref: RefObject<HTMLElement | null>): Box | null {
  const [box, setBox] = useState<Box | null>(null);
  // Read after every drawing (a sibling's change moves it without resizing it); a box that
  // stays the same sets nothing, so the readings end.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const next = { left: element.offsetLeft, top: element.offsetTop, width: element.offsetWidth, height: element.offsetHeight };
    if (!sameBox(box, next)) setBox(next);
  });
  useEffect(() => {
    const element = ref.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() =>
      setBox((old) => {
        const next = { left: element.offsetLeft, top: element.offsetTop, width: element.offsetWidth, height: element.offsetHeight };
        return sameBox(old, next) ? old : next;
      }),
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref]);
  return box;
}

export function PanelPreview(props: PanelPreviewProps) {
  const stage = useRef<HTMLDivElement>(null);
  const content = useRef<HTMLDivElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const popup = useRef<HTMLDivElement>(null);
  const stageBox = useOffsetBox(stage);
  const contentBox = useOffsetBox(content);
  const panelBox = useOffsetBox(panel);
  const popupBox = useOffsetBox(popup);
  const boxWidth = stageBox?.width ?? 0;
  const drawn = panelBox?.width ?? 0;
  const pinned = boxWidth > 0 && pinnedIn(drawn, boxWidth);
  const left = pinned ? PINNED_LEFT : Math.max(0, (boxWidth - drawn) / 2);
  const handle = props.width && props.width.stops.length > 0 ? props.width : null;

  const anchor = panelBox && contentBox ? { ...panelBox, top: panelBox.top + contentBox.top } : null;
  const placed =
    props.popup && anchor && popupBox && boxWidth > 0
      ? placePreviewPopup(anchor, popupBox, { width: boxWidth, content: contentBox?.height ?? 0 }, props.kind, handle !== null)
      : null;

  return (
    <div ref={stage} className="relative" style={{ minHeight: placed?.height }} data-panel-preview={props.kind}>
      <div ref={content} className="flex flex-col gap-2">
        {props.above}
        <div
          className="relative self-start"
          ref={panel}
          data-panel-box=""
          style={{ marginLeft: left, visibility: boxWidth > 0 ? undefined : 'hidden' }}
        >
          <ScaledPanel settings={props.settings} player={props.player} scale={props.scale} align="start" />
          {handle && <PreviewWidthHandle control={handle} stage={stage} boxWidth={boxWidth} />}
        </div>
      </div>
      {props.popup && (
        <PlacedPopup frame={popup} placed={placed}>
          {props.popup}
        </PlacedPopup>
      )}
    </div>
  );
}

// The sample pop-up where it was placed in its preview; hidden until it is placed (its size is
// read first).
export function PlacedPopup({
  frame,
  placed,
  children,
}: {
  frame: RefObject<HTMLDivElement | null>;
  placed: { rect: Box } | null;
  children: ReactNode;
}) {
  return (
    <div
      ref={frame}
      className="absolute z-30 flex flex-col"
      style={{
        left: placed?.rect.left ?? 0,
        top: placed?.rect.top ?? 0,
        maxHeight: placed?.rect.height,
        visibility: placed ? undefined : 'hidden',
      }}
    >
      {children}
    </div>
  );
}

// The round handle: dragged, the panel's right edge follows the pointer; the arrow keys step
// between the stops.
function PreviewWidthHandle({
  control,
  stage,
  boxWidth,
}: {
  control: WidthControl;
  stage: RefObject<HTMLDivElement | null>;
  boxWidth: number;
}) {
  const t = useT();
  const [drag, setDrag] = useState<{ pointer: number; boxLeft: number; width: number } | null>(null);
  const dragNow = useRef(drag);
  const shown = drag?.width ?? control.width;
  const rows = stopForWidth(control.stops, shown)?.rows;

  const end = () => {
    const current = dragNow.current;
    if (!current) return;
    dragNow.current = null;
    setDrag(null);
    control.onDrag(null);
    if (Math.abs(current.width - control.width) > 1e-9) control.onStore(current.width);
  };
  // The drag also ends when the window loses the focus.
  useEffect(() => {
    if (!drag) return;
    window.addEventListener('blur', end);
    return () => window.removeEventListener('blur', end);
  });

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.stopPropagation();
    event.currentTarget.setPointerCapture(event.pointerId);
    const next = { pointer: event.pointerId, boxLeft: stage.current?.getBoundingClientRect().left ?? 0, width: control.width };
    dragNow.current = next;
    setDrag(next);
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    const current = dragNow.current;
    if (!current || event.pointerId !== current.pointer) return;
    // The primary button found released ends the drag, as a release does.
    if ((event.buttons & 1) === 0) {
      end();
      return;
    }
    const width = draggedWidth(event.clientX - current.boxLeft, boxWidth, control.zoom, control.stops);
    if (width === current.width) return;
    const next = { ...current, width };
    dragNow.current = next;
    setDrag(next);
    control.onDrag(width);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const width = steppedWidth(control.stops, control.width, event.key);
    if (event.key !== 'ArrowRight' && event.key !== 'ArrowLeft') return;
    event.preventDefault();
    if (width !== null) control.onStore(width);
  };

  return (
    <div
      role="slider"
      tabIndex={0}
      data-preview-width-handle=""
      aria-label={t('HUD width')}
      aria-valuemin={control.stops[0].width / WIDTH_UNIT}
      aria-valuemax={control.stops[control.stops.length - 1].width / WIDTH_UNIT}
      aria-valuenow={shown / WIDTH_UNIT}
      aria-valuetext={rows === undefined ? undefined : t('{{count}} rows', { count: rows })}
      title={t('Drag to make the HUD wider or narrower')}
      className="absolute top-1/2 rounded-full border-2 border-white bg-accent shadow-md outline-none focus-visible:ring-2 focus-visible:ring-accent"
      style={{
        width: HANDLE,
        height: HANDLE,
        right: -HANDLE / 2 - 4,
        marginTop: -HANDLE / 2,
        cursor: handleCursor(control.stops, shown),
        touchAction: 'none',
      }}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={end}
      onPointerCancel={end}
      onLostPointerCapture={end}
      onKeyDown={onKeyDown}
    />
  );
}
