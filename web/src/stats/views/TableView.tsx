// The Table view ("expert"): a summary strip of the period counted, then one dense table of
// every statistic overall and by position, its sample and usual range. The overall value is
// coloured by its verdict at the chosen table size, VPIP and PFR by position against each
// seat's own range; while a poker client is open ranges and verdict colours are left out.
import { ReactNode } from 'react';
import { formatNumber, StatDef, statDef, StatKey, statName } from '../../hud/stats';
import { fixed, percent, whole } from '../../format/numbers';
import { rangeText as dayRangeText } from '../../hands/filters/calendar';
import { tableSize } from '../../format/money';
import { usePageI18n, useT } from '../../i18n';
import { msg } from '../../i18n/msg';
import { numberLocale } from '../../i18n/languages';
import { useElementWidth } from '../../kit/useElementWidth';
import { useRestrictions } from '../../shell/restrictions';
import { PositionHead } from '../PositionHead';
import { POSITION_GROUPS, PositionGroup, seatStat } from '../positions';
import { counterOf, StatisticsAnswer } from '../statRecords';
import { plainValue, rangeText } from '../values';
import { RANGES_HIDDEN, UsualRange, verdictOf, verdictTextClass } from '../verdict';
import type { StatRowGroup } from '../ByPositionTable';
import { NoHandsInPeriod } from './StatsNotice';

export const TABLE_ROW_GROUPS: readonly StatRowGroup[] = [
  {
    title: msg('Preflop'),
    stats: ['vpip', 'pfr', 'limp', 'threeBet', 'foldToThreeBet', 'fourBet', 'foldToFourBet', 'squeeze', 'steal', 'foldToSteal'],
  },
  {
    title: msg('Postflop'),
    stats: ['cbet', 'foldToCbet', 'turnCbet', 'foldToTurnCbet', 'checkRaise', 'af', 'afFlop', 'afTurn', 'afRiver', 'wwsf'],
  },
  { title: msg('Showdown'), stats: ['wtsd', 'wsd'] },
];

// Narrower than this, the Sample column is left out.
const NARROW = 760;

function Fact({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-0.5" data-fact={label}>
      <span className="text-xs text-muted">{label}</span>
      <span className="text-sm font-semibold tabular-nums">{children}</span>
    </div>
  );
}

