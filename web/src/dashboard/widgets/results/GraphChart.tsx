// The net-won chart, drawn as SVG at the width and height it is given (at least 280 px high):
// round ticks, a stronger line at 0, the monotone curve over a fading area, the month marks,
// a dot with the value at the last point, and reading by pointer or keys: the highlighted
// point shows its net so far, its count and label; a click or Enter opens its session.
import { useId, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { signedAmount, type Currency } from '../../../format/money';
import { compact } from '../../../format/numbers';
import { useT } from '../../../i18n';
import { useBoxSize } from '../../../table/useBoxSize';
import {
  GRAPH_MARGIN as M,
  GRAPH_MIN_HEIGHT,
  graphXTicks,
  graphYTicks,
  monotonePath,
  monthMarks,
  nearestIndex,
  yTickLabels,
} from './graphGeometry';
import type { GraphPoint } from './graphPoints';

export interface GraphChartProps {
  points: readonly GraphPoint[];
  currency: Currency | null;
  tournaments: boolean;
  locale: string;
  onOpen: (sessionId: number) => void;
}

export function pointReading(
  point: GraphPoint,
  props: Pick<GraphChartProps, 'currency' | 'tournaments' | 'locale'>,
  t: ReturnType<typeof useT>,
) {
  const after = props.tournaments
    ? t('after {{n}} tournaments', { n: point.x })
    : t('after {{n}} hands', { n: compact(point.x, props.locale) });
  const own = point.result === null ? '' : ` · ${signedAmount(point.result, props.locale, props.currency)}`;
  return { net: signedAmount(point.y, props.locale, props.currency), after, label: `${point.label}${own}` };
}

export function GraphChart(props: GraphChartProps) {
  const { points, currency, tournaments, locale, onOpen } = props;
  const t = useT();
  const gradient = useId();
  const box = useRef<HTMLDivElement>(null);
  const size = useBoxSize(box);
  const [active, setActive] = useState<number | null>(null);
  const width = size?.width ?? 0;
  const height = Math.max(GRAPH_MIN_HEIGHT, size?.height ?? 0);

  const drawing = useMemo(() => {
    const plotWidth = width - M.left - M.right;
    const plotHeight = height - M.top - M.bottom;
    if (plotWidth <= 0) return null;
    const yTicks = graphYTicks(points);
    const xTicks = graphXTicks(points[points.length - 1].x);
    const low = yTicks[0];
    const high = yTicks[yTicks.length - 1];
    const lastX = xTicks[xTicks.length - 1] || 1;
    const x = (value: number) => M.left + (value / lastX) * plotWidth;
    const y = (value: number) => M.top + ((high - value) / (high - low || 1)) * plotHeight;
    const xs = points.map((p) => x(p.x));
    const ys = points.map((p) => y(p.y));
    const line = monotonePath(xs, ys);
    const zero = y(0);
    return {
      xs,
      ys,
      line,
      area: `${line}L${xs[xs.length - 1].toFixed(1)} ${zero.toFixed(1)}L${xs[0].toFixed(1)} ${zero.toFixed(1)}Z`,
      yTicks: yTicks.map((tick, i) => ({ tick, at: y(tick), text: yTickLabels(yTicks, currency, locale)[i] })),
      xTicks: xTicks.map((tick) => ({ tick, at: x(tick), text: compact(tick, locale) })),
      marks: monthMarks(points, (i) => xs[i], plotWidth, locale),
      bottom: M.top + plotHeight,
    };
  }, [points, width, height, currency, locale]);

  const last = points[points.length - 1];
  const count = tournaments ? String(last.x) : compact(last.x, locale);
  const net = signedAmount(last.y, locale, currency);
  const name = tournaments
    ? t('Net won over {{n}} tournaments, ending at {{net}}. Use the left and right arrow keys to read each tournament.', { n: count, net })
    : t('Net won over {{n}} hands, ending at {{net}}. Use the left and right arrow keys to read each session.', { n: count, net });

  const open = (index: number | null) => {
    const id = index === null ? null : points[index].sessionId;
    if (id !== null) onOpen(id);
  };
  const onKey = (event: KeyboardEvent) => {
    const at = active ?? points.length - 1;
    if (event.key === 'ArrowLeft') setActive(Math.max(1, at - 1));
    else if (event.key === 'ArrowRight') setActive(Math.min(points.length - 1, at + 1));
    else if (event.key === 'Enter') open(at);
    else return;
    event.preventDefault();
  };
  const reading = active === null ? null : pointReading(points[active], props, t);

  return (
    <div ref={box} className="relative min-h-0 w-full flex-1" style={{ minHeight: GRAPH_MIN_HEIGHT }}>
      {drawing && (
        <svg
          width={width}
          height={height}
          role="img"
          tabIndex={0}
          aria-label={name}
          className="absolute inset-0 cursor-pointer outline-none focus-visible:ring-2 focus-visible:ring-accent"
          onFocus={() => setActive(points.length - 1)}
          onBlur={() => setActive(null)}
          onKeyDown={onKey}
          onPointerMove={(event) => {
            const left = event.currentTarget.getBoundingClientRect().left;
            setActive(Math.max(1, nearestIndex(drawing.xs, event.clientX - left)));
          }}
          onPointerLeave={() => setActive(null)}
          onClick={() => open(active)}
          data-results-graph=""
        >
          <defs>
            <linearGradient id={gradient} x1="0" x2="0" y1="0" y2="1">
              <stop offset="0%" stopColor="currentColor" stopOpacity={0.28} />
              <stop offset="100%" stopColor="currentColor" stopOpacity={0.02} />
            </linearGradient>
          </defs>
          {drawing.yTicks.map(({ tick, at, text }) => (
            <g key={`y${tick}`} className="text-muted">
              <line x1={M.left} x2={width - M.right} y1={at} y2={at} stroke="currentColor" strokeOpacity={tick === 0 ? 0.6 : 0.15} />
              <text x={M.left - 8} y={at} dy="0.32em" textAnchor="end" fontSize={11} fill="currentColor">
                {text}
              </text>
            </g>
          ))}
          {drawing.xTicks.map(({ tick, at, text }) => (
            <text
              key={`x${tick}`}
              x={at}
              y={drawing.bottom + 16}
              textAnchor="middle"
              fontSize={11}
              className="text-muted"
              fill="currentColor"
              data-x-tick={tick}
            >
              {text}
            </text>
          ))}
          <text
            x={M.left + (width - M.left - M.right) / 2}
            y={height - 6}
            textAnchor="middle"
            fontSize={11}
            className="text-muted"
            fill="currentColor"
          >
            {tournaments ? t('Tournaments played') : t('Hands played')}
          </text>
          {drawing.marks.map((mark) => (
            <g key={`m${mark.index}`} className="text-muted" data-month-mark={mark.text}>
              {mark.x > M.left + 0.5 && (
                <line
                  x1={mark.x}
                  x2={mark.x}
                  y1={M.top}
                  y2={drawing.bottom}
                  stroke="currentColor"
                  strokeOpacity={0.35}
                  strokeDasharray="3 3"
                />
              )}
              <text x={mark.x + 4} y={M.top + 10} fontSize={10} fill="currentColor">
                {mark.text}
              </text>
            </g>
          ))}
          <g className="text-accent">
            <path d={drawing.area} fill={`url(#${gradient})`} stroke="none" />
            <path d={drawing.line} fill="none" stroke="currentColor" strokeWidth={2} strokeLinejoin="round" />
            <circle cx={drawing.xs[drawing.xs.length - 1]} cy={drawing.ys[drawing.ys.length - 1]} r={3.5} fill="currentColor" />
            <text
              x={drawing.xs[drawing.xs.length - 1] + 8}
              y={drawing.ys[drawing.ys.length - 1]}
              dy="0.32em"
              fontSize={11}
              fill="currentColor"
            >
              {net}
            </text>
          </g>
          {active !== null && (
            <g className="text-ink" pointerEvents="none">
              <line
                x1={drawing.xs[active]}
                x2={drawing.xs[active]}
                y1={M.top}
                y2={drawing.bottom}
                stroke="currentColor"
                strokeOpacity={0.4}
              />
              <circle cx={drawing.xs[active]} cy={drawing.ys[active]} r={4} fill="currentColor" />
            </g>
          )}
        </svg>
      )}
      {drawing && reading && active !== null && (
        <div
          className="pointer-events-none absolute z-10 rounded-md border border-line bg-raised px-2 py-1 text-xs shadow"
          style={{ left: Math.min(drawing.xs[active] + 10, Math.max(0, width - 220)), top: M.top }}
          aria-live="polite"
          data-graph-reading=""
        >
          <div className="font-semibold tabular-nums">{reading.net}</div>
          <div className="text-muted">{reading.after}</div>
          <div>{reading.label}</div>
        </div>
      )}
    </div>
  );
}
