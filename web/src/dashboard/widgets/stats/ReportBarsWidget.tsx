// The four win-rate widgets drawn from `report`: results by stakes or table size, when you win
// (by day or hour, in columns), session length and win rate by position. Each asks the report
// of its grouping for the widget's scope and shows its bars in a card with the site choice and
// "Reports"; the cut and the day-or-hour choice live in the widget only.
import { useMemo, useState } from 'react';
import { useT } from '../../../i18n';
import { Segmented } from '../../../kit/Segmented';
import { useAsk } from '../../../query/useAsk';
import { readReportAnswer } from '../../../stats/reports/reportRows';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { widgetHandFilter, widgetReportScope } from '../common/scopeFilters';
import { WidgetCard, WidgetLoading } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { WinRateBars } from './WinRateBars';
import { barHandsFilter, type BarGrouping } from './winRateBars';

// A choice between groupings in the header, kept in the widget only; the first is the default.
interface CutChoice {
  label: string;
  options: readonly { value: BarGrouping; label: string }[];
}

function ReportBarsCard({
  props,
  title,
  grouping,
  layout,
  cuts,
}: {
  props: WidgetProps;
  title: string;
  grouping: BarGrouping;
  layout: 'rows' | 'columns';
  cuts?: CutChoice;
}) {
  const { scope } = props;
  const [cut, setCut] = useState<BarGrouping>(grouping);
  const shown = cuts?.options.some((option) => option.value === cut) ? cut : grouping;
  const raw = useAsk('report', { scope: widgetReportScope(scope), grouping: shown, clock: scope.clock });
  const answer = useMemo(() => (raw === undefined ? null : readReportAnswer(raw)), [raw]);
  return (
    <WidgetCard
      title={title}
      actions={
        <>
          {cuts && <Segmented label={cuts.label} size="sm" value={shown} onChange={setCut} options={cuts.options} />}
          <SiteChoice id={props.id} scope={scope} />
          <WidgetLink to="reports" actions={scope.actions} />
        </>
      }
    >
      {answer ? (
        <WinRateBars
          rows={answer.rows}
          grouping={shown}
          layout={layout}
          onShow={(bar) => scope.actions.showHands(barHandsFilter(widgetHandFilter(scope), shown, bar))}
        />
      ) : (
        <WidgetLoading />
      )}
    </WidgetCard>
  );
}

export function ResultsByWidget(props: WidgetProps) {
  const t = useT();
  if (props.scope.game === 'tournaments')
    return <ReportBarsCard props={props} title={t('Results by table size')} grouping="tableSize" layout="rows" />;
  const options = [
    { value: 'stakes', label: t('Stakes') },
    { value: 'tableSize', label: t('Table size') },
  ] as const;
  return (
    <ReportBarsCard props={props} title={t('Results by stakes')} grouping="stakes" layout="rows" cuts={{ label: t('Cut by'), options }} />
  );
}

export function WhenYouWinWidget(props: WidgetProps) {
  const t = useT();
  const options = [
    { value: 'weekday', label: t('Day') },
    { value: 'hour', label: t('Hour') },
  ] as const;
  return <ReportBarsCard props={props} title={t('When you win')} grouping="weekday" layout="columns" cuts={{ label: t('By'), options }} />;
}

export function SessionLengthWidget(props: WidgetProps) {
  const t = useT();
  return <ReportBarsCard props={props} title={t('Session length')} grouping="sessionLength" layout="rows" />;
}

export function PositionsWidget(props: WidgetProps) {
  const t = useT();
  return <ReportBarsCard props={props} title={t('Win rate by position')} grouping="position" layout="rows" />;
}
