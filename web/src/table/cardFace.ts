// What a card's face is drawn from, shared by the drawn card and the card picture: its widths,
// its suit, and each piece's symbol and box in drawing units (100 per card width).
import { CARD_SIZES, type CardPiece, type CardSize } from './cardLayout';
import { pictureSymbol, rankSymbol, suitSymbol } from './cardSprite';
import { isSuit, type Suit } from './decks';

export const U = 100;

// The card's width in the page and its width on screen (times the scale it is drawn at).
export function cardWidths(size: CardSize | number, scale: number): { width: number; shownWidth: number } {
  const width = typeof size === 'number' ? size : CARD_SIZES[size];
  return { width, shownWidth: width * (Number.isFinite(scale) && scale > 0 ? scale : 1) };
}

// The suit of a card ("As", "Td" …), or null for no card or not a card.
export function suitOf(card: string | null): Suit | null {
  return card && card.length === 2 && isSuit(card[1]) ? card[1] : null;
}

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

export type PieceDrawing =
  { kind: 'waist'; box: Box } | { kind: 'symbol'; symbol: string; box: Box; turn: string | undefined; half: 'upper' | 'lower' | null };

export function pieceDrawing(piece: CardPiece, suit: string): PieceDrawing {
  if (piece.kind === 'waist') {
    return { kind: 'waist', box: { x: 6, y: piece.y * U - (piece.thickness * U) / 2, width: U - 12, height: piece.thickness * U } };
  }
  const box = { x: piece.x * U, y: piece.y * U, width: piece.w * U, height: piece.h * U };
  const turn = piece.turned ? `rotate(180 ${box.x + box.width / 2} ${box.y + box.height / 2})` : undefined;
  const symbol = piece.kind === 'rank' ? rankSymbol(piece.rank) : piece.kind === 'suit' ? suitSymbol(suit) : pictureSymbol(piece.rank);
  return { kind: 'symbol', symbol, box, turn, half: piece.kind === 'picture' ? piece.half : null };
}
