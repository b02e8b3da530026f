// The neon lounge's table, drawn as vectors: a padded dark rail with a cyan strip under its
// inner edge, a teal felt with a pool of light and a fine grain. Made once per theme, shape
// and size and kept.
import { ReactElement } from 'react';
import type { TableShape } from './settings';
import type { TableTheme } from './theme';

const RAIL = 30;

const COLORS: Record<TableTheme, Record<string, string | number>> = {
  dark: {
    shadow: 'rgba(0,0,0,0.6)',
    face: '#0d1118',
    top: '#1d2430',
    topLit: '#3a4658',
    lip: '#5a6b82',
    wall: '#06262b',
    felt: '#0d4b4f',
    feltLit: '#1b7a7c',
    grain: 0.12,
    glow: 0.85,
  },
  light: {
    shadow: 'rgba(30,40,60,0.28)',
    face: '#2a3340',
    top: '#3b4656',
    topLit: '#66758a',
    lip: '#9aa9bd',
    wall: '#0f4d55',
    felt: '#1a7a7e',
    feltLit: '#3cb0ae',
    grain: 0.08,
    glow: 1,
  },
};

const cache = new Map<string, ReactElement>();

function outline(x: number, y: number, w: number, h: number, shape: TableShape, props: Record<string, unknown>) {
  return shape === 'ellipse' ? (
    <ellipse cx={x + w / 2} cy={y + h / 2} rx={w / 2} ry={h / 2} {...props} />
  ) : (
    <rect x={x} y={y} width={w} height={h} rx={h / 2} ry={h / 2} {...props} />
  );
}

function drawing(theme: TableTheme, shape: TableShape, width: number, height: number): ReactElement {
  const c = COLORS[theme];
  const id = `neon-${theme}-${shape}-${Math.round(width)}-${Math.round(height)}`;
  const inner = { x: RAIL, y: RAIL, w: width - 2 * RAIL, h: height - 2 * RAIL };
  return (
    <svg width={width} height={height + 24} viewBox={`0 0 ${width} ${height + 24}`} aria-hidden="true" style={{ overflow: 'visible' }}>
      <defs>
        <filter id={`${id}-blur`} x="-20%" y="-20%" width="140%" height="140%">
          <feGaussianBlur stdDeviation="9" />
        </filter>
        <filter id={`${id}-soft`} x="-10%" y="-10%" width="120%" height="120%">
          <feGaussianBlur stdDeviation="3" />
        </filter>
        <filter id={`${id}-grain`}>
          <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="3" />
          <feColorMatrix values={`0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 ${c.grain} 0`} />
        </filter>
        <radialGradient id={`${id}-pool`} cx="50%" cy="45%" r="60%">
          <stop offset="0%" stopColor={String(c.feltLit)} />
          <stop offset="100%" stopColor={String(c.felt)} />
        </radialGradient>
        <linearGradient id={`${id}-top`} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor={String(c.topLit)} />
          <stop offset="45%" stopColor={String(c.top)} />
          <stop offset="100%" stopColor={String(c.face)} />
        </linearGradient>
        <radialGradient id={`${id}-lamp`} cx="50%" cy="0%" r="40%">
          <stop offset="0%" stopColor="rgba(255,255,255,0.35)" />
          <stop offset="100%" stopColor="rgba(255,255,255,0)" />
        </radialGradient>
        <clipPath id={`${id}-felt`}>{outline(inner.x, inner.y, inner.w, inner.h, shape, {})}</clipPath>
      </defs>
      {/* the shadow on the floor and the rail's front face */}
      {outline(8, 22, width - 16, height, shape, { fill: c.shadow, filter: `url(#${id}-blur)` })}
      {outline(0, 8, width, height, shape, { fill: c.face })}
      {/* the padded top, lit from above, with the lamp's reflection on the far side */}
      {outline(0, 0, width, height, shape, { fill: `url(#${id}-top)` })}
      {outline(width * 0.2, 0, width * 0.6, RAIL * 1.4, 'ellipse', { fill: `url(#${id}-lamp)` })}
      {outline(1, 1, width - 2, height - 2, shape, { fill: 'none', stroke: c.lip, strokeWidth: 1.5, opacity: 0.8 })}
      {/* the inner wall lit by the neon strip under the rail */}
      {outline(inner.x - 4, inner.y - 4, inner.w + 8, inner.h + 8, shape, { fill: c.wall })}
      {outline(inner.x - 3, inner.y - 3, inner.w + 6, inner.h + 6, shape, {
        fill: 'none',
        stroke: '#4af0ff',
        strokeWidth: 6,
        opacity: c.glow,
        filter: `url(#${id}-soft)`,
      })}
      {outline(inner.x - 2, inner.y - 2, inner.w + 4, inner.h + 4, shape, { fill: 'none', stroke: '#dcfbff', strokeWidth: 1.5 })}
      {/* the felt with its pool of light, grain and the glow along its edge */}
      {outline(inner.x, inner.y, inner.w, inner.h, shape, { fill: `url(#${id}-pool)` })}
      <g clipPath={`url(#${id}-felt)`}>
        <rect x={inner.x} y={inner.y} width={inner.w} height={inner.h} filter={`url(#${id}-grain)`} />
        {outline(inner.x, inner.y, inner.w, inner.h, shape, {
          fill: 'none',
          stroke: '#4af0ff',
          strokeWidth: 16,
          opacity: 0.35 * Number(c.glow),
          filter: `url(#${id}-blur)`,
        })}
      </g>
    </svg>
  );
}

export function neonTable(theme: TableTheme, shape: TableShape, width: number, height: number): ReactElement {
  const key = `${theme}|${shape}|${Math.round(width)}|${Math.round(height)}`;
  let element = cache.get(key);
  if (!element) {
    element = drawing(theme, shape, width, height);
    cache.set(key, element);
  }
  return element;
}
