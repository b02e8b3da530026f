// A tooltip: a short text beside an element, shown once the pointer has rested on it or the
// keyboard focus came into it, and hidden when the pointer leaves or presses it, the focus
// goes, a scroll moves the page or Escape is pressed. It stands above the element (below it
// without room), kept inside the window. The wrapper catches the pointer even over a disabled
// control; the element it wraps is described by the tooltip while it shows.
//
//   <Tooltip content={t('Install version {{version}} and restart.', { version })}>
//     <Button …>…</Button>
//   </Tooltip>
import { cloneElement, isValidElement, ReactNode, useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { closeOnScroll, restTimer } from './restTimer';
import { tipPlace, TipPlace } from './tipPlacement';

export const TOOLTIP_DELAY_MS = 300;

function TooltipCard({ id, anchor, children }: { id: string; anchor: HTMLElement; children: ReactNode }) {
  const card = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<TipPlace | null>(null);
  useLayoutEffect(() => {
    const box = anchor.getBoundingClientRect();
    const size = card.current?.getBoundingClientRect() ?? { width: 0, height: 0 };
    setPlace(
      tipPlace(
        { left: box.left, top: box.top, width: box.width, height: box.height },
        { width: size.width, height: size.height },
        { width: window.innerWidth, height: window.innerHeight },
      ),
    );
  }, [anchor, children]);
  return createPortal(
    <div
      ref={card}
      id={id}
      role="tooltip"
      className="pointer-events-none fixed z-[60] max-w-xs rounded-md border border-line bg-raised px-2.5 py-1.5 text-xs text-ink shadow-lg"
      style={{ left: place?.left ?? -9999, top: place?.top ?? -9999, visibility: place ? undefined : 'hidden' }}
    >
      {children}
    </div>,
    document.body,
  );
}

export function Tooltip({
  content,
  children,
  className = '',
  delayMs = TOOLTIP_DELAY_MS,
}: {
  // Nothing (null, false or an empty text): no tooltip.
  content: ReactNode;
  children: ReactNode;
  className?: string;
  delayMs?: number;
}) {
  const id = useId();
  const wrapper = useRef<HTMLSpanElement>(null);
  // The wrapper while the tooltip shows, else null.
  const [shownAt, setShownAt] = useState<HTMLElement | null>(null);
  const timer = useRef<ReturnType<typeof restTimer> | null>(null);
  const empty = content === null || content === undefined || content === false || content === '';

  useEffect(() => {
    const made = restTimer((open) => setShownAt(open ? wrapper.current : null), delayMs);
    timer.current = made;
    return () => made.dispose();
  }, [delayMs]);
  const open = shownAt !== null;
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') timer.current?.leave();
    };
    document.addEventListener('keydown', onKey);
    const stopScroll = closeOnScroll(window, () => timer.current?.leave());
    return () => {
      document.removeEventListener('keydown', onKey);
      stopScroll();
    };
  }, [open]);

  const shown = shownAt !== null && !empty;
  const described =
    shown && isValidElement<{ 'aria-describedby'?: string }>(children) ? cloneElement(children, { 'aria-describedby': id }) : children;
  return (
    <span
      ref={wrapper}
      className={`inline-flex ${className}`}
      onPointerEnter={() => timer.current?.enter()}
      onPointerLeave={() => timer.current?.leave()}
      onPointerDown={() => timer.current?.leave()}
      onFocus={() => timer.current?.enter()}
      onBlur={() => timer.current?.leave()}
    >
      {described}
      {shown && (
        <TooltipCard id={id} anchor={shownAt}>
          {content}
        </TooltipCard>
      )}
    </span>
  );
}
