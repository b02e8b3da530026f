// A seat's two hole cards: "tilted" overlaps them turned -6 and +6 degrees about their bottom,
// "flat" sets them side by side. Unknown cards are face down.
import { Card } from './Card';
import type { HoleCardStyle } from './settings';

export interface HoleCardsProps {
  // The cards, or none while unknown (two face-down cards).
  cards: readonly string[] | null;
  style: HoleCardStyle;
  width?: number;
  // The scale the cards are drawn at, for their faces' layout.
  scale?: number;
}

export function holeCardPlaces(style: HoleCardStyle, width: number): { left: number; rotate: number }[] {
  return style === 'tilted'
    ? [
        { left: 0, rotate: -6 },
        { left: width * 0.55, rotate: 6 },
      ]
    : [
        { left: 0, rotate: 0 },
        { left: width + 2, rotate: 0 },
      ];
}

export function HoleCards({ cards, style, width = 46, scale = 1 }: HoleCardsProps) {
  const places = holeCardPlaces(style, width);
  const total = places[1].left + width;
  return (
    <div className="relative" style={{ width: total, height: width * 1.4 }} data-hole-cards={cards ? cards.join(' ') : ''}>
      {places.map((place, i) => (
        <Card
          key={i}
          card={cards?.[i] ?? null}
          size={width}
          scale={scale}
          style={{ position: 'absolute', left: place.left, top: 0, transformOrigin: '50% 100%' }}
          transform={place.rotate ? `rotate(${place.rotate}deg)` : undefined}
        />
      ))}
    </div>
  );
}
