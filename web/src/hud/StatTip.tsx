// The tooltip of one statistic on a panel: label and name, what it measures, the value and its
// chances. It opens once the pointer has rested 150 ms on the statistic, and closes when the
// pointer leaves or presses it, on a scroll, and when the page closes every tooltip.
import { CSSProperties, ReactNode, useContext, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../i18n';
import type { Size } from './geometry';
import { PanelContext, TipCovered, TipGeneration } from './panelContext';
import { closeOnScroll, restTimer } from '../kit/restTimer';
import { tipCovered, TipPlace, tipPlace } from './tipPlace';
import { chancesText, hasChances, StatKey, statDef, statDescription, statName, statTipText } from './stats';
import type { Pair } from './types';

export function StatTipBody({ stat, counter }: { stat: StatKey; counter: Pair }) {
  const t = useT();
  const { locale } = useContext(PanelContext);
  const def = statDef(stat);
  if (!def) return null;
  const [key, values] = chancesText(stat, counter, locale);
  return (
    <>
      <div className="font-semibold">
        {def.label} · {statName(def, t)}
      </div>
      <div className="mt-1 opacity-80">{statDescription(def, t)}</div>
      {hasChances(counter) && <div className="mt-1 text-base font-semibold">{statTipText(def, counter, locale)}</div>}
      <div className="opacity-70">{t(key, values)}</div>
    </>
  );
}

// A tooltip above an element (below it without room), kept inside the window and hidden
// where something covers the table.
export function Tip({ anchor, children }: { anchor: HTMLElement; children: ReactNode }) {
  const card = useRef<HTMLDivElement>(null);
  const covered = useContext(TipCovered);
  const [at, setAt] = useState<{ place: TipPlace; size: Size } | null>(null);
  useLayoutEffect(() => {
    const box = anchor.getBoundingClientRect();
    const measured = card.current?.getBoundingClientRect();
    const size = { width: measured?.width ?? 240, height: measured?.height ?? 80 };
    const anchorRect = { left: box.left, top: box.top, width: box.width, height: box.height };
    setAt({ place: tipPlace(anchorRect, size, { width: window.innerWidth, height: window.innerHeight }), size });
  }, [anchor]);
  const hidden = !at || tipCovered(at.place, at.size, covered);
  return createPortal(
    <div
      ref={card}
      role="tooltip"
      className="pointer-events-none fixed z-50 max-w-[16rem] rounded-md px-2.5 py-2 text-xs shadow-lg"
      style={{
        left: at?.place.left ?? -9999,
        top: at?.place.top ?? -9999,
        visibility: hidden ? 'hidden' : undefined,
        background: '#1c1d22',
        color: '#e9ebef',
        border: '1px solid #34363f',
      }}
    >
      {children}
    </div>,
    document.body,
  );
}

// The tooltip of one element of a panel: it opens once the pointer has rested on the element,
// and closes when the pointer leaves or presses it, on a scroll and on a new generation. Gives
// the element's ref and handlers, and the element the open tooltip stands beside (else null).
export function useRestingTip<T extends HTMLElement>() {
  const anchor = useRef<T>(null);
  const [shownAt, setShownAt] = useState<HTMLElement | null>(null);
  const generation = useContext(TipGeneration);
  const { measuring } = useContext(PanelContext);
  const timer = useRef<ReturnType<typeof restTimer> | null>(null);
  useEffect(() => {
    const made = restTimer((open) => setShownAt(open ? anchor.current : null));
    timer.current = made;
    return () => made.dispose();
  }, []);
  useEffect(() => {
    timer.current?.leave();
  }, [generation]);
  const open = shownAt !== null;
  useEffect(() => (open ? closeOnScroll(window, () => timer.current?.leave()) : undefined), [open]);
  const handlers = {
    onPointerEnter: measuring ? undefined : () => timer.current?.enter(),
    onPointerLeave: () => timer.current?.leave(),
    onPointerDown: () => timer.current?.leave(),
  };
  return { anchor, shownAt, handlers, measuring: measuring === true };
}

// Wraps one statistic; its tooltip opens after the pointer rests on it.
export function StatTip({
  stat,
  counter,
  children,
  className,
  style,
}: {
  stat: StatKey;
  counter: Pair;
  children: ReactNode;
  className?: string;
  style?: CSSProperties;
}) {
  const { anchor, shownAt, handlers, measuring } = useRestingTip<HTMLSpanElement>();
  return (
    <span ref={anchor} data-stat={measuring ? undefined : stat} className={className} style={style} {...handlers}>
      {children}
      {shownAt && (
        <Tip anchor={shownAt}>
          <StatTipBody stat={stat} counter={counter} />
        </Tip>
      )}
    </span>
  );
}
