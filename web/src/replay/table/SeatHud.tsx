// A seat's HUD panel on the replay table: under the plate (above it for seats in the upper
// half), moved by the stored offset of its seat place. It is dragged with the HUD's drag key
// within the table; a move of 3 pixels or more stores the new offset, and a double press with
// the put-back key within 400 ms removes it. A click opens the player's pop-up.
import { memo, PointerEvent as ReactPointerEvent, useLayoutEffect, useRef, useState } from 'react';
import { dragKeyName, HudPanel, type HudPlayer, type HudSettings } from '../../hud';
import { useT } from '../../i18n';
import { pressMoved, pressOutcome, type ModifierPress } from '../../overlay/panelGesture';
import type { Point } from '../../table';

export interface HudOffset {
  left: number;
  top: number;
}

export interface SeatHudProps {
  place: number;
  player: HudPlayer;
  settings: HudSettings;
  // The panel's middle top (its middle bottom when `above`) before the offset, in table pixels.
  anchorX: number;
  anchorY: number;
  above: boolean;
  offset: HudOffset | undefined;
  tableWidth: number;
  tableHeight: number;
  scale: number;
  note?: string | null;
  onOffset?: (place: number, offset: HudOffset | null) => void;
  onOpen?: (place: number, player: string, atNote: boolean) => void;
}

interface Drag {
  pointer: number;
  from: Point;
  start: HudOffset;
  offset: HudOffset;
  moved: boolean;
}

// The offset kept so that the panel's anchor stays inside the table.
export function offsetInside(anchor: Point, offset: HudOffset, bounds: { width: number; height: number }): HudOffset {
  return {
    left: Math.min(bounds.width - anchor.x, Math.max(-anchor.x, offset.left)),
    top: Math.min(bounds.height - anchor.y, Math.max(-anchor.y, offset.top)),
  };
}

// Drawn again only when its own props change, not at every step of the hand.
export const SeatHud = memo(function SeatHud(props: SeatHudProps) {
  const t = useT();
  const anchor = { x: props.anchorX, y: props.anchorY };
  const bounds = { width: props.tableWidth, height: props.tableHeight };
  const [drag, setDrag] = useState<Drag | null>(null);
  const last = useRef<ModifierPress | null>(null);
  const swallowClick = useRef(false);
  const onNote = useRef(false);
  const key = props.settings.dragKey;
  const reset = key === 'none' ? dragKeyName('control') : dragKeyName(key);
  const name = props.player.name;
  const dragTitle =
    key === 'none'
      ? t("Drag to move {{player}}'s HUD; {{reset}} double-click puts it back", { player: name, reset })
      : t("Hold {{key}} and drag to move {{player}}'s HUD; {{reset}} double-click puts it back", {
          key: dragKeyName(key),
          player: name,
          reset,
        });
  const title = props.onOffset
    ? `${t("Click for {{player}}'s details", { player: name })}\n${dragTitle}`
    : t("Click for {{player}}'s details", { player: name });
  const offset = drag?.offset ?? props.offset ?? { left: 0, top: 0 };
  const box = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState({ width: 0, height: 0 });
  // The panel's own size, unaffected by the table's scale and its own fitting.
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const read = () =>
      setSize((old) =>
        old.width === element.offsetWidth && old.height === element.offsetHeight
          ? old
          : { width: element.offsetWidth, height: element.offsetHeight },
      );
    read();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(read);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  // A panel taller than the room between its seat and the table's edge is drawn smaller, and
  // it stays inside the table whatever its offset.
  const room = props.above ? anchor.y : bounds.height - anchor.y;
  const fit = size.height > 0 ? Math.max(0.6, Math.min(1, room / size.height)) : 1;
  const width = size.width * fit;
  const height = size.height * fit;
  const left = Math.max(0, Math.min(bounds.width - width, anchor.x + offset.left - width / 2));
  const top = Math.max(0, Math.min(bounds.height - height, anchor.y + offset.top - (props.above ? height : 0)));

  const onPointerDown = (event: ReactPointerEvent<HTMLDivElement>) => {
    onNote.current = (event.target as Element).closest?.('[data-note-mark]') !== null;
    if (event.button === 2 && event.ctrlKey) event.preventDefault();
    const outcome = pressOutcome(
      event,
      key,
      props.place,
      event.timeStamp,
      last.current,
      props.offset !== undefined,
      props.onOffset !== undefined,
    );
    last.current = outcome.last;
    if (outcome.action === 'put-back') {
      props.onOffset?.(props.place, null);
      swallowClick.current = true;
      return;
    }
    if (outcome.action !== 'drag' || !props.onOffset) return;
    event.currentTarget.setPointerCapture?.(event.pointerId);
    const start = props.offset ?? { left: 0, top: 0 };
    setDrag({ pointer: event.pointerId, from: { x: event.clientX, y: event.clientY }, start, offset: start, moved: false });
  };
  const onPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (!drag || event.pointerId !== drag.pointer) return;
    const to = { x: event.clientX, y: event.clientY };
    const moved = pressMoved(drag.moved, drag.from, to);
    if (!moved) return;
    const wanted = { left: drag.start.left + (to.x - drag.from.x) / props.scale, top: drag.start.top + (to.y - drag.from.y) / props.scale };
    setDrag({ ...drag, moved, offset: offsetInside(anchor, wanted, bounds) });
  };
  const endDrag = (drop: boolean) => {
    if (!drag) return;
    if (drop && drag.moved) {
      props.onOffset?.(props.place, drag.offset);
      swallowClick.current = true;
    }
    setDrag(null);
  };

  return (
    <div
      ref={box}
      className="absolute"
      style={{
        left,
        top,
        transform: fit < 1 ? `scale(${fit})` : undefined,
        transformOrigin: '0 0',
        cursor: drag?.moved ? 'grabbing' : 'pointer',
        touchAction: 'none',
        zIndex: drag ? 20 : 5,
      }}
      title={title}
      data-hud-place={props.place}
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={() => endDrag(true)}
      onPointerCancel={() => endDrag(false)}
      onContextMenu={(event) => event.ctrlKey && event.preventDefault()}
      onClick={() => {
        if (swallowClick.current) {
          swallowClick.current = false;
          return;
        }
        props.onOpen?.(props.place, name, onNote.current);
      }}
    >
      <HudPanel player={props.player} settings={props.settings} note={props.note} />
    </div>
  );
});
