// One grouped table of the Reports page (Where you win, Sessions and time): "Group by", on
// Where you win "Rows with at least", the rows in the order chosen with the total below, the
// column heads that sort and explain themselves, "How these are counted", the footnotes and
// "Export CSV".
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { whole } from '../../format/numbers';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Select, LabelledField } from '../../kit/Fields';
import { SortHead } from '../../kit/SortHead';
import { ColumnExplanations } from './ColumnExplanations';
import { CsvButton, type CsvExport } from './CsvButton';
import { Explained } from './Explained';
import { bbCell, PENDING, resultText, shareText, toneClass, winRateText } from './figures';
import { GROUPING_NAMES, groupExplanation, groupLabel, type PageGrouping } from './reportGroupings';
import { pressedSort, rowFigures, rowsWithAtLeast, sortedRows, sortInForce, type ReportRow, type SortState } from './reportRows';
import { MIN_HANDS, type ReportsGame, type RowSort } from './reportsSettings';
import type { EvState } from './ResultsTab';
import { columnHead, GROUPED_COLUMNS, HIDDEN_ROWS_NOTE, type GroupedColumn } from './reportTexts';

export interface GroupedTableProps {
  title: string;
  groupings: readonly PageGrouping[];
  grouping: PageGrouping;
  onGrouping: (grouping: PageGrouping) => void;
  sort: SortState;
  onSort: (sort: SortState) => void;
  // Where you win only: the least hands a row must have.
  minHands?: { value: number; onChange: (value: number) => void };
  rows: readonly ReportRow[];
  total: ReportRow;
  game: ReportsGame;
  ev: EvState;
  // The currency of the Result column, none for chips.
  currency: string | null;
  footnotes: readonly string[];
  csv: CsvExport | null;
}

const SORTABLE: Partial<Record<GroupedColumn, Exclude<RowSort, 'group'>>> = {
  hands: 'hands',
  net: 'net',
  bbPer100: 'bbPer100',
  evBbPer100: 'evBbPer100',
};

// The columns of a game: tournaments have no money column.
export function groupedColumns(game: ReportsGame): GroupedColumn[] {
  const all: GroupedColumn[] = ['hands', 'net', 'bb', 'bbPer100', 'evBbPer100', 'flop', 'showdown', 'wonAtShowdown'];
  return game === 'cash' ? all : all.filter((column) => column !== 'net');
}

