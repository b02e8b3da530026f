// The right-hand panels of the lessons: the sample (how many chances the same hands give three
// statistics), one statistic with those read beside it, and VPIP seat by seat. Usual ranges,
// verdicts and their green bands are left out while a poker client is open.
import { useTranslation } from 'react-i18next';
import { formatNumber, StatDef, statDef, StatKey, statName, statValue } from '../../hud/stats';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { tableSize } from '../../format/money';
import { useRestrictions } from '../../shell/restrictions';
import { plainReadingOf } from '../explorer/plainReading';
import { explorerCounter } from '../explorer/explorerStats';
import { POSITION_GROUPS, POSITION_SHORT, seatStat } from '../positions';
import { SETTLED_WORDS, settledOf } from '../settled';
import { StatBar } from '../StatBar';
import { StatisticsAnswer } from '../statRecords';
import { fullValue } from '../values';
import { RANGES_HIDDEN, UsualRange, verdictOf } from '../verdict';
import { VerdictChip } from '../VerdictChip';

export type RangeOf = (def: StatDef) => UsualRange;

const SAMPLE_STATS: readonly StatKey[] = ['vpip', 'cbet', 'threeBet'];

export function SamplePanel({ answer }: { answer: StatisticsAnswer }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const hands = answer.overall.hands;
  return (
    <div className="flex flex-col gap-3" data-lesson-panel="sample">
      <div className="text-sm font-semibold text-muted">{t('Your sample')}</div>
      <div className="flex items-baseline gap-2">
        <span className="text-3xl font-semibold tabular-nums">{formatNumber(hands, locale)}</span>
        <span className="text-sm text-muted">{t('hands counted')}</span>
      </div>
      <p className="text-sm">{t('The same hands give each stat a different number of chances:')}</p>
      {SAMPLE_STATS.map((key) => {
        const def = statDef(key)!;
        const pair = explorerCounter(answer, key);
        const share = hands > 0 ? Math.min(100, Math.max(1, (pair.total / hands) * 100)) : 1;
        return (
          <div key={key} className="flex flex-col gap-1" data-sample={key}>
            <div className="flex justify-between text-sm">
              <span className="font-semibold">{def.label}</span>
              <span className="text-muted">
                {t('{{n}} chances', { n: formatNumber(pair.total, locale) })} · {t(SETTLED_WORDS[settledOf(def, pair)].word)}
              </span>
            </div>
            <div className="h-2 w-full rounded-full bg-line">
              <div className="h-full rounded-full bg-accent" style={{ width: `${share}%` }} />
            </div>
          </div>
        );
      })}
    </div>
  );
}

function scaleWords(def: StatDef, t: (key: string) => string) {
  return (
    <div className="flex justify-between text-xs text-muted">
      <span>{`← ${t(def.scaleLabels[0])}`}</span>
      <span>{`${t(def.scaleLabels[1])} →`}</span>
    </div>
  );
}

export function StatisticPanel({
  answer,
  stat,
  beside,
  rangeOf,
}: {
  answer: StatisticsAnswer;
  stat: StatKey;
  beside: readonly StatKey[];
  rangeOf: RangeOf;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const def = statDef(stat)!;
  const pair = explorerCounter(answer, stat);
  const range = rangeOf(def);
  const reading = plainReadingOf(def, statValue(def, pair), locale);
  const n = formatNumber(pair.count, locale);
  const total = formatNumber(pair.total, locale);
  return (
    <div className="flex flex-col gap-3" data-lesson-panel={stat}>
      <div className="text-sm font-semibold text-muted">{t('Your {{stat}}', { stat: def.label })}</div>
      <div className="flex items-center gap-3">
        <span className="text-3xl font-semibold tabular-nums" data-value="">
          {fullValue(def, pair, locale)}
        </span>
        {!clientOpen && <VerdictChip verdict={verdictOf(def, pair, range.bands)} />}
      </div>
      <StatBar def={def} pair={pair} bands={range.bands} size="md" zoom />
      {scaleWords(def, t)}
      <p className="text-xs text-muted">
        {clientOpen
          ? t(RANGES_HIDDEN)
          : t('Green: the usual range at {{size}} tables. The bar shows the part of the scale around it.', {
              size: tableSize(range.size, t),
            })}
      </p>
      {reading && <p className="text-sm">{t(reading.key, reading.values)}</p>}
      <p className="text-sm text-muted">
        {def.format === 'percent'
          ? t('{{n}} of {{total}} chances.', { n, total })
          : t('Hands with a bet or raise: {{bets}}. With a call: {{calls}}.', { bets: n, calls: total })}{' '}
        {t(SETTLED_WORDS[settledOf(def, pair)].sentence)}
      </p>
      {beside.length > 0 && (
        <div className="grid grid-cols-1 gap-2 sm:grid-cols-3">
          {beside.map((key) => {
            const other = statDef(key)!;
            const otherPair = explorerCounter(answer, key);
            return (
              <div key={key} className="flex flex-col gap-1 rounded-md border border-line p-2" data-beside={key}>
                <div className="flex items-baseline justify-between">
                  <span className="text-xs font-semibold text-muted">{other.label}</span>
                  <span className="font-semibold tabular-nums">{fullValue(other, otherPair, locale)}</span>
                </div>
                <StatBar def={other} pair={otherPair} bands={rangeOf(other).bands} size="sm" zoom />
                <span className="text-xs text-muted">{statName(other, t)}</span>
              </div>
            );
          })}
        </div>
      )}
    </div>
  );
}

// "(6-max)" when every seat's range is a 6-max one, the size when they share another, none when
// they differ.
export function seatRangesSize(sizes: readonly number[]): number | 'mixed' {
  return sizes.every((size) => size === sizes[0]) ? sizes[0] : 'mixed';
}

export function PositionsPanel({ answer, rangeOf }: { answer: StatisticsAnswer; rangeOf: RangeOf }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const seats = POSITION_GROUPS.map((group) => {
    const def = statDef(seatStat('vpip', group))!;
    return { group, def, pair: explorerCounter(answer, def.id), range: rangeOf(def) };
  });
  const shared = seatRangesSize(seats.map((seat) => seat.range.size));
  const caption = clientOpen
    ? t(RANGES_HIDDEN)
    : shared === 6
      ? t('Green: the usual range for each seat (6-max). Early position at the top, the blinds at the bottom.')
      : shared === 'mixed'
        ? t('Green: the usual range for each seat. Early position at the top, the blinds at the bottom.')
        : t('Green: the usual range for each seat at {{size}} tables. Early position at the top, the blinds at the bottom.', {
            size: tableSize(shared, t),
          });
  return (
    <div className="flex flex-col gap-3" data-lesson-panel="positions">
      <div className="text-sm font-semibold text-muted">{t('Your VPIP, seat by seat')}</div>
      {seats.map((seat) => (
        <div key={seat.group} className="grid grid-cols-[3rem_1fr_3.5rem] items-center gap-3" data-seat={seat.group}>
          <span className="text-sm font-semibold">{POSITION_SHORT[seat.group]}</span>
          <StatBar def={seat.def} pair={seat.pair} bands={seat.range.bands} size="sm" />
          <span className="text-right text-sm tabular-nums">{fullValue(seat.def, seat.pair, locale)}</span>
        </div>
      ))}
      <p className="text-xs text-muted">{caption}</p>
    </div>
  );
}
