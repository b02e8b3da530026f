// Today beside all time: a table of the user's numbers today and of all time (hands, then the
// cash or the tournament figures of the game, then flops seen and won without showdown), with
// the site choice and "Statistics" in the header.
import { Fragment, useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { Tooltip } from '../../../kit/Tooltip';
import { useAsk } from '../../../query/useAsk';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { statisticsGame, todayAsk } from './statisticsAsks';
import { NO_HANDS_OF_YOURS } from './statTexts';
import { readTodayAnswer, todayRows } from './todayRows';

export function TodayWidget(props: WidgetProps) {
  const { scope } = props;
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const raw = useAsk('heroStatistics', todayAsk(scope));
  const answer = useMemo(() => (raw === undefined ? null : readTodayAnswer(raw)), [raw]);

  const body = () => {
    if (!answer) return <WidgetLoading />;
    if (answer.allTime.hands === 0) return <WidgetMessage text={t(NO_HANDS_OF_YOURS)} />;
    const groups = todayRows(statisticsGame(scope), answer.today, answer.allTime, locale, t);
    return (
      <table className="w-full text-sm" data-today-table="">
        <thead className="text-xs text-muted">
          <tr>
            <th className="sr-only">{t('What')}</th>
            <th className="px-2 py-1 text-right font-semibold">{t('Today')}</th>
            <th className="px-2 py-1 text-right font-semibold">{t('All time')}</th>
          </tr>
        </thead>
        {groups.map((rows, g) => (
          <tbody key={g} className="border-t border-line tabular-nums">
            {rows.map((row) => (
              <tr key={row.label}>
                <th scope="row" className="py-1 pr-2 text-left font-normal text-muted">
                  {row.label}
                </th>
                <td className="px-2 py-1 text-right">{row.today}</td>
                <td className="px-2 py-1 text-right">
                  {row.allTimeTip ? (
                    <Tooltip content={row.allTimeTip}>
                      <span className="underline decoration-muted decoration-dotted underline-offset-4">{row.allTime}</span>
                    </Tooltip>
                  ) : (
                    <Fragment>{row.allTime}</Fragment>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        ))}
      </table>
    );
  };

  return (
    <WidgetCard
      title={t('Today vs all time')}
      actions={
        <>
          <SiteChoice id={props.id} scope={scope} />
          <WidgetLink to="statistics" actions={scope.actions} />
        </>
      }
    >
      {body()}
    </WidgetCard>
  );
}
