// The hand matrix as a table: one row per dealt hand, most net big blinds won first, with the
// times dealt, the share won and the net and per-hand results; a row chooses its hand.
import { useTranslation } from 'react-i18next';
import { signed, whole } from '../../format/numbers';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { MatrixResults, wonShare } from './matrixResults';

export function sortedByNet(results: MatrixResults): [string, { dealt: number; netBb: number; won: number }][] {
  return [...results.entries()].sort((a, b) => b[1].netBb - a[1].netBb || (a[0] < b[0] ? -1 : 1));
}

export function MatrixTable({
  results,
  chosen,
  onChoose,
}: {
  results: MatrixResults;
  chosen: string | null;
  onChoose: (hand: string) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  return (
    <div className="max-h-[34rem] overflow-y-auto rounded-md border border-line" data-matrix-table="">
      <table className="w-full text-sm">
        <thead className="sticky top-0 bg-raised text-xs text-muted">
          <tr>
            <th scope="col" className="px-3 py-2 text-left font-semibold">
              {t('Starting hand')}
            </th>
            <th scope="col" className="px-3 py-2 text-right font-semibold">
              {t('Times dealt')}
            </th>
            <th scope="col" className="px-3 py-2 text-right font-semibold">
              {t('Won')}
            </th>
            <th scope="col" className="px-3 py-2 text-right font-semibold">
              {t('Net (bb)')}
            </th>
            <th scope="col" className="px-3 py-2 text-right font-semibold">
              {t('Per hand (bb)')}
            </th>
          </tr>
        </thead>
        <tbody>
          {sortedByNet(results).map(([hand, result]) => (
            <tr
              key={hand}
              aria-selected={hand === chosen}
              className={`cursor-pointer border-t border-line/60 tabular-nums ${hand === chosen ? 'bg-accent/15' : 'hover:bg-surface'}`}
              data-matrix-row={hand}
              onClick={() => onChoose(hand)}
            >
              <td className="px-3 py-1.5 font-semibold">{hand}</td>
              <td className="px-3 py-1.5 text-right">{whole(result.dealt, locale)}</td>
              <td className="px-3 py-1.5 text-right">{`${wonShare(result)}%`}</td>
              <td className={`px-3 py-1.5 text-right ${result.netBb < 0 ? 'text-negative' : ''}`}>{signed(result.netBb, locale, 1)}</td>
              <td className="px-3 py-1.5 text-right">{signed(result.netBb / result.dealt, locale, 1)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
