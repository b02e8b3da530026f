// One card: its face in the deck of the surrounding deck context, or a face-down card; a
// peeking card shows only its top band (rank and suit). The face is laid out by the card's
// width on screen: its size times the scale of what it is drawn in.
import { createContext, CSSProperties, memo, useContext, useEffect, useId } from 'react';
import { cardWords } from '../format/cards';
import { useT } from '../i18n';
import { CARD_ASPECT, CARD_RADIUS, CardPiece, cardPieces, CardSize, peekHeight } from './cardLayout';
import { cardWidths, pieceDrawing, suitOf, U } from './cardFace';
import { BACK_SYMBOL, ensureCardSprite } from './cardSprite';
import { cardColors, DECK_COLORS } from './decks';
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

function Piece({ piece, suit, clip }: { piece: CardPiece; suit: string; clip: string }) {
  const drawn = pieceDrawing(piece, suit);
  if (drawn.kind === 'waist') return <rect {...drawn.box} fill="currentColor" />;
  const use = <use href={`#${drawn.symbol}`} {...drawn.box} transform={drawn.turn} data-piece={drawn.half ? undefined : piece.kind} />;
  return drawn.half ? <g clipPath={`url(#${clip}-${drawn.half})`}>{use}</g> : use;
}

// Drawn again only when its props change: a table redraws its cards at every replay step.
export const Card = memo(function Card({ card, size = 'md', scale = 1, peek = false, transform, className, style }: CardProps) {
  const t = useT();
  const deck = useContext(DeckContext);
  const rawId = useId();
  const id = `card${rawId.replace(/[^A-Za-z0-9_-]/g, '')}`;
  useEffect(() => ensureCardSprite(), []);
  const { width, shownWidth } = cardWidths(size, scale);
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
  const suit = suitOf(card);
  if (!card || !suit) {
    return (
      <svg {...common} aria-label={t('Face-down card')} data-card="">
        <use href={`#${BACK_SYMBOL}`} x={0} y={0} width={U} height={CARD_ASPECT * U} />
      </svg>
    );
  }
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
