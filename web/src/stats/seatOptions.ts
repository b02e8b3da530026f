// The table-size choices of a statistics or players filter: "All tables" with every hand, then
// each size from heads-up to 10-max with the user's hands there, or "no hands".
import { tableSize } from '../format/money';
import { whole } from '../format/numbers';
import type { Translate } from '../format/translate';

export const TABLE_SIZES = [2, 3, 4, 5, 6, 7, 8, 9, 10];

export function seatOptions(
  bySeats: readonly { seats: number; hands: number }[],
  locale: string,
  t: Translate,
): { all: string; sizes: { seats: number; label: string }[] } {
  const handsAt = (size: number) => bySeats.find((entry) => entry.seats === size)?.hands ?? 0;
  const allHands = bySeats.reduce((sum, entry) => sum + entry.hands, 0);
  return {
    all: t('All tables · {{n}} hands', { n: whole(allHands, locale) }),
    sizes: TABLE_SIZES.map((seats) => ({
      seats,
      label:
        handsAt(seats) > 0
          ? t('{{size}} · {{n}} hands', { size: tableSize(seats, t), n: whole(handsAt(seats), locale) })
          : t('{{size}} · no hands', { size: tableSize(seats, t) }),
    })),
  };
}
