// The top leaks widget: the user's stats of all time furthest outside their usual ranges at the
// table size played most, each with its value, its range and "Under" or "Over", as many rows as
// fit (at least three, at most nine); a stat explains itself on hover and opens its full
// explanation. While a poker client that bans strategy advice is open (or before the first
// check) it asks nothing and says why.
import { useMemo, useState } from 'react';
import { CircleCheck } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { statDescription, statName, type BandsByStat, type StatKey } from '../../../hud/stats';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { useAsk } from '../../../query/useAsk';
import { useRestrictions } from '../../../shell/restrictions';
import { Explained } from '../../../stats/reports/Explained';
import { leakRows, type LeakRow } from '../../../stats/reports/leakFinder';
import { StatExplainer } from '../../../stats/StatExplainer';
import { counterOf, readStatisticsAnswer, type StatsRecord } from '../../../stats/statRecords';
import { fullValue, rangeText } from '../../../stats/values';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { fittedRowProps, useFittingRows } from '../common/useFittingRows';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { leaksAsk } from './statisticsAsks';
import { ALL_TIME, NO_HANDS_OF_YOURS } from './statTexts';
import { useStatWidgetInputs } from './statWidgetInputs';
import { FEWEST_LEAKS_SHOWN, topLeaks } from './topLeaks';

const ROW_PX = 40;

// The leak rows, as many as fit the height (at least three).
function LeakList({
  leaks,
  overall,
  colors,
  onExplain,
}: {
  leaks: readonly LeakRow[];
  overall: StatsRecord;
  colors: { cold: string; hot: string };
  onExplain: (stat: StatKey) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const { box, style, shown } = useFittingRows<HTMLUListElement>(leaks.length, FEWEST_LEAKS_SHOWN, ROW_PX);
  return (
    <ul ref={box} style={style} className="flex flex-col" data-leaks="">
      {leaks.map((row, i) => {
        const under = row.verdict === 'under';
        const fitted = fittedRowProps(i, shown);
        return (
          <li
            key={row.def.id}
            className="flex items-center gap-3 border-t border-line text-sm first:border-t-0"
            style={{ height: ROW_PX, ...fitted.style }}
            aria-hidden={fitted['aria-hidden']}
            data-leak={row.def.id}
            data-verdict={row.verdict}
          >
            <Explained
              name={`${row.def.label} · ${statName(row.def, t)}`}
              text={`${statDescription(row.def, t)} ${t('Click for the full explanation.')}`}
              focusable={false}
            >
              <button type="button" className="min-w-0 truncate text-left hover:text-accent" onClick={() => onExplain(row.def.id)}>
                <span className="font-semibold">{row.def.label}</span> <span className="text-muted">{statName(row.def, t)}</span>
              </button>
            </Explained>
            <span className="ml-auto font-semibold tabular-nums">{fullValue(row.def, counterOf(overall, row.def.id), locale)}</span>
            <span className="text-xs text-muted tabular-nums">
              {t('usual {{range}}', {
                range: `${rangeText(row.def, row.range.bands, locale, 'plain')}${row.def.format === 'percent' ? '%' : ''}`,
              })}
            </span>
            <span className="rounded px-1.5 text-xs font-semibold" style={{ color: under ? colors.cold : colors.hot }}>
              {under ? t('Under') : t('Over')}
            </span>
          </li>
        );
      })}
    </ul>
  );
}

export function LeaksWidget(props: WidgetProps) {
  const { scope } = props;
  const t = useT();
  const restrictions = useRestrictions();
  const inputs = useStatWidgetInputs();
  const [explained, setExplained] = useState<StatKey | null>(null);
  const banned = restrictions.anyClientOpen || restrictions.stillChecking;
  const raw = useAsk('heroStatistics', leaksAsk(scope, banned));
  const answer = useMemo(() => (raw === undefined ? null : readStatisticsAnswer(raw)), [raw]);
  const leaks = useMemo(
    () => (answer ? topLeaks(leakRows(answer.overall, inputs.ownBands, answer.commonestSeats)) : []),
    [answer, inputs.ownBands],
  );
  const inForce = useMemo<BandsByStat>(() => Object.fromEntries(leaks.map((row) => [row.def.id, row.range.bands])), [leaks]);

  const body = () => {
    if (banned)
      return (
        <WidgetMessage
          text={t(
            'Hidden while a poker client is open: PokerStars, Winamax and Party Poker allow no strategy advice beside their tables. Close the client to see it.',
          )}
        />
      );
    if (!answer) return <WidgetLoading />;
    if (answer.summary.hands === 0) return <WidgetMessage text={t(NO_HANDS_OF_YOURS)} />;
    if (leaks.length === 0)
      return (
        <div className="flex flex-1 items-center justify-center gap-2 py-6 text-sm text-muted" data-no-leak="">
          <CircleCheck size={16} className="text-positive" aria-hidden />
          {t('Every stat is inside the usual range.')}
        </div>
      );
    return <LeakList leaks={leaks} overall={answer.overall} colors={inputs.colors} onExplain={setExplained} />;
  };

  return (
    <WidgetCard
      title={t('Top leaks')}
      actions={
        <>
          <span className="text-xs text-muted">{t(ALL_TIME)}</span>
          <SiteChoice id={props.id} scope={scope} />
          <WidgetLink to="reports" actions={scope.actions} />
        </>
      }
    >
      {body()}
      <StatExplainer stat={explained} bands={inForce} colors={inputs.colors} onClose={() => setExplained(null)} />
    </WidgetCard>
  );
}
