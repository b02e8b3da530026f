// A name with a dotted underline that explains itself when the pointer rests on it (or it has
// the keyboard's focus): its name and a sentence, in a small card below it (above it without
// room). The card lies over the page, so a table's scrolling box neither clips it nor widens.
import { ReactNode, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { placePopover, Placement } from '../../kit/popoverPlacement';

const CARD_WIDTH = 288;

// `focusable` false: the name holds a control of its own that takes the focus.
export function Explained({
  name,
  text,
  children,
  focusable = true,
}: {
  name: string;
  text: string;
  children: ReactNode;
  focusable?: boolean;
}) {
  const anchor = useRef<HTMLSpanElement>(null);
  const card = useRef<HTMLSpanElement>(null);
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const [placement, setPlacement] = useState<Placement | null>(null);
  const open = hovered || focused;

  useLayoutEffect(() => {
    if (!open) return;
    const place = () => {
      const a = anchor.current?.getBoundingClientRect();
      if (!a) return;
      const height = card.current?.scrollHeight ?? 80;
      const bounds = { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
      setPlacement(
        placePopover({ left: a.left, top: a.top, width: a.width, height: a.height }, { width: CARD_WIDTH, height }, bounds, 'start'),
      );
    };
    const close = () => {
      setHovered(false);
      setFocused(false);
    };
    place();
    window.addEventListener('scroll', close, true);
    return () => window.removeEventListener('scroll', close, true);
  }, [open]);

  return (
    <span
      ref={anchor}
      className="inline-block"
      data-explained={name}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      onFocus={() => setFocused(true)}
      onBlur={() => setFocused(false)}
    >
      <span
        tabIndex={focusable ? 0 : undefined}
        className="cursor-help underline decoration-muted decoration-dotted underline-offset-4 outline-none focus-visible:text-accent"
      >
        {children}
      </span>
      {open &&
        createPortal(
          <span
            ref={card}
            role="tooltip"
            className="pointer-events-none fixed z-50 block whitespace-normal rounded-md border border-line bg-raised p-2.5 text-left text-xs font-normal normal-case leading-relaxed text-ink shadow-lg"
            style={{
              width: CARD_WIDTH,
              left: placement?.left ?? -9999,
              top: placement?.top ?? -9999,
            }}
          >
            <span className="block font-semibold">{name}</span>
            {text}
          </span>,
          document.body,
        )}
    </span>
  );
}