export function TableView({
  answer,
  period,
  periodIsAll,
  onAllTime,
  rangeOf,
  seatsCounted,
  onPosition,
}: {
  answer: StatisticsAnswer;
  // The period picker of the strip.
  period: ReactNode;
  periodIsAll: boolean;
  onAllTime: () => void;
  rangeOf: (def: StatDef) => UsualRange;
  // The table size counted, none for every size.
  seatsCounted: number | null;
  onPosition: (group: PositionGroup) => void;
}) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const [box, width] = useElementWidth<HTMLDivElement>('statistics-view');
  const narrow = width > 0 && width < NARROW;
  const inPeriod = answer.inPeriod;
  const hands = inPeriod.hands;
  const cell = (def: StatDef, key: StatKey, group: PositionGroup) => {
    const seatDef = statDef(seatStat(key, group))!;
    const pair = counterOf(answer.positions[group], key);
    const colored = seatDef.id !== key && !clientOpen;
    const className = colored ? verdictTextClass(verdictOf(seatDef, pair, rangeOf(seatDef).bands), 'table') : 'text-muted';
    return (
      <td key={group} className={`px-2 py-1.5 text-right tabular-nums ${className}`} data-cell={`${key}:${group}`}>
        {plainValue(def, pair, locale)}
      </td>
    );
  };
  return (
    <div ref={box} className="flex flex-col gap-4" data-view="table">
      <div className="flex flex-wrap items-end gap-x-8 gap-y-3 rounded-lg border border-line bg-raised px-4 py-3">
        <div className="flex flex-col gap-0.5">
          <span className="text-xs text-muted">{t('Period')}</span>
          {period}
        </div>
        <Fact label={t('Days played')}>
          {answer.firstDay && answer.lastDay ? dayRangeText({ from: answer.firstDay, to: answer.lastDay }, locale) : '–'}
        </Fact>
        <Fact label={t('Hands')}>{whole(hands, locale)}</Fact>
        <Fact label={t('Table')}>{seatsCounted === null ? t('All tables') : tableSize(seatsCounted, t)}</Fact>
        <Fact label={t('bb/100')}>{inPeriod.bbPer100 === null ? '–' : fixed(inPeriod.bbPer100, locale, 2)}</Fact>
        <Fact label={t('Flops seen')}>{inPeriod.flopsSeen === null ? '–' : percent(inPeriod.flopsSeen, locale, 1)}</Fact>
        {hands > 0 && !clientOpen && (
          <div className="ml-auto flex gap-4 text-xs" data-legend="">
            <span>
              <span className="text-cold">{'■ '}</span>
              {t('below usual')}
            </span>
            <span>
              <span className="text-hot">{'■ '}</span>
              {t('above usual')}
            </span>
          </div>
        )}
      </div>
      {hands === 0 ? (
        <NoHandsInPeriod periodIsAll={periodIsAll} onAllTime={onAllTime} />
      ) : (
        <>
          <div className="overflow-x-auto rounded-lg border border-line bg-raised">
            <table className="w-full text-sm" data-stats-table="">
              <thead className="text-xs text-muted">
                <tr>
                  <th scope="col" className="px-3 py-2 text-left font-semibold">
                    {t('Stat')}
                  </th>
                  <th scope="col" className="px-2 py-2 text-right font-semibold">
                    {t('All')}
                  </th>
                  {!narrow && (
                    <th scope="col" className="px-2 py-2 text-right font-semibold">
                      {t('Sample')}
                    </th>
                  )}
                  {POSITION_GROUPS.map((group) => (
                    <PositionHead key={group} group={group} onShow={onPosition} />
                  ))}
                  {!clientOpen && (
                    <th scope="col" className="px-3 py-2 text-right font-semibold" data-usual-head="">
                      {t('Usual')}
                    </th>
                  )}
                </tr>
              </thead>
              {TABLE_ROW_GROUPS.map((group) => (
                <tbody key={group.title}>
                  <tr>
                    <th
                      colSpan={99}
                      scope="colgroup"
                      className="bg-surface/50 px-3 py-1.5 text-left text-xs font-semibold uppercase tracking-wide text-muted"
                    >
                      {t(group.title)}
                    </th>
                  </tr>
                  {group.stats.map((key) => {
                    const def = statDef(key)!;
                    const pair = counterOf(answer.overall, key);
                    const range = rangeOf(def);
                    return (
                      <tr key={key} className="border-t border-line/60" data-row={key}>
                        <th scope="row" className="px-3 py-1.5 text-left font-normal">
                          <span className="mr-2 text-xs font-semibold text-muted">{def.label}</span>
                          {statName(def, t)}
                        </th>
                        <td
                          className={`px-2 py-1.5 text-right font-semibold tabular-nums ${clientOpen ? '' : verdictTextClass(verdictOf(def, pair, range.bands), 'table')}`}
                          data-cell={`${key}:all`}
                        >
                          {plainValue(def, pair, locale)}
                        </td>
                        {!narrow && (
                          <td className="px-2 py-1.5 text-right tabular-nums text-muted" data-sample={key}>
                            {def.format === 'percent' ? `${formatNumber(pair.count, locale)}/${formatNumber(pair.total, locale)}` : '–'}
                          </td>
                        )}
                        {POSITION_GROUPS.map((position) => cell(def, key, position))}
                        {!clientOpen && (
                          <td className="px-3 py-1.5 text-right tabular-nums text-muted" data-usual={key}>
                            {rangeText(def, range.bands, locale, 'plain')}
                          </td>
                        )}
                      </tr>
                    );
                  })}
                </tbody>
              ))}
            </table>
          </div>
          <p className="text-xs text-muted" data-footnote="">
            {clientOpen
              ? `${t('All: every hand shown. Sample: times the action was taken / chances.')} ${t(RANGES_HIDDEN)}`
              : t(
                  'All: every hand shown. Sample: times the action was taken / chances. The position columns color VPIP and PFR against the usual range at that seat.',
                )}
          </p>
        </>
      )}
    </div>
  );
}
