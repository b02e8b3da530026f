// Drags of cards from the picker or from a filled place: the pointer's moves after a press,
// the place under it (found by `data-odds-slot`), the drop applied to the table or refused, and
// the click that the browser sends after a drag swallowed.
import { PointerEvent as ReactPointerEvent, useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { copyWidth, GLIDE_BACK_MS, movedFarEnough, PICKER_SIZE_PLACE } from './cardDrag';
import { dropCard, placeId, placeOfId, type DragSource, type OddsTable, type Place } from './oddsTable';

export interface CardDrag {
  source: DragSource;
  card: string;
  // The pointer, in the window's pixels.
  x: number;
  y: number;
  width: number;
  under: Place | null;
  // Set while a refused copy glides back to where the drag started.
  back: boolean;
}

interface Pressed {
  source: DragSource;
  card: string;
  startX: number;
  startY: number;
  fromWidth: number;
  pointer: number;
}

function slotUnder(x: number, y: number): HTMLElement | null {
  for (const element of document.elementsFromPoint(x, y)) {
    const slot = (element as HTMLElement).closest?.('[data-odds-slot]');
    if (slot) return slot as HTMLElement;
  }
  return null;
}

function slotWidth(id: string): number {
  const element = document.querySelector(`[data-odds-slot="${id}"]`);
  return element ? element.getBoundingClientRect().width : 42;
}

// Swallows the click that follows the release of a drag, and only that one.
function swallowNextClick(): void {
  const swallow = (event: MouseEvent) => {
    event.stopPropagation();
    event.preventDefault();
  };
  window.addEventListener('click', swallow, { capture: true, once: true });
  setTimeout(() => window.removeEventListener('click', swallow, { capture: true }), 0);
}

export function useCardDrag(table: OddsTable, onTable: (next: OddsTable) => void) {
  const [drag, setDrag] = useState<CardDrag | null>(null);
  const tableNow = useRef(table);
  useLayoutEffect(() => {
    tableNow.current = table;
  }, [table]);
  const pressed = useRef<Pressed | null>(null);
  const dragging = useRef<CardDrag | null>(null);
  const glide = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const show = (next: CardDrag | null) => {
    dragging.current = next;
    setDrag(next);
  };

  useEffect(() => {
    const move = (event: PointerEvent) => {
      const press = pressed.current;
      if (!press || event.pointerId !== press.pointer) return;
      if (!dragging.current && !movedFarEnough(event.clientX - press.startX, event.clientY - press.startY)) return;
      const slot = slotUnder(event.clientX, event.clientY);
      const under = placeOfId(slot?.dataset.oddsSlot);
      show({
        source: press.source,
        card: press.card,
        x: event.clientX,
        y: event.clientY,
        width: copyWidth(slot ? slot.getBoundingClientRect().width : null, press.fromWidth),
        under,
        back: false,
      });
    };
    const up = (event: PointerEvent) => {
      const press = pressed.current;
      if (!press || event.pointerId !== press.pointer) return;
      pressed.current = null;
      const current = dragging.current;
      if (!current) return;
      swallowNextClick();
      const dropped = dropCard(tableNow.current, current.source, current.under);
      if (dropped) {
        show(null);
        onTable(dropped);
        return;
      }
      show({ ...current, x: press.startX, y: press.startY, width: copyWidth(null, press.fromWidth), back: true });
      clearTimeout(glide.current);
      glide.current = setTimeout(() => show(null), GLIDE_BACK_MS);
    };
    const cancel = () => {
      pressed.current = null;
      if (dragging.current && !dragging.current.back) show(null);
    };
    window.addEventListener('pointermove', move);
    window.addEventListener('pointerup', up);
    window.addEventListener('pointercancel', cancel);
    return () => {
      window.removeEventListener('pointermove', move);
      window.removeEventListener('pointerup', up);
      window.removeEventListener('pointercancel', cancel);
      clearTimeout(glide.current);
    };
  }, [onTable]);

  // A press on a picker card or a filled place: the start of a drag, or a click.
  const press = useCallback((event: ReactPointerEvent<HTMLElement>, source: DragSource, card: string) => {
    if (event.button !== 0 || dragging.current) return;
    const fromWidth = source.kind === 'place' ? event.currentTarget.getBoundingClientRect().width : slotWidth(PICKER_SIZE_PLACE);
    pressed.current = { source, card, startX: event.clientX, startY: event.clientY, fromWidth, pointer: event.pointerId };
  }, []);

  return { drag, press };
}

// Whether a place shows empty because its card is being dragged.
export function draggedFrom(drag: CardDrag | null, place: Place): boolean {
  return drag !== null && drag.source.kind === 'place' && placeId(drag.source.place) === placeId(place);
}
