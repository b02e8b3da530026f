// The results chart, drawn as SVG: the running results of the hands in big blinds, one line
// each (Result, All-in EV while it is ready, Showdown, No showdown), round ticks on both
// axes, each shown line ending in a label of its last value and its name, and a legend whose
// entries hide or show their line (the last one shown stays). It fills its width and is given
// the points and the lines it may show, so that any page can draw one.
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { signed, upTo, whole } from '../../format/numbers';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { useElementWidth } from '../../kit/useElementWidth';
import { Explained } from './Explained';
import { chartAxes, endLabelPlaces, LINE_NAMES, linePath, shownLines, type ChartPoint, type LineKey } from './resultsChart';

export const LINE_COLOURS: Readonly<Record<LineKey, string>> = {
  net: 'text-accent',
  ev: 'text-amber-500',
  showdown: 'text-sky-500',
  nonShowdown: 'text-rose-500',
};

export const CHART_HEIGHT = 280;
const PAD = { left: 56, right: 150, top: 12, bottom: 28 };

export interface ResultsChartProps {
  points: readonly ChartPoint[];
  available: readonly LineKey[];
  hidden: ReadonlySet<LineKey>;
  onToggle: (line: LineKey) => void;
  // Each line's name and what it counts, in the page's language: the legend explains itself.
  explanations?: Readonly<Record<LineKey, { name: string; text: string }>>;
  // The drawing's height in px (CHART_HEIGHT when not given).
  height?: number;
}

export function ResultsChart({ points, available, hidden, onToggle, explanations, height = CHART_HEIGHT }: ResultsChartProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [attach, width] = useElementWidth<HTMLDivElement>('reports-chart');
  const lines = shownLines(available, hidden);
  const drawing = useMemo(() => {
    if (width <= PAD.left + PAD.right) return null;
    const axes = chartAxes(points, lines);
    const plotWidth = width - PAD.left - PAD.right;
    const plotHeight = height - PAD.top - PAD.bottom;
    const x = (hands: number) => PAD.left + (axes.lastHand > 0 ? (hands / axes.lastHand) * plotWidth : 0);
    const span = axes.high - axes.low || 1;
    const y = (value: number) => PAD.top + ((axes.high - value) / span) * plotHeight;
    const last = points[points.length - 1];
    const ends = endLabelPlaces(
      lines.map((key) => y(last[key])),
      PAD.top + 6,
      height - PAD.bottom,
    );
    return {
      axes,
      x,
      y,
      paths: lines.map((key, i) => ({ key, d: linePath(points, key, x, y), endX: x(last.hands), endY: ends[i], value: last[key] })),
    };
  }, [points, lines, width, height]);

  return (
    <div className="flex flex-col gap-2">
      <div ref={attach} className="w-full" style={{ height }}>
        {drawing && (
          <svg width={width} height={height} role="img" aria-label={t('Results over the hands played')} data-results-chart="">
            {drawing.axes.yTicks.map((tick) => (
              <g key={`y${tick}`} className="text-muted">
                <line
                  x1={PAD.left}
                  x2={width - PAD.right}
                  y1={drawing.y(tick)}
                  y2={drawing.y(tick)}
                  stroke="currentColor"
                  strokeOpacity={tick === 0 ? 0.6 : 0.15}
                />
                <text x={PAD.left - 8} y={drawing.y(tick)} dy="0.32em" textAnchor="end" fontSize={11} fill="currentColor">
                  {upTo(tick, locale, 2)}
                </text>
              </g>
            ))}
            {drawing.axes.xTicks.map((tick) => (
              <text
                key={`x${tick}`}
                x={drawing.x(tick)}
                y={height - 8}
                textAnchor="middle"
                fontSize={11}
                className="text-muted"
                fill="currentColor"
                data-x-tick={tick}
              >
                {whole(tick, locale)}
              </text>
            ))}
            {drawing.paths.map((path) => (
              <g key={path.key} className={LINE_COLOURS[path.key]} data-line={path.key}>
                <path d={path.d} fill="none" stroke="currentColor" strokeWidth={path.key === 'net' ? 2 : 1.5} strokeLinejoin="round" />
                <text x={path.endX + 6} y={path.endY} dy="0.32em" fontSize={11} fill="currentColor" data-end-label={path.key}>
                  {`${signed(path.value, locale, 1)} ${t(LINE_NAMES[path.key])}`}
                </text>
              </g>
            ))}
          </svg>
        )}
      </div>
      <div className="flex flex-wrap gap-3 text-xs" role="group" aria-label={t('Lines of the chart')}>
        {available.map((key) => {
          const shown = lines.includes(key);
          const button = (
            <button
              type="button"
              aria-pressed={shown}
              className={`inline-flex items-center gap-1.5 rounded px-1.5 py-0.5 ${shown ? 'text-ink' : 'text-muted line-through'}`}
              onClick={() => onToggle(key)}
              data-legend={key}
            >
              <span className={`h-0.5 w-4 rounded bg-current ${LINE_COLOURS[key]}`} aria-hidden />
              <span className={explanations ? 'underline decoration-muted decoration-dotted underline-offset-4' : undefined}>
                {t(LINE_NAMES[key])}
              </span>
            </button>
          );
          const about = explanations?.[key];
          return about ? (
            <Explained key={key} name={about.name} text={about.text} focusable={false}>
              {button}
            </Explained>
          ) : (
            <span key={key}>{button}</span>
          );
        })}
      </div>
    </div>
  );
}
