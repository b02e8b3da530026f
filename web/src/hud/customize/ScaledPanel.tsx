// A HUD panel drawn at a scale, shrunk further to fit its box when it is wider or taller: the
// pictures of formats and presets, and the previews.
import { useLayoutEffect, useRef, useState } from 'react';
import { HudPanel } from '../HudPanel';
import type { HudSettings } from '../settings';
import type { HudPlayer } from '../types';

// The scale that draws a natural size inside a box, at most `scale`.
export function fitScale(natural: { width: number; height: number }, box: { width?: number; height?: number }, scale: number): number {
  const across = box.width && natural.width > 0 ? box.width / natural.width : Infinity;
  const down = box.height && natural.height > 0 ? box.height / natural.height : Infinity;
  return Math.min(scale, across, down);
}

export function ScaledPanel({
  settings,
  player,
  scale,
  width,
  height,
  align = 'center',
}: {
  settings: HudSettings;
  player: HudPlayer;
  scale: number;
  // The box; absent sides do not limit the scale.
  width?: number;
  height?: number;
  align?: 'center' | 'start';
}) {
  const inner = useRef<HTMLDivElement>(null);
  const [natural, setNatural] = useState({ width: 0, height: 0 });
  useLayoutEffect(() => {
    const element = inner.current;
    if (!element) return;
    const measure = () =>
      setNatural((before) =>
        before.width === element.offsetWidth && before.height === element.offsetHeight
          ? before
          : { width: element.offsetWidth, height: element.offsetHeight },
      );
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const s = fitScale(natural, { width, height }, scale);
  const drawn = { width: natural.width * s, height: natural.height * s };
  return (
    <div
      className={`relative overflow-hidden ${align === 'center' ? 'mx-auto' : ''}`}
      style={{ width: width ?? drawn.width, height: height ?? drawn.height }}
      aria-hidden="true"
    >
      <div
        ref={inner}
        className="absolute w-max"
        style={{
          left: align === 'center' && width ? (width - drawn.width) / 2 : 0,
          top: height ? (height - drawn.height) / 2 : 0,
          transform: `scale(${s})`,
          transformOrigin: 'top left',
          visibility: natural.width > 0 ? 'visible' : 'hidden',
        }}
      >
        <HudPanel player={player} settings={settings} />
      </div>
    </div>
  );
}
