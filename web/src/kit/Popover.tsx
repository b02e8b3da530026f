import { ReactNode, RefObject, useLayoutEffect, useRef, useState, useEffect } from 'react';
import { createPortal } from 'react-dom';
import { Box, placePopover, Placement } from './popoverPlacement';

function boxOf(rect: DOMRect): Box {
  return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
}

// A card anchored to an element; closes on a press outside card and anchor and on Escape;
// on opening the checked choice inside it (or its first choice) gets the focus.
export function Popover({
  anchor,
  open,
  onClose,
  width,
  align = 'start',
  children,
  label,
}: {
  anchor: RefObject<HTMLElement | null>;
  open: boolean;
  onClose: () => void;
  width: number | 'anchor';
  align?: 'start' | 'end';
  children: ReactNode;
  label: string;
}) {
  const card = useRef<HTMLDivElement>(null);
  const [placement, setPlacement] = useState<Placement | null>(null);

  useLayoutEffect(() => {
    if (!open) return;
    const place = () => {
      const a = anchor.current;
      const c = card.current;
      if (!a || !c) return;
      const dialog = a.closest('[role="dialog"]');
      const bounds = dialog
        ? boxOf(dialog.getBoundingClientRect())
        : { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
      const anchorBox = boxOf(a.getBoundingClientRect());
      const cardWidth = width === 'anchor' ? anchorBox.width : width;
      setPlacement(placePopover(anchorBox, { width: cardWidth, height: c.scrollHeight }, bounds, align));
    };
    place();
    const observer = new ResizeObserver(place);
    if (card.current) observer.observe(card.current);
    window.addEventListener('resize', place);
    window.addEventListener('scroll', place, true);
    return () => {
      observer.disconnect();
      window.removeEventListener('resize', place);
      window.removeEventListener('scroll', place, true);
    };
  }, [open, anchor, width, align]);

  useEffect(() => {
    if (!open) return;
    const focusTarget =
      card.current?.querySelector<HTMLElement>('[aria-checked="true"], [aria-selected="true"], :checked') ??
      card.current?.querySelector<HTMLElement>('button, [role="option"], input, select');
    focusTarget?.focus();
    const onPress = (event: MouseEvent) => {
      const target = event.target as Node;
      if (card.current?.contains(target) || anchor.current?.contains(target)) return;
      onClose();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onClose();
    };
    document.addEventListener('mousedown', onPress);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('mousedown', onPress);
      document.removeEventListener('keydown', onKey);
    };
  }, [open, onClose, anchor]);

  if (!open) return null;
  const cardWidth = width === 'anchor' ? anchor.current?.getBoundingClientRect().width : width;
  return createPortal(
    <div
      ref={card}
      role="dialog"
      aria-label={label}
      className="fixed z-50 overflow-auto rounded-lg border border-line bg-raised p-2 shadow-xl"
      style={{ width: cardWidth, left: placement?.left ?? -9999, top: placement?.top ?? -9999, maxHeight: placement?.maxHeight }}
    >
      {children}
    </div>,
    document.body,
  );
}
