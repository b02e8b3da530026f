// The tooltip of one statistic on a panel: label and name, what it measures, the value and its
// chances. It opens once the pointer has rested 150 ms on the statistic.
import { CSSProperties, ReactNode, useContext, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';
import { useT } from '../i18n';
import { PanelContext, TipGeneration } from './panelContext';
import { restTimer } from './restTimer';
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

// A tooltip beside an element, kept inside the window.
export function Tip({ anchor, children }: { anchor: HTMLElement; children: ReactNode }) {
  const card = useRef<HTMLDivElement>(null);
  const [at, setAt] = useState<{ left: number; top: number } | null>(null);
  useLayoutEffect(() => {
    const box = anchor.getBoundingClientRect();
    const size = card.current?.getBoundingClientRect();
    const width = size?.width ?? 240;
    const height = size?.height ?? 80;
    const left = Math.max(4, Math.min(window.innerWidth - width - 4, box.left + box.width / 2 - width / 2));
    const below = box.bottom + 6;
    const top = below + height <= window.innerHeight - 4 ? below : Math.max(4, box.top - 6 - height);
    setAt({ left, top });
  }, [anchor]);
  return createPortal(
    <div
      ref={card}
      role="tooltip"
      className="pointer-events-none fixed z-50 max-w-[16rem] rounded-md px-2.5 py-2 text-xs shadow-lg"
      style={{ left: at?.left ?? -9999, top: at?.top ?? -9999, background: '#1c1d22', color: '#e9ebef', border: '1px solid #34363f' }}
    >
      {children}
    </div>,
    document.body,
  );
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
  const anchor = useRef<HTMLSpanElement>(null);
  // The element the open tooltip stands beside; null while closed.
  const [shownAt, setShownAt] = useState<HTMLElement | null>(null);
  const generation = useContext(TipGeneration);
  const { measuring } = useContext(PanelContext);
  const timer = useRef<ReturnType<typeof restTimer> | null>(null);
  useEffect(() => {
    const made = restTimer((open) => setShownAt(open ? anchor.current : null));
    timer.current = made;
    return () => made.dispose();
  }, []);
  // A new generation closes the tooltip.
  useEffect(() => {
    timer.current?.leave();
  }, [generation]);
  return (
    <span
      ref={anchor}
      data-stat={measuring ? undefined : stat}
      className={className}
      style={style}
      onPointerEnter={measuring ? undefined : () => timer.current?.enter()}
      onPointerLeave={() => timer.current?.leave()}
      onPointerDown={() => timer.current?.leave()}
    >
      {children}
      {shownAt && (
        <Tip anchor={shownAt}>
          <StatTipBody stat={stat} counter={counter} />
        </Tip>
      )}
    </span>
  );
}
