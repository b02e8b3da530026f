// One card: its face in the deck of the surrounding deck context, or a face-down card; a
// peeking card shows only its top band (rank and suit). The face is laid out by the card's
// width on screen: its size times the scale of what it is drawn in.
import { createContext, CSSProperties, memo, useContext, useEffect, useId } from 'react';
import { cardWords } from '../format/cards';
import { useT } from '../i18n';
import { CARD_ASPECT, CARD_RADIUS, CARD_SIZES, CardPiece, cardPieces, CardSize, peekHeight } from './cardLayout';
import { BACK_SYMBOL, ensureCardSprite, pictureSymbol, rankSymbol, suitSymbol } from './cardSprite';
import { cardColors, DECK_COLORS, isSuit } from './decks';
import type { DeckName } from './settings';

export const DeckContext = createContext<DeckName>('classic');

export interface CardProps {
  // "As", "Td" …; none for a face-down card.
  card: string | null;
  size?: CardSize | number;
  // The scale the card's container is drawn at (a table scaled to its box).
  scale?: number;
  peek?: boolean;
  transform?: string;
  className?: string;
  style?: CSSProperties;
}

const U = 100; // drawing units per card width

function Piece({ piece, suit, clip }: { piece: CardPiece; suit: string; clip: string }) {
  if (piece.kind === 'waist') {
    return <rect x={6} y={piece.y * U - (piece.thickness * U) / 2} width={U - 12} height={piece.thickness * U} fill="currentColor" />;
  }
  const box = { x: piece.x * U, y: piece.y * U, width: piece.w * U, height: piece.h * U };
  const turn = piece.turned ? `rotate(180 ${box.x + box.width / 2} ${box.y + box.height / 2})` : undefined;
  const href =
    piece.kind === 'rank' ? `#${rankSymbol(piece.rank)}` : piece.kind === 'suit' ? `#${suitSymbol(suit)}` : `#${pictureSymbol(piece.rank)}`;
  if (piece.kind === 'picture' && piece.half) {
    return (
      <g clipPath={`url(#${clip}-${piece.half})`}>
        <use href={href} {...box} transform={turn} />
      </g>
    );
  }
  return <use href={href} {...box} transform={turn} data-piece={piece.kind} />;
}

// Drawn again only when its props change: a table redraws its cards at every replay step.
export const Card = memo(function Card({ card, size = 'md', scale = 1, peek = false, transform, className, style }: CardProps) {
  const t = useT();
  const deck = useContext(DeckContext);
  const rawId = useId();
  const id = `card${rawId.replace(/[^A-Za-z0-9_-]/g, '')}`;
  useEffect(() => ensureCardSprite(), []);
  const width = typeof size === 'number' ? size : CARD_SIZES[size];
  const shownWidth = width * (Number.isFinite(scale) && scale > 0 ? scale : 1);
  const bandHeight = peek ? peekHeight(shownWidth) : CARD_ASPECT;
  const svgStyle: CSSProperties = { transform, flexShrink: 0, ...style };
  const common = {
    width,
    height: width * bandHeight,
    viewBox: `0 0 ${U} ${bandHeight * U}`,
    role: 'img' as const,
    className,
    style: svgStyle,
  };
  const radius = CARD_RADIUS * U;
  const valid = card && card.length === 2 && isSuit(card[1]);
  if (!valid) {
    return (
      <svg {...common} aria-label={t('Face-down card')} data-card="">
        <use href={`#${BACK_SYMBOL}`} x={0} y={0} width={U} height={CARD_ASPECT * U} />
      </svg>
    );
  }
  const suit = card[1] as 's' | 'h' | 'd' | 'c';
  const colors = cardColors(deck, suit);
  const pieces = cardPieces(card, shownWidth);
  const half = (CARD_ASPECT * U) / 2;
  return (
    <svg
      {...common}
      aria-label={cardWords(card, t)}
      data-card={card}
      style={{ ...svgStyle, color: colors.ink, ['--card-tint' as string]: DECK_COLORS[deck]?.tint ?? 0.3 }}
    >
      <defs>
        <clipPath id={`${id}-upper`}>
          <rect x={0} y={0} width={U} height={half} />
        </clipPath>
        <clipPath id={`${id}-lower`}>
          <rect x={0} y={half} width={U} height={half} />
        </clipPath>
        <clipPath id={`${id}-face`}>
          <rect x={0} y={0} width={U} height={CARD_ASPECT * U} rx={radius} />
        </clipPath>
      </defs>
      <g clipPath={`url(#${id}-face)`}>
        <rect x={0} y={0} width={U} height={CARD_ASPECT * U} fill={colors.face} />
        {pieces.map((piece, i) => (
          <Piece key={i} piece={piece} suit={suit} clip={id} />
        ))}
      </g>
      <rect x={0.5} y={0.5} width={U - 1} height={CARD_ASPECT * U - 1} rx={radius} fill="none" stroke="rgba(0,0,0,0.22)" strokeWidth={1} />
    </svg>
  );
});
