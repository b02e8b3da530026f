// The reports' tables as CSV files: a byte-order mark, then lines joined and ended by a line
// feed. The separator is "," in English and ";" in every other language, where numbers take a
// decimal comma. A text cell that a spreadsheet would read as a formula (it begins with "=",
// "+", "-", "@", a tab or a carriage return) gets a leading apostrophe; a cell holding the
// separator, a quote or a line break is quoted, its quotes doubled. Missing values and numbers
// that are not finite are empty cells.
import { exportFileName } from '../../hands/fileNames';
import type { Translate } from '../../format/translate';
import { fileGroupText, GROUPING_NAMES, type PageGrouping } from './reportGroupings';
import { rowFigures, type ReportRow } from './reportRows';
import type { BuyInRow } from './tournamentTotals';

export type CsvCell = { text: string } | { number: number | null; digits: number } | null;

export interface CsvStyle {
  separator: ',' | ';';
  decimalComma: boolean;
}

export function csvStyle(language: string): CsvStyle {
  return language === 'en' ? { separator: ',', decimalComma: false } : { separator: ';', decimalComma: true };
}

const FORMULA_START = /^[=+\-@\t\r]/;

export function csvCell(cell: CsvCell, style: CsvStyle): string {
  if (cell === null) return '';
  let text: string;
  if ('number' in cell) {
    if (cell.number === null || !Number.isFinite(cell.number)) return '';
    // A negative zero reads as 0.
    text = (cell.number === 0 ? 0 : cell.number).toFixed(cell.digits);
    if (style.decimalComma) text = text.replace('.', ',');
  } else {
    text = FORMULA_START.test(cell.text) ? `'${cell.text}` : cell.text;
  }
  return text.includes(style.separator) || /["\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

export function csvText(lines: readonly (readonly CsvCell[])[], style: CsvStyle): string {
  return `\uFEFF${lines.map((line) => line.map((cell) => csvCell(cell, style)).join(style.separator)).join('\n')}\n`;
}

export function csvFile(text: string): Blob {
  return new Blob([text], { type: 'text/csv;charset=utf-8' });
}

export function csvFileName(title: string, day: string): string {
  return exportFileName(title, 'csv', day);
}

const text = (value: string): CsvCell => ({ text: value });
const num = (value: number | null, digits: number): CsvCell => ({ number: value, digits });
// A money column's heading: the currency code in capitals in brackets, or "(chips)".
const inMoney = (heading: string, currency: string | null, t: Translate) =>
  `${heading} (${currency ? currency.toUpperCase() : t('chips')})`;
const share = (value: number | null): CsvCell => num(value === null ? null : value * 100, 1);

export interface GroupedCsv {
  grouping: PageGrouping;
  // Cash tables have a money column: the currency code of the figures, none for chips.
  cash: boolean;
  currency: string | null;
  rows: readonly ReportRow[];
  total: ReportRow;
  // "restricted": the EV columns are left out; "waiting": they are empty.
  ev: 'ready' | 'waiting' | 'restricted';
  locale: string;
}

export function groupedCsvLines(table: GroupedCsv, t: Translate): CsvCell[][] {
  const withEv = table.ev !== 'restricted';
  const head = [
    t(GROUPING_NAMES[table.grouping]),
    t('Hands'),
    ...(table.cash ? [inMoney(t('Result'), table.currency, t)] : []),
    t('Result (bb)'),
    'bb/100',
    ...(withEv ? ['EV bb', 'EV bb/100'] : []),
    t('Saw flop %'),
    t('Showdown %'),
    t('Won at showdown %'),
  ].map(text);
  const line = (row: ReportRow, label: string): CsvCell[] => {
    const figures = rowFigures(row);
    const ready = table.ev === 'ready';
    return [
      text(label),
      num(row.hands, 0),
      ...(table.cash ? [num(table.currency ? row.net / 100 : row.net, table.currency ? 2 : 0)] : []),
      num(row.netBb, 2),
      num(figures.bbPer100, 2),
      ...(withEv ? [num(ready ? row.evBb : null, 2), num(ready ? figures.evBbPer100 : null, 2)] : []),
      share(figures.flop),
      share(figures.showdown),
      share(figures.wonAtShowdown),
    ];
  };
  return [
    head,
    ...table.rows.map((row) => line(row, fileGroupText(table.grouping, row.key, table.locale, t))),
    line(table.total, t('Total')),
  ];
}

export function tournamentCsvLines(rows: readonly BuyInRow[], currency: string | null, t: Translate): CsvCell[][] {
  const amount = (cents: number | null) => (currency ? num(cents === null ? null : cents / 100, 2) : num(cents, 0));
  return [
    [
      t('Buy-in'),
      t('Played'),
      t('Finished'),
      t('In the money'),
      t('In the money %'),
      t('Average place'),
      inMoney(t('Cost'), currency, t),
      inMoney(t('Net'), currency, t),
      t('ROI %'),
    ].map(text),
    ...rows.map((row) => [
      text(row.buyIn),
      num(row.played, 0),
      num(row.finished, 0),
      num(row.inTheMoney, 0),
      share(row.inTheMoneyShare),
      num(row.averagePlace, 1),
      amount(row.totals.cost),
      amount(row.totals.net),
      share(row.totals.roi),
    ]),
  ];
}
