// A live, scaled-down widget: drawn at a fixed width, scaled to its box's width, taking no
// input, its lower part fading out when the box cuts it off.
import { ReactNode, useEffect, useRef, useState } from 'react';
import { useElementWidth } from '../../kit/useElementWidth';

export function WidgetPreview({ widthPx, dimmed, children }: { widthPx: number; dimmed: boolean; children: ReactNode }) {
  const [attach, boxWidth] = useElementWidth<HTMLDivElement>();
  const box = useRef<HTMLDivElement | null>(null);
  const drawn = useRef<HTMLDivElement>(null);
  const [cut, setCut] = useState(false);
  const scale = boxWidth > 0 ? boxWidth / widthPx : 0;
  useEffect(() => {
    const inner = drawn.current;
    if (!inner || !box.current) return;
    const check = () => setCut(inner.offsetHeight * scale > (box.current?.clientHeight ?? 0) + 1);
    const observer = new ResizeObserver(check);
    observer.observe(inner);
    check();
    return () => observer.disconnect();
  }, [scale]);
  return (
    <div
      ref={(element) => {
        box.current = element;
        attach(element);
      }}
      className="relative h-full overflow-hidden"
      aria-hidden
    >
      <div
        ref={drawn}
        inert
        className={`pointer-events-none origin-top-left ${dimmed ? 'opacity-40' : ''}`}
        style={{ width: widthPx, transform: `scale(${scale})`, visibility: scale > 0 ? undefined : 'hidden' }}
      >
        {children}
      </div>
      {cut && <div className="pointer-events-none absolute inset-x-0 bottom-0 h-12 bg-gradient-to-t from-surface to-transparent" />}
    </div>
  );
}
