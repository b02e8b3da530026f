// The pieces every layout of the calculator is built from: a card place of the table, the card
// picker and the copy of a dragged card that follows the pointer.
import { Plus } from 'lucide-react';
import { CSSProperties, PointerEvent as ReactPointerEvent, useRef } from 'react';
import { createPortal } from 'react-dom';
import { cardWords } from '../format/cards';
import { useT } from '../i18n';
import { msg } from '../i18n/msg';
import { Card, useBoxSize } from '../table';
import { GLIDE_BACK_MS, RESIZE_MS } from './cardDrag';
import { placeId, type DragSource, type Place } from './oddsTable';
import type { CardDrag } from './useCardDrag';

export interface PlaceHandlers {
  onPlace: (place: Place) => void;
  onPress: (event: ReactPointerEvent<HTMLElement>, source: DragSource, card: string) => void;
}

export function OddsPlace({
  place,
  card,
  width,
  selected,
  ringed,
  emptied,
  label,
  handlers,
  ring = 'var(--odds-ring, rgb(var(--accent)))',
  slotColor,
}: {
  place: Place;
  card: string | null;
  width: number;
  selected: boolean;
  ringed: boolean;
  // The card is being dragged away: the place looks empty.
  emptied: boolean;
  label: string;
  handlers: PlaceHandlers;
  ring?: string;
  slotColor?: string;
}) {
  const shown = emptied ? null : card;
  const height = width * 1.4;
  const style: CSSProperties = {
    width,
    height,
    borderRadius: Math.max(3, width * 0.1),
    boxShadow: selected || ringed ? `0 0 0 2px ${ring}` : undefined,
    background: shown ? undefined : slotColor,
  };
  return (
    <button
      type="button"
      data-odds-slot={placeId(place)}
      data-card={card ?? undefined}
      data-selected={selected ? '' : undefined}
      aria-label={label}
      aria-pressed={selected}
      className={`relative flex shrink-0 touch-none select-none items-center justify-center ${
        shown ? '' : 'border border-dashed border-current opacity-70'
      }`}
      style={style}
      onClick={() => handlers.onPlace(place)}
      onPointerDown={card ? (event) => handlers.onPress(event, { kind: 'place', place }, card) : undefined}
    >
      {shown ? <Card card={shown} size={width} /> : <Plus size={Math.max(10, width * 0.35)} aria-hidden />}
    </button>
  );
}

// The label of a place in the themed and Casino layouts.
export function plainPlaceLabel(card: string | null, t: (key: string, values?: Record<string, unknown>) => string): string {
  return card ? t('{{card}}: take it back', { card: cardWords(card, t) }) : t('An empty place');
}

const SUIT_GROUPS = [
  ['s', msg('Spades')],
  ['h', msg('Hearts')],
  ['c', msg('Clubs')],
  ['d', msg('Diamonds')],
] as const;

export interface PickerLayout {
  // Ranks per row within a suit.
  rows: readonly string[];
  // Container widths in rem from which the suit groups go in two and in four columns.
  twoFrom: number;
  fourFrom: number;
}

export const CLASSIC_PICKER: PickerLayout = { rows: ['2345678', '9TJQKA'], twoFrom: 40, fourFrom: 80 };
export const THEMED_PICKER: PickerLayout = { rows: ['23456', '789TJ', 'QKA'], twoFrom: 32, fourFrom: 63 };

export function CardPicker({
  used,
  dragged,
  layout,
  cardWidth,
  handlers,
  onPick,
  titleColor,
}: {
  used: ReadonlySet<string>;
  // The picker card being dragged (dimmed).
  dragged: string | null;
  layout: PickerLayout;
  cardWidth: number;
  handlers: PlaceHandlers;
  onPick: (card: string) => void;
  titleColor?: string;
}) {
  const t = useT();
  const box = useRef<HTMLDivElement>(null);
  const size = useBoxSize(box);
  const rem = typeof document === 'undefined' ? 16 : parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
  const width = size?.width ?? 0;
  const columns = width >= layout.fourFrom * rem ? 4 : width >= layout.twoFrom * rem ? 2 : 1;
  return (
    <div ref={box} className="grid gap-3" style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }} data-card-picker="">
      {SUIT_GROUPS.map(([suit, name]) => (
        <div key={suit} className="space-y-1">
          <div className="text-xs font-semibold uppercase tracking-wide" style={{ color: titleColor }}>
            {t(name)}
          </div>
          {layout.rows.map((row) => (
            <div key={row} className="flex flex-wrap gap-1">
              {[...row].map((rank) => {
                const card = rank + suit;
                const inUse = used.has(card);
                return (
                  <button
                    key={card}
                    type="button"
                    data-pick={card}
                    disabled={inUse}
                    aria-label={cardWords(card, t)}
                    className="touch-none select-none rounded transition-opacity disabled:opacity-25"
                    style={{ opacity: dragged === card ? 0.35 : undefined }}
                    onClick={() => onPick(card)}
                    onPointerDown={inUse ? undefined : (event) => handlers.onPress(event, { kind: 'picker', card }, card)}
                  >
                    <Card card={card} size={cardWidth} />
                  </button>
                );
              })}
            </div>
          ))}
        </div>
      ))}
    </div>
  );
}

// The copy of the dragged card under the pointer, tilted, above everything. It is drawn at one
// width and scaled, so that a change of size is animated.
const COPY_WIDTH = 60;

export function DragCopy({ drag }: { drag: CardDrag | null }) {
  if (!drag || typeof document === 'undefined') return null;
  const style: CSSProperties = {
    position: 'fixed',
    left: drag.x - COPY_WIDTH / 2,
    top: drag.y - (COPY_WIDTH * 1.4) / 2,
    width: COPY_WIDTH,
    pointerEvents: 'none',
    zIndex: 60,
    transform: `rotate(-6deg) scale(${drag.width / COPY_WIDTH})`,
    filter: 'drop-shadow(0 8px 14px rgba(0,0,0,0.35))',
    transition: drag.back
      ? `left ${GLIDE_BACK_MS}ms ease-out, top ${GLIDE_BACK_MS}ms ease-out, transform ${RESIZE_MS}ms ease-out`
      : `transform ${RESIZE_MS}ms ease-out`,
  };
  return createPortal(
    <div style={style} data-drag-copy={drag.card} data-drag-width={Math.round(drag.width)}>
      <Card card={drag.card} size={COPY_WIDTH} />
    </div>,
    document.body,
  );
}
