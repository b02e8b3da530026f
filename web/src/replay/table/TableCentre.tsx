// The middle of the replay table: the pot's total over the board, the five board places filled
// from the left, and the pot's chips under the board.
import { useT } from '../../i18n';
import { Card, useAmounts, type Point } from '../../table';
import { PileAt } from './PileAt';

export const BOARD_CARD = 60;
export const BOARD_SLOT_H = 84;
export const BOARD_GAP = 6;

// The left edge of the board place `index` around the board's middle.
export const boardPlaceLeft = (centre: Point, index: number) =>
  centre.x - (5 * BOARD_CARD + 4 * BOARD_GAP) / 2 + index * (BOARD_CARD + BOARD_GAP);

export interface TableCentreProps {
  board: readonly string[];
  pot: number;
  // The pot with every bet in front of the players.
  total: number;
  centre: Point;
  potChips: Point;
  bigBlind: number;
  // The table's scale, for the faces of the board cards.
  scale: number;
  register: (key: string) => (element: HTMLElement | null) => void;
}

export function TableCentre({ board, pot, total, centre, potChips, bigBlind, scale, register }: TableCentreProps) {
  const t = useT();
  const amounts = useAmounts();
  const boardTop = centre.y - BOARD_SLOT_H / 2;
  return (
    <>
      {total > 0 && (
        <div
          className="absolute flex h-6 items-center justify-center rounded-full bg-black/45 px-3 text-sm font-semibold text-white"
          style={{ left: centre.x, top: boardTop - 6 - 24, transform: 'translateX(-50%)', whiteSpace: 'nowrap' }}
          data-pot-total=""
        >
          {t('Pot')} {amounts.format(total)}
        </div>
      )}
      {[0, 1, 2, 3, 4].map((i) => (
        <div
          key={i}
          className="absolute rounded-md border border-white/15 bg-black/15"
          style={{ left: boardPlaceLeft(centre, i), top: boardTop, width: BOARD_CARD, height: BOARD_SLOT_H }}
        >
          {board[i] && (
            <div ref={register(`board:${i}`)} className="absolute inset-0" data-board-card={board[i]}>
              <Card card={board[i]} size={BOARD_CARD} scale={scale} />
            </div>
          )}
        </div>
      ))}
      {pot > 0 && (
        <PileAt
          elementRef={register('pot')}
          at={potChips}
          amount={pot}
          bigBlind={bigBlind}
          caption={<span className="rounded bg-black/50 px-1.5 text-xs font-semibold text-white">{amounts.format(pot)}</span>}
          data-pot={pot}
        />
      )}
    </>
  );
}
