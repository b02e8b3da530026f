// The hand table's columns: the fixed ones (When, Table, Cards, Result), Site and Seat shown by
// width, and the ones the user chooses (Preflop, Final hand, Flop, Turn, River, saved in the
// settings section `handList` as `columns`), fitted into the width available.
import { msg } from '../i18n/msg';
import { isPlainObject } from '../query/jsonValues';

export const CHOSEN_COLUMNS = ['preflop', 'finalHand', 'flop', 'turn', 'river'] as const;
export type ChosenColumn = (typeof CHOSEN_COLUMNS)[number];
export type FittedColumn = 'seat' | 'site' | ChosenColumn;

export const DEFAULT_COLUMNS: readonly ChosenColumn[] = ['preflop'];

export const COLUMN_LABELS: Record<ChosenColumn, string> = {
  preflop: msg('Preflop'),
  finalHand: msg('Final hand'),
  flop: msg('Flop'),
  turn: msg('Turn'),
  river: msg('River'),
};

// The widths that fitting counts, in pixels.
export const FIXED_COLUMNS_WIDTH = 366;
export const COLUMN_WIDTHS: Record<FittedColumn, number> = {
  site: 78,
  seat: 48,
  preflop: 155,
  finalHand: 112,
  flop: 95,
  turn: 72,
  river: 70,
};

// The order columns are added in while they fit; Seat always counts as chosen.
const FIT_ORDER: readonly Exclude<FittedColumn, 'site'>[] = ['seat', ...CHOSEN_COLUMNS];

// The chosen columns of the stored section: known ones, once each, in their order; the default
// for anything else.
export function readHandListColumns(section: unknown): ChosenColumn[] {
  const stored = isPlainObject(section) ? section.columns : undefined;
  if (!Array.isArray(stored)) return [...DEFAULT_COLUMNS];
  return CHOSEN_COLUMNS.filter((column) => stored.includes(column));
}

export function toggledColumns(chosen: readonly ChosenColumn[], column: ChosenColumn): ChosenColumn[] {
  const next = chosen.includes(column) ? chosen.filter((c) => c !== column) : [...chosen, column];
  return CHOSEN_COLUMNS.filter((c) => next.includes(c));
}

// The table's full width with every chosen column, Site and Seat.
export function fullWidth(chosen: readonly ChosenColumn[]): number {
  return FIXED_COLUMNS_WIDTH + COLUMN_WIDTHS.site + COLUMN_WIDTHS.seat + chosen.reduce((sum, c) => sum + COLUMN_WIDTHS[c], 0);
}

// The optional columns shown in `available` pixels: Seat and the chosen ones in their order
// while they fit, then Site if it still fits; `dropped` more taken off the end of that order
// when the table measured wider than its box.
export function fitColumns(available: number, chosen: readonly ChosenColumn[], dropped = 0): Set<FittedColumn> {
  let width = FIXED_COLUMNS_WIDTH;
  const fitted: FittedColumn[] = [];
  for (const column of FIT_ORDER) {
    if (column !== 'seat' && !chosen.includes(column)) continue;
    if (width + COLUMN_WIDTHS[column] > available) break;
    width += COLUMN_WIDTHS[column];
    fitted.push(column);
  }
  const shown = new Set<FittedColumn>(fitted.slice(0, Math.max(0, fitted.length - dropped)));
  if (width + COLUMN_WIDTHS.site <= available) shown.add('site');
  return shown;
}
