// "Every stat, by position": one row per statistic in groups, with its value as the HUD shows
// it (faded until settled, in its tone once settled), where it falls and its sample on wide
// screens, and one cell per position group tinted by its tone against that seat's bands. The
// statistic's name opens its explanation; a position head opens the Hands page when offered.
// Used by the Statistics page's Gauges view and by other pages over any player's records.
import { Info } from 'lucide-react';
import { Bands, formatNumber, hasChances, StatDef, statDef, StatKey, statName } from '../hud/stats';
import { confidenceStyle } from '../hud/StatValue';
import type { Pair } from '../hud/types';
import { usePageI18n, useT } from '../i18n';
import { msg } from '../i18n/msg';
import { numberLocale } from '../i18n/languages';
import { PositionHead } from './PositionHead';
import { POSITION_GROUPS, PositionGroup, seatStat } from './positions';
import { settledOf } from './settled';
import { counterOf, StatsRecord } from './statRecords';
import { ChosenTones, toneText } from './toneColors';
import { fullValue } from './values';
import { shownTone } from './verdict';
import { WhereItFalls } from './WhereItFalls';

export interface StatRowGroup {
  title: string;
  stats: readonly StatKey[];
}

export const BY_POSITION_GROUPS: readonly StatRowGroup[] = [
  { title: msg('Preflop'), stats: ['vpip', 'pfr', 'limp', 'threeBet', 'foldToThreeBet', 'squeeze', 'fourBet', 'foldToFourBet'] },
  { title: msg('Steal'), stats: ['steal', 'foldToSteal'] },
  { title: msg('Postflop'), stats: ['cbet', 'foldToCbet', 'checkRaise', 'af', 'wwsf'] },
  { title: msg('Showdown'), stats: ['wtsd', 'wsd'] },
];

type Translate = (key: string, values?: Record<string, unknown>) => string;

// "12 bets/raises · 8 calls" for a ratio, "12 of 40" otherwise.
export function sampleText(def: StatDef, pair: Pair, locale: string, t: Translate): string {
  const n = formatNumber(pair.count, locale);
  const total = formatNumber(pair.total, locale);
  return def.format === 'ratio'
    ? t('{{bets}} bets/raises · {{calls}} calls', { bets: n, calls: total })
    : t('{{n}} of {{total}}', { n, total });
}

function PositionCell({
  def,
  seatDef,
  pair,
  bands,
  colors,
  locale,
  t,
}: {
  def: StatDef;
  seatDef: StatDef;
  pair: Pair;
  bands: Bands;
  colors?: ChosenTones;
  locale: string;
  // The table's, so that each of its many cells draws without a translation hook of its own.
  t: Translate;
}) {
  const chances = hasChances(pair);
  const level = settledOf(def, pair);
  const tone = toneText(shownTone(seatDef, pair, bands), colors);
  return (
    <td
      className={`px-2 py-1.5 text-center tabular-nums ${tone.className}`}
      style={{ ...tone.style, opacity: chances ? undefined : 0.4, fontWeight: level === 'high' ? 600 : undefined }}
      title={chances ? sampleText(def, pair, locale, t) : t('No chances yet')}
      data-cell={seatDef.id}
    >
      {fullValue(def, pair, locale)}
      {/* Under the value: its chances (one element less per cell, of the table's hundreds). */}
      <span className="block text-[10px] font-normal text-muted">
        {chances ? formatNumber(def.format === 'ratio' ? pair.count + pair.total : pair.total, locale) : ''}
      </span>
    </td>
  );
}

export function ByPositionTable({
  overall,
  positions,
  bandsOf,
  colors,
  wide,
  onExplain,
  onPosition,
  groups = BY_POSITION_GROUPS,
}: {
  overall: StatsRecord;
  positions: Readonly<Record<PositionGroup, StatsRecord>>;
  // The bands each statistic is read against (the usual range, or the HUD's thresholds).
  bandsOf: (def: StatDef) => Bands;
  colors?: ChosenTones;
  // Wide screens show where each value falls and its sample.
  wide: boolean;
  onExplain: (stat: StatKey) => void;
  onPosition?: (group: PositionGroup) => void;
  groups?: readonly StatRowGroup[];
}) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  return (
    <section className="rounded-lg border border-line bg-raised" data-by-position="">
      <h2 className="border-b border-line px-4 py-3 text-sm font-semibold">{t('Every stat, by position')}</h2>
      <div className="overflow-x-auto">
        <table className="w-full text-sm">
          <thead className="text-xs text-muted">
            <tr>
              <th scope="col" className="px-3 py-2 text-left font-semibold">
                {t('Statistic')}
              </th>
              <th scope="col" className="px-2 py-2 text-right font-semibold">
                {t('Value')}
              </th>
              {wide && (
                <th scope="col" className="px-2 py-2 text-left font-semibold">
                  {t('Where it falls')}
                </th>
              )}
              {wide && (
                <th scope="col" className="px-2 py-2 text-left font-semibold">
                  {t('Sample')}
                </th>
              )}
              {POSITION_GROUPS.map((group) => (
                <PositionHead key={group} group={group} onShow={onPosition} />
              ))}
            </tr>
          </thead>
          {groups.map((group) => (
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
                const pair = counterOf(overall, key);
                const level = settledOf(def, pair);
                const bands = bandsOf(def);
                const tone = toneText(shownTone(def, pair, bands), colors);
                return (
                  <tr key={key} className="border-t border-line/60" data-row={key}>
                    <th scope="row" className="px-3 py-1.5 text-left font-normal">
                      <span className="inline-flex items-center gap-1.5">
                        <span>{statName(def, t)}</span>
                        <span className="text-xs text-muted">{def.label}</span>
                        <button
                          type="button"
                          className="text-muted hover:text-ink"
                          title={t('What this stat means')}
                          aria-label={t('What this stat means')}
                          onClick={() => onExplain(key)}
                        >
                          <Info size={14} />
                        </button>
                      </span>
                    </th>
                    <td
                      className={`px-2 py-1.5 text-right tabular-nums ${tone.className}`}
                      style={{ ...tone.style, ...confidenceStyle(level) }}
                      data-value=""
                      data-settled={level}
                    >
                      {hasChances(pair) ? fullValue(def, pair, locale) : '–'}
                    </td>
                    {wide && (
                      <td className="px-2 py-1.5">
                        <WhereItFalls def={def} pair={pair} bands={bands} colors={colors} />
                      </td>
                    )}
                    {wide && <td className="px-2 py-1.5 text-xs text-muted">{sampleText(def, pair, locale, t)}</td>}
                    {POSITION_GROUPS.map((position) => {
                      const seatKey = seatStat(key, position);
                      const seatDef = statDef(seatKey)!;
                      return (
                        <PositionCell
                          key={position}
                          def={def}
                          seatDef={seatDef}
                          pair={counterOf(positions[position], key)}
                          bands={bandsOf(seatDef)}
                          colors={colors}
                          locale={locale}
                          t={t}
                        />
                      );
                    })}
                  </tr>
                );
              })}
            </tbody>
          ))}
        </table>
      </div>
    </section>
  );
}
