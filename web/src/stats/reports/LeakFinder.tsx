// The Leak finder tab ("Your stats beside the usual ranges"): eleven of the user's stats, each
// with its value, usual range, chances and verdict; a stat's name explains it on hover and
// opens its full explanation, with the ranges this tab compares with. Hidden while any poker
// client is open (or before the first check): the clients allow no strategy advice beside
// their tables.
import { useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { whole } from '../../format/numbers';
import type { Sentence } from '../../format/translate';
import { statDescription, statName, type BandsByStat, type StatKey } from '../../hud/stats';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { useRestrictions } from '../../shell/restrictions';
import { StatExplainer } from '../StatExplainer';
import { counterOf, type StatsRecord } from '../statRecords';
import { fullValue, rangeText } from '../values';
import { ColumnExplanations } from './ColumnExplanations';
import { Explained } from './Explained';
import { LEAK_VERDICT_WORDS, leakRows, type LeakVerdict } from './leakFinder';
import { LEAK_COLUMNS, type LeakColumn } from './reportTexts';
import type { OwnBands } from '../verdict';

const COLUMNS: readonly LeakColumn[] = ['you', 'range', 'chances', 'verdict'];

const VERDICT_TONES: Readonly<Record<LeakVerdict, string>> = {
  few: 'text-muted',
  under: 'text-cold',
  inRange: 'text-positive',
  over: 'text-hot',
};

export function LeakFinder({
  overall,
  ownBands,
  size,
  footnote,
}: {
  // The `overall` counters of `hero_statistics`; none while they are counted.
  overall: StatsRecord | null;
  ownBands: OwnBands;
  // The table size whose ranges apply.
  size: number | null;
  footnote: readonly Sentence[];
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const [explained, setExplained] = useState<StatKey | null>(null);
  const rows = useMemo(() => (overall ? leakRows(overall, ownBands, size) : null), [overall, ownBands, size]);
  const inForce = useMemo<BandsByStat>(() => Object.fromEntries((rows ?? []).map((row) => [row.def.id, row.range.bands])), [rows]);

  const body = () => {
    if (restrictions.anyClientOpen || restrictions.stillChecking)
      return (
        <p className="py-8 text-sm text-muted" data-leaks-hidden="">
          {t(
            'Hidden while a poker client is open: PokerStars, Winamax and Party Poker allow no strategy advice beside their tables. Close the client to see it.',
          )}
        </p>
      );
    if (!rows || !overall) return <p className="py-8 text-sm text-muted">{t('Counting your hands…')}</p>;
    return (
      <div className="overflow-x-auto">
        <table className="w-full text-sm" data-leak-table="">
          <thead className="text-xs text-muted">
            <tr>
              <th className="px-2 py-1.5 text-left font-semibold">{t('Stat')}</th>
              {COLUMNS.map((column) => (
                <th key={column} className="px-2 py-1.5 text-right font-semibold">
                  <Explained name={t(LEAK_COLUMNS[column].name)} text={LEAK_COLUMNS[column].text.map((s) => t(s)).join(' ')}>
                    {t(LEAK_COLUMNS[column].head)}
                  </Explained>
                </th>
              ))}
            </tr>
          </thead>
          <tbody className="tabular-nums">
            {rows.map((row) => (
              <tr key={row.def.id} className="border-t border-line" data-leak={row.def.id} data-verdict={row.verdict}>
                <td className="px-2 py-1.5 text-left">
                  <Explained
                    name={`${row.def.label} · ${statName(row.def, t)}`}
                    text={`${statDescription(row.def, t)} ${t('Click for the full explanation.')}`}
                    focusable={false}
                  >
                    <button type="button" className="text-left hover:text-accent" onClick={() => setExplained(row.def.id)}>
                      <span className="font-semibold">{row.def.label}</span> <span className="text-muted">{statName(row.def, t)}</span>
                    </button>
                  </Explained>
                </td>
                <td className="px-2 py-1.5 text-right">{fullValue(row.def, counterOf(overall, row.def.id), locale)}</td>
                <td className="px-2 py-1.5 text-right">
                  {rangeText(row.def, row.range.bands, locale, 'plain')}
                  {row.def.format === 'percent' ? '%' : ''}
                </td>
                <td className="px-2 py-1.5 text-right">{whole(row.chances, locale)}</td>
                <td className={`px-2 py-1.5 text-right font-medium ${VERDICT_TONES[row.verdict]}`}>{t(LEAK_VERDICT_WORDS[row.verdict])}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    );
  };

  return (
    <section className="flex flex-col gap-3 rounded-lg border border-line bg-raised p-4" data-leak-finder="">
      <h2 className="text-sm font-semibold">{t('Your stats beside the usual ranges')}</h2>
      {body()}
      <div className="flex flex-col gap-1 text-xs text-muted">
        <ColumnExplanations columns={COLUMNS.map((column) => LEAK_COLUMNS[column])} />
        <p>{footnote.map((sentence) => t(sentence.key, sentence.values)).join(' ')}</p>
      </div>
      <StatExplainer stat={explained} bands={inForce} onClose={() => setExplained(null)} />
    </section>
  );
}