export function GroupedTable(props: GroupedTableProps) {
  const { grouping, game, ev, currency } = props;
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const sort = sortInForce(props.sort, ev.ready, game);
  const visible = rowsWithAtLeast(props.rows, props.minHands?.value ?? 0);
  const rows = sortedRows(visible.rows, grouping, sort);
  const columns = groupedColumns(game);

  const cell = (row: ReportRow, column: GroupedColumn) => {
    const figures = rowFigures(row);
    switch (column) {
      case 'hands':
        return { text: whole(row.hands, locale), tone: '' };
      case 'net':
        return { text: resultText(row.net, locale, currency), tone: toneClass(row.net) };
      case 'bb':
        return { text: bbCell(row.netBb, locale), tone: toneClass(row.netBb) };
      case 'bbPer100':
        return { text: winRateText(figures.bbPer100, row.hands, locale), tone: toneClass(row.hands ? figures.bbPer100 : null) };
      case 'evBbPer100':
        return ev.ready
          ? { text: winRateText(figures.evBbPer100, row.hands, locale), tone: toneClass(row.hands ? figures.evBbPer100 : null) }
          : { text: PENDING, tone: 'text-muted' };
      case 'flop':
        return { text: shareText(figures.flop, locale), tone: '' };
      case 'showdown':
        return { text: shareText(figures.showdown, locale), tone: '' };
      case 'wonAtShowdown':
        return { text: shareText(figures.wonAtShowdown, locale), tone: '' };
    }
  };

  const head = (column: GroupedColumn) => {
    const about = GROUPED_COLUMNS[column];
    const name = columnHead(about.head, t);
    const sortable = SORTABLE[column];
    const explained = (children: ReactNode, focusable: boolean) => (
      <Explained name={t(about.name)} text={about.text.map((s) => t(s)).join(' ')} focusable={focusable}>
        {children}
      </Explained>
    );
    if (!sortable) return explained(name, true);
    return explained(
      <SortHead
        column={name}
        direction={sort.by === sortable ? (sort.descending ? 'desc' : 'asc') : null}
        onSort={() => props.onSort(pressedSort(sort, sortable))}
      />,
      false,
    );
  };

  const groupCell = (row: ReportRow) => {
    const label = groupLabel(grouping, row.key, locale, t);
    const explained = groupExplanation(grouping, row.key);
    return explained ? (
      <Explained name={t(explained.name)} text={t(explained.text)}>
        {label}
      </Explained>
    ) : (
      label
    );
  };

  return (
    <section className="flex flex-col gap-3 rounded-lg border border-line bg-raised p-4" data-grouped-table={grouping}>
      <div className="flex flex-wrap items-end gap-4">
        <h2 className="mr-auto text-sm font-semibold">{props.title}</h2>
        <LabelledField label={t('Group by')}>
          <Select
            label={t('Group by')}
            size="sm"
            value={grouping}
            onChange={(event) => props.onGrouping(event.target.value as PageGrouping)}
          >
            {props.groupings.map((option) => (
              <option key={option} value={option}>
                {t(GROUPING_NAMES[option])}
              </option>
            ))}
          </Select>
        </LabelledField>
        {props.minHands && (
          <LabelledField label={t('Rows with at least')}>
            <Select
              label={t('Rows with at least')}
              size="sm"
              value={String(props.minHands.value)}
              onChange={(event) => props.minHands?.onChange(Number(event.target.value))}
            >
              {MIN_HANDS.map((n) => (
                <option key={n} value={n}>
                  {n === 0 ? t('Any number of hands') : t('At least {{hands}} hands', { hands: whole(n, locale) })}
                </option>
              ))}
            </Select>
          </LabelledField>
        )}
        {props.csv && <CsvButton csv={props.csv} />}
      </div>
      <div className="overflow-x-auto">
        <table className="w-full text-sm" data-sort={sort.by} data-sort-descending={sort.descending}>
          <thead className="text-xs text-muted">
            <tr>
              <th className="px-2 py-1.5 text-left font-medium">{t(GROUPING_NAMES[grouping])}</th>
              {columns.map((column) => (
                <th key={column} className="px-2 py-1.5 text-right font-medium" data-column={column}>
                  {head(column)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody className="tabular-nums">
            {rows.map((row) => (
              <tr key={row.key} className="border-t border-line" data-row={row.key}>
                <td className="px-2 py-1.5 text-left">{groupCell(row)}</td>
                {columns.map((column) => {
                  const shown = cell(row, column);
                  return (
                    <td key={column} className={`px-2 py-1.5 text-right ${shown.tone}`} data-cell={column}>
                      {shown.text}
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
          <tfoot className="tabular-nums font-semibold">
            <tr className="border-t-2 border-line" data-row="total">
              <td className="px-2 py-1.5 text-left">{t('Total')}</td>
              {columns.map((column) => {
                const shown = cell(props.total, column);
                return (
                  <td key={column} className={`px-2 py-1.5 text-right ${shown.tone}`} data-cell={column}>
                    {shown.text}
                  </td>
                );
              })}
            </tr>
          </tfoot>
        </table>
      </div>
      <div className="flex flex-col gap-1 text-xs text-muted">
        <ColumnExplanations columns={columns.map((column) => GROUPED_COLUMNS[column])} />
        {visible.hidden > 0 && <p data-hidden-rows={visible.hidden}>{t(HIDDEN_ROWS_NOTE)}</p>}
        <p>{props.footnotes.map((s) => t(s)).join(' ')}</p>
      </div>
    </section>
  );
}
