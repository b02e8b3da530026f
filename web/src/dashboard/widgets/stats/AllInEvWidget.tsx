// The all-in EV graph widget: switches on the page's valuing of pending all-ins, asks `report`
// (for the all-ins still waiting) and `results_chart` (the points), and shows the Reports
// page's results chart with its lines, or its table; in a narrow widget, each line's last value,
// the luck and the hands. While EV is missing the reason stands under the list, and in the
// header once the report is in.
import { useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { signed, whole } from '../../../format/numbers';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { Button } from '../../../kit/Button';
import { useElementWidth } from '../../../kit/useElementWidth';
import { useAsk } from '../../../query/useAsk';
import { useRestrictions } from '../../../shell/restrictions';
import { PENDING } from '../../../stats/reports/figures';
import { readReportAnswer } from '../../../stats/reports/reportRows';
import { ResultsChart } from '../../../stats/reports/ResultsChart';
import { LINE_NAMES, readChartPoints, shownLines, toggledLine, type LineKey } from '../../../stats/reports/resultsChart';
import { ChartTable, lineExplanations } from '../../../stats/reports/ResultsTab';
import { useAllInEvComputation } from '../../../stats/reports/useAllInEv';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { widgetReportScope } from '../common/scopeFilters';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { allInEvState, countedSites, lastValues } from './allInEvState';
import { NO_HANDS_IN_PERIOD } from './WinRateBars';
import { SMALL_WIDGET_PX } from './widgetWidths';

// The chart with its legend stands at least 348 px high.
const CHART_PX = 320;
const WIDE_MIN_PX = 348;

const bb = (value: number, locale: string) => `${signed(value, locale, 1)} bb`;

export function AllInEvWidget(props: WidgetProps) {
  const { scope } = props;
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const [attach, width] = useElementWidth<HTMLDivElement>();
  const [view, setView] = useState<'chart' | 'table'>('chart');
  const [hidden, setHidden] = useState<ReadonlySet<LineKey>>(() => new Set());
  useAllInEvComputation();

  const reportScope = widgetReportScope(scope);
  const rawReport = useAsk('report', { scope: reportScope, grouping: 'tableSize', clock: scope.clock });
  const rawChart = useAsk('resultsChart', { scope: reportScope, clock: scope.clock });
  const report = useMemo(() => (rawReport === undefined ? null : readReportAnswer(rawReport)), [rawReport]);
  const points = useMemo(() => (rawChart === undefined ? null : readChartPoints(rawChart)), [rawChart]);
  const ev = allInEvState(countedSites(scope.sites, scope.sitesAvailable), restrictions.equityBanningClientOpen, report);
  const wide = width >= SMALL_WIDGET_PX;

  const body = () => {
    if (!points) return <WidgetLoading />;
    if (points.length <= 1) return <WidgetMessage text={t(NO_HANDS_IN_PERIOD)} />;
    if (!wide) {
      const last = lastValues(points, ev)!;
      return (
        <div className="flex flex-col gap-2 text-sm" data-all-in-list="">
          <dl className="grid grid-cols-[1fr_auto] gap-x-3 gap-y-1 tabular-nums">
            {last.values.map(({ line, bb: value }) => (
              <div key={line} className="contents" data-line={line}>
                <dt className="text-muted">{t(LINE_NAMES[line])}</dt>
                <dd className="text-right">{bb(value, locale)}</dd>
              </div>
            ))}
            <div className="contents" data-line="luck">
              <dt className="text-muted">{t('Luck')}</dt>
              <dd className="text-right">{last.luck === null ? PENDING : bb(last.luck, locale)}</dd>
            </div>
          </dl>
          <p className="text-xs text-muted">
            {t('After {{n}} hands.', { count: last.hands, n: whole(last.hands, locale) })}{' '}
            {ev.ready ? t('Widen the widget for the graph.') : ev.reason && t(ev.reason)}
          </p>
        </div>
      );
    }
    return view === 'chart' ? (
      <ResultsChart
        points={points}
        available={ev.lines}
        hidden={hidden}
        onToggle={(line) => setHidden(toggledLine(hidden, line, ev.lines))}
        height={CHART_PX}
      />
    ) : (
      <ChartTable points={points} lines={shownLines(ev.lines, hidden)} zone={scope.zone} explanations={lineExplanations(t)} />
    );
  };

  return (
    <WidgetCard
      title={t('All-in EV graph')}
      actions={
        <>
          {report && ev.reason && wide && (
            <span className="text-xs text-muted" data-ev-reason="">
              {t(ev.reason)}
            </span>
          )}
          {wide && points && points.length > 1 && (
            <Button size="sm" onClick={() => setView(view === 'chart' ? 'table' : 'chart')}>
              {view === 'chart' ? t('View as table') : t('View as chart')}
            </Button>
          )}
          <SiteChoice id={props.id} scope={scope} />
          <WidgetLink to="reports" actions={scope.actions} />
        </>
      }
    >
      <div ref={attach} className="flex min-h-0 flex-1 flex-col" style={wide ? { minHeight: WIDE_MIN_PX } : undefined}>
        {body()}
      </div>
    </WidgetCard>
  );
}
