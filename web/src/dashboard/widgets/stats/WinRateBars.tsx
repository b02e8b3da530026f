// The win-rate bars of a report widget, under the caption "Big blinds won per 100 hands": in
// rows (label, bar, win rate and, from a small container, the hands) or in 160 px columns with
// the labels under them. A bar runs from the zero line to its value, at least 2 px, in the
// positive or negative colour, dimmed under 100 hands; a bar or label with hands shows those
// hands on the Hands page.
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { signedFixed, whole } from '../../../format/numbers';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { msg } from '../../../i18n/msg';
import { Tooltip } from '../../../kit/Tooltip';
import { useElementWidth } from '../../../kit/useElementWidth';
import type { ReportRow } from '../../../stats/reports/reportRows';
import { SMALL_WIDGET_PX } from './widgetWidths';
import {
  anyHands,
  axisShare,
  barChart,
  barTooltip,
  columnLabel,
  DIM_OPACITY,
  zeroLabelShown,
  type BarChart,
  type BarGrouping,
  type WinRateBar,
} from './winRateBars';

export const NO_HANDS_IN_PERIOD = msg('No hands in this period.');
const COLUMN_PX = 160;

function Showing({
  bar,
  onShow,
  className,
  children,
}: {
  bar: WinRateBar;
  onShow: (bar: WinRateBar) => void;
  className: string;
  children: ReactNode;
}) {
  const t = useT();
  if (bar.hands === 0) return <span className={className}>{children}</span>;
  return (
    <button
      type="button"
      className={`${className} hover:text-accent`}
      title={t('Show these hands on the Hands page')}
      aria-label={t('Show the hands of {{group}}', { group: bar.label })}
      onClick={() => onShow(bar)}
    >
      {children}
    </button>
  );
}

// The bar's extent along the axis, in percent of its length, at least `minPx` long.
function extent(bar: WinRateBar, chart: BarChart) {
  const zero = axisShare(0, chart) * 100;
  const value = axisShare(bar.drawn, chart) * 100;
  return { from: Math.min(zero, value), length: Math.abs(value - zero) };
}

function tone(bar: WinRateBar): string {
  return bar.drawn >= 0 ? 'bg-positive' : 'bg-negative';
}

export function WinRateBars({
  rows,
  grouping,
  layout,
  onShow,
}: {
  rows: readonly ReportRow[];
  grouping: BarGrouping;
  layout: 'rows' | 'columns';
  onShow: (bar: WinRateBar) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [attach, width] = useElementWidth<HTMLDivElement>();
  if (!anyHands(rows)) return <p className="flex flex-1 items-center justify-center py-6 text-sm text-muted">{t(NO_HANDS_IN_PERIOD)}</p>;
  const chart = barChart(rows, grouping, locale, t);
  const rate = (bar: WinRateBar) => signedFixed(bar.rate, locale, 1);
  const tip = (bar: WinRateBar) => (bar.hands > 0 ? barTooltip(bar, rate(bar), whole(bar.hands, locale), t) : null);
  const zero = axisShare(0, chart) * 100;

  const body =
    layout === 'rows' ? (
      <div
        className="grid items-center gap-x-3 gap-y-1.5 text-sm"
        style={{ gridTemplateColumns: `auto minmax(0, 1fr) auto${width >= SMALL_WIDGET_PX ? ' auto' : ''}` }}
      >
        {chart.bars.map((bar) => {
          const { from, length } = extent(bar, chart);
          return (
            <div key={bar.key} className="contents" data-bar={bar.key}>
              <Showing bar={bar} onShow={onShow} className="truncate text-left">
                {bar.label}
              </Showing>
              <Tooltip content={tip(bar)} className="relative h-4 w-full">
                <Showing bar={bar} onShow={onShow} className="relative block h-4 w-full">
                  <span className="absolute inset-y-0 w-px bg-line" style={{ left: `${zero}%` }} aria-hidden />
                  {bar.hands > 0 && (
                    <span
                      className={`absolute inset-y-0.5 rounded-sm ${tone(bar)}`}
                      style={{ left: `${from}%`, width: `max(2px, ${length}%)`, opacity: bar.dim ? DIM_OPACITY : 1 }}
                      data-drawn={bar.drawn}
                      data-dim={bar.dim || undefined}
                    />
                  )}
                </Showing>
              </Tooltip>
              <span className="text-right tabular-nums">{bar.hands > 0 ? rate(bar) : '–'}</span>
              {width >= SMALL_WIDGET_PX && (
                <span className="text-right text-xs text-muted tabular-nums">
                  {t('{{n}} hands', { count: bar.hands, n: whole(bar.hands, locale) })}
                </span>
              )}
            </div>
          );
        })}
      </div>
    ) : (
      <div className="flex flex-col gap-1">
        <div className="relative flex gap-0.5" style={{ height: COLUMN_PX }}>
          <span className="absolute inset-x-0 h-px bg-line" style={{ bottom: `${zero}%` }} aria-hidden />
          {zeroLabelShown(chart) && (
            <span className="absolute -left-1 -translate-x-full translate-y-1/2 text-xs text-muted" style={{ bottom: `${zero}%` }}>
              0
            </span>
          )}
          {chart.bars.map((bar) => {
            const { from, length } = extent(bar, chart);
            return (
              <Tooltip key={bar.key} content={tip(bar)} className="relative h-full flex-1">
                <Showing bar={bar} onShow={onShow} className="relative block h-full w-full">
                  {bar.hands > 0 && (
                    <span
                      className={`absolute inset-x-0.5 rounded-sm ${tone(bar)}`}
                      style={{ bottom: `${from}%`, height: `max(2px, ${length}%)`, opacity: bar.dim ? DIM_OPACITY : 1 }}
                      data-bar={bar.key}
                      data-drawn={bar.drawn}
                      data-dim={bar.dim || undefined}
                    />
                  )}
                </Showing>
              </Tooltip>
            );
          })}
        </div>
        <div className="flex gap-0.5 text-center text-xs text-muted">
          {chart.bars.map((bar) => (
            <Showing key={bar.key} bar={bar} onShow={onShow} className="min-w-0 flex-1 truncate">
              {columnLabel(grouping, bar) || ' '}
            </Showing>
          ))}
        </div>
      </div>
    );

  return (
    <div ref={attach} className={`flex flex-col gap-2 ${layout === 'columns' ? 'pl-4' : ''}`} data-win-rate-bars={layout}>
      <p className="text-xs text-muted">{t('Big blinds won per 100 hands')}</p>
      {body}
    </div>
  );
}
