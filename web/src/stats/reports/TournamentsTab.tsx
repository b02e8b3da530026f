// The Tournaments tab ("Tournaments by buy-in"): the tournaments of the money picked, one row
// per buy-in (played, finished, in the money, average place, cost, net and return on
// investment over the tournaments whose cost is known), the footnote and "Export CSV".
import { useTranslation } from 'react-i18next';
import { amount, signedAmount, type Currency } from '../../format/money';
import { signedPercent, upTo, whole } from '../../format/numbers';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Delayed } from '../../kit/Delayed';
import { ColumnExplanations } from './ColumnExplanations';
import { CsvButton, type CsvExport } from './CsvButton';
import { Explained } from './Explained';
import { NONE, shareText, toneClass } from './figures';
import { TOURNAMENT_COLUMNS, TOURNAMENT_FOOTNOTE, type TournamentColumn } from './reportTexts';
import type { BuyInRow } from './tournamentTotals';

const COLUMNS: readonly TournamentColumn[] = ['buyIn', 'played', 'finished', 'inTheMoney', 'averagePlace', 'cost', 'net', 'roi'];

export function TournamentsTab({ rows, money, csv }: { rows: readonly BuyInRow[] | null; money: string | null; csv: CsvExport | null }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const currency = money === null || money === 'play' ? null : (money as Currency);
  const cell = (row: BuyInRow, column: TournamentColumn): { text: string; tone?: string } => {
    switch (column) {
      case 'buyIn':
        return { text: row.buyIn };
      case 'played':
        return { text: whole(row.played, locale) };
      case 'finished':
        return { text: whole(row.finished, locale) };
      case 'inTheMoney':
        return { text: `${whole(row.inTheMoney, locale)} · ${shareText(row.inTheMoneyShare, locale)}` };
      case 'averagePlace':
        return { text: row.averagePlace === null ? NONE : upTo(row.averagePlace, locale, 1) };
      case 'cost':
        return { text: row.totals.cost === null ? NONE : amount(row.totals.cost, locale, currency) };
      case 'net':
        return row.totals.net === null
          ? { text: NONE }
          : { text: signedAmount(row.totals.net, locale, currency), tone: toneClass(row.totals.net) };
      case 'roi':
        return row.totals.roi === null
          ? { text: NONE }
          : { text: signedPercent(row.totals.roi * 100, locale, 0), tone: toneClass(row.totals.roi) };
    }
  };
  const body = () => {
    if (rows === null)
      return (
        <Delayed>
          <p className="py-12 text-center text-sm text-muted">{t('Reading your hands…')}</p>
        </Delayed>
      );
    if (rows.length === 0) return <p className="py-12 text-center text-sm text-muted">{t('No tournaments in this period.')}</p>;
    return (
      <div className="overflow-x-auto">
        <table className="w-full text-sm" data-tournament-table="">
          <thead className="text-xs text-muted">
            <tr>
              {COLUMNS.map((column) => (
                <th key={column} className={`px-2 py-1.5 font-semibold ${column === 'buyIn' ? 'text-left' : 'text-right'}`}>
                  <Explained name={t(TOURNAMENT_COLUMNS[column].name)} text={TOURNAMENT_COLUMNS[column].text.map((s) => t(s)).join(' ')}>
                    {t(TOURNAMENT_COLUMNS[column].head)}
                  </Explained>
                </th>
              ))}
            </tr>
          </thead>
          <tbody className="tabular-nums">
            {rows.map((row) => (
              <tr key={row.buyIn} className="border-t border-line" data-buy-in={row.buyIn}>
                {COLUMNS.map((column) => {
                  const shown = cell(row, column);
                  return (
                    <td
                      key={column}
                      className={`px-2 py-1.5 ${column === 'buyIn' ? 'text-left' : 'text-right'} ${shown.tone ?? ''}`}
                      data-cell={column}
                    >
                      {shown.text}
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    );
  };
  return (
    <section className="flex flex-col gap-3 rounded-lg border border-line bg-raised p-4" data-tournaments-tab="">
      <div className="flex flex-wrap items-center gap-4">
        <h2 className="mr-auto text-sm font-semibold">{t('Tournaments by buy-in')}</h2>
        {csv && rows && rows.length > 0 && <CsvButton csv={csv} />}
      </div>
      {body()}
      <div className="flex flex-col gap-1 text-xs text-muted">
        <ColumnExplanations columns={COLUMNS.map((column) => TOURNAMENT_COLUMNS[column])} />
        <p>{t(TOURNAMENT_FOOTNOTE)}</p>
      </div>
    </section>
  );
}
