// A small picture of a kept spot: each seat's label, its two cards, its win (highlighted when
// it leads), its tie and the hand it made; then the board with its street.
import { chanceText } from '../../equity/odds';
import { CATEGORY_NAMES } from '../../format/handCategories';
import { useT } from '../../i18n';
import { CardPicture } from '../../table';
import { STREET_NAMES } from '../oddsStatus';
import type { PracticeSpot } from './practiceRecords';
import { leadingSeats, spotStreet } from './practiceRules';

export function SpotPreview({ spot, locale }: { spot: PracticeSpot; locale: string }) {
  const t = useT();
  const leading = leadingSeats(spot);
  return (
    <div className="flex flex-wrap items-end gap-x-4 gap-y-2 text-xs" data-spot-preview="">
      {spot.seats.map((seat) => (
        <div key={seat.seat} className="flex flex-col gap-0.5">
          <span className="text-muted">{seat.seat === 0 ? t('You') : t('Player {{number}}', { number: seat.seat + 1 })}</span>
          <span className="flex gap-0.5">
            {seat.cards.map((card) => (
              <CardPicture key={card} card={card} size={24} />
            ))}
          </span>
          <span className={`tabular-nums ${leading.has(seat.seat) ? 'font-semibold text-accent' : ''}`}>
            {chanceText(seat.win, locale)}
            {seat.tie > 0 && ` · ${t('tie {{chance}}', { chance: chanceText(seat.tie, locale) })}`}
          </span>
          {seat.made !== null && CATEGORY_NAMES[seat.made] && <span className="text-muted">{t(CATEGORY_NAMES[seat.made])}</span>}
        </div>
      ))}
      <div className="flex flex-col gap-0.5 border-l border-line pl-4">
        <span className="text-muted">
          {spot.board.length > 0 ? t('Board · {{street}}', { street: t(STREET_NAMES[spotStreet(spot)]) }) : t('Board')}
        </span>
        {spot.board.length > 0 ? (
          <span className="flex gap-0.5">
            {spot.board.map((card) => (
              <CardPicture key={card} card={card} size={24} />
            ))}
          </span>
        ) : (
          <span>{t('Preflop')}</span>
        )}
      </div>
    </div>
  );
}
