// The places of one seat, and the five of the board, as a layout draws them: each with its
// card, ringed when selected or under a dragged card, empty while its card is dragged away;
// and the card picker over the view's cards.
import { isRinged, isSelected, type CalculatorView } from './calculatorView';
import { CardPicker, OddsPlace, type PickerLayout } from './OddsPieces';
import { cardAt, type Place } from './oddsTable';
import { draggedFrom } from './useCardDrag';

export interface PlaceLook {
  width: number;
  // The accessible label of a place with its card (or none).
  label: (place: Place, card: string | null) => string;
  ring?: string;
  slotColor?: string;
}

function ViewPlace({ view, place, look }: { view: CalculatorView; place: Place; look: PlaceLook }) {
  const card = cardAt(view.table, place);
  return (
    <OddsPlace
      place={place}
      card={card}
      width={look.width}
      selected={isSelected(view, place)}
      ringed={isRinged(view, place)}
      emptied={draggedFrom(view.drag, place)}
      label={look.label(place, card)}
      handlers={view.handlers}
      ring={look.ring}
      slotColor={look.slotColor}
    />
  );
}

export function SeatPlaces({
  view,
  seat,
  look,
  className = 'flex gap-1',
}: {
  view: CalculatorView;
  seat: number;
  look: PlaceLook;
  className?: string;
}) {
  return (
    <div className={className}>
      <ViewPlace view={view} place={{ kind: 'seat', seat, index: 0 }} look={look} />
      <ViewPlace view={view} place={{ kind: 'seat', seat, index: 1 }} look={look} />
    </div>
  );
}

export function BoardPlaces({ view, look }: { view: CalculatorView; look: PlaceLook }) {
  return (
    <div className="flex gap-1.5">
      {[0, 1, 2, 3, 4].map((index) => (
        <ViewPlace key={index} view={view} place={{ kind: 'board', index }} look={look} />
      ))}
    </div>
  );
}

export function ViewPicker({ view, layout, titleColor }: { view: CalculatorView; layout: PickerLayout; titleColor?: string }) {
  return (
    <CardPicker
      used={view.used}
      dragged={view.drag?.source.kind === 'picker' ? view.drag.card : null}
      layout={layout}
      cardWidth={28}
      handlers={view.handlers}
      onPick={view.onPick}
      titleColor={titleColor}
    />
  );
}
