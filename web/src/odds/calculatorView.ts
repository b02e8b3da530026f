// What a layout of the calculator is given to draw: the table, the results of the snapshot
// shown, the status lines, the drag in progress and the calls of its places, picker and
// buttons.
import { CATEGORY_NAMES } from '../format/handCategories';
import { msg } from '../i18n/msg';
import type { TableTheme } from '../table';
import type { Counted, SeatResult } from './oddsCount';
import type { PlaceHandlers } from './OddsPieces';
import { samePlace, type OddsTable, type Place, type Street } from './oddsTable';
import type { CardDrag } from './useCardDrag';

export interface CalculatorView {
  table: OddsTable;
  used: ReadonlySet<string>;
  street: Street;
  // The last result counted (maybe of an older snapshot), none while nothing can be counted.
  shown: Counted | null;
  // Classic's status line and the status of the table of the other layouts.
  classicStatus: string;
  tableStatus: string;
  drag: CardDrag | null;
  handlers: PlaceHandlers;
  onPick: (card: string) => void;
  theme: TableTheme;
  locale: string;
  buttons: {
    canSave: boolean;
    onSave: () => void;
    onReset: () => void;
  };
}

export function resultOf(view: CalculatorView, seat: number): SeatResult | null {
  return view.shown?.seats.find((s) => s.seat === seat) ?? null;
}

// The place is under a dragged card.
export function isRinged(view: CalculatorView, place: Place): boolean {
  return !!view.drag?.under && !view.drag.back && samePlace(view.drag.under, place);
}

export function isSelected(view: CalculatorView, place: Place): boolean {
  return samePlace(view.table.selected, place);
}

export function madeName(made: number | null): string | null {
  return made === null ? null : (CATEGORY_NAMES[made] ?? null);
}

export const SEAT_NAMES = {
  you: msg('You'),
  yourCards: msg('Your cards'),
  player: msg('Player {{number}}'),
};
