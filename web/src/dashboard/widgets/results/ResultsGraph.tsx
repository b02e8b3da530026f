// The net-won graph widget: the running net over the hands (cash) or the tournaments, as a
// chart or, switched with "View as table", as a table of its points.
import { useState } from 'react';
import { signedAmount, type Currency } from '../../../format/money';
import { compact } from '../../../format/numbers';
import { useT } from '../../../i18n';
import { LinkButton } from '../../../kit/Button';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { scopeCurrency } from '../common/widgetMoney';
import { GraphChart } from './GraphChart';
import { cashPoints, tournamentPoints, type GraphPoint } from './graphPoints';
import { OpenRow } from './OpenRow';
import { useLocale, useResultsView } from './useResultsView';

function GraphTable({
  points,
  currency,
  tournaments,
  locale,
  onOpen,
}: {
  points: readonly GraphPoint[];
  currency: Currency | null;
  tournaments: boolean;
  locale: string;
  onOpen: (id: number) => void;
}) {
  const t = useT();
  return (
    <div className="min-h-0 flex-1 overflow-auto">
      <table className="w-full text-sm tabular-nums">
        <thead className="text-left text-xs text-muted">
          <tr>
            <th className="py-1 font-medium">{tournaments ? t('Tournament') : t('Session')}</th>
            <th className="py-1 text-right font-medium">{tournaments ? t('Tournaments played') : t('Hands played')}</th>
            <th className="py-1 text-right font-medium">{t('Result')}</th>
            <th className="py-1 text-right font-medium">{t('Net won')}</th>
          </tr>
        </thead>
        <tbody>
          {points.slice(1).map((point, i) => (
            <OpenRow
              key={i}
              title={tournaments ? t('Open this tournament') : t('Open this session')}
              onOpen={() => point.sessionId !== null && onOpen(point.sessionId)}
            >
              <td className="py-1">{point.label}</td>
              <td className="py-1 text-right">{compact(point.x, locale)}</td>
              <td className="py-1 text-right">{point.result === null ? '–' : signedAmount(point.result, locale, currency)}</td>
              <td className="py-1 text-right">{signedAmount(point.y, locale, currency)}</td>
            </OpenRow>
          ))}
        </tbody>
      </table>
    </div>
  );
}

export function ResultsGraph({ id, scope }: WidgetProps) {
  const t = useT();
  const { locale } = useLocale();
  const [asTable, setAsTable] = useState(false);
  const view = useResultsView(scope);
  const choice = <SiteChoice id={id} scope={scope} />;
  const title = t('Net won');
  if (!view) {
    return (
      <WidgetCard title={title} actions={choice}>
        <WidgetLoading />
      </WidgetCard>
    );
  }
  const tournaments = view.tournamentsShown;
  const points = tournaments ? tournamentPoints(view.tournaments, locale, scope.zone) : cashPoints(view.sessions, locale, scope.zone);
  if (points.length < 2) {
    return (
      <WidgetCard title={title} actions={choice}>
        <WidgetMessage text={t(view.empty.key, view.empty.values)} />
      </WidgetCard>
    );
  }
  const shared = { points, currency: scopeCurrency(scope), tournaments, locale, onOpen: scope.actions.openSession };
  return (
    <WidgetCard
      title={title}
      actions={
        <>
          <LinkButton onClick={() => setAsTable((was) => !was)} data-graph-view="">
            {asTable ? t('View as chart') : t('View as table')}
          </LinkButton>
          {choice}
        </>
      }
    >
      {asTable ? <GraphTable {...shared} /> : <GraphChart {...shared} />}
    </WidgetCard>
  );
}
