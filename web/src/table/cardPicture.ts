// A card's face as one standalone SVG picture, the same drawing as the drawn card (its symbols
// copied in, their styles inlined): a list of hundreds of small cards then costs the page an
// image each, decoded once per face, instead of the copies, clip paths and layout of a drawing
// each. The pictures' addresses are kept by face.
import { CARD_ASPECT, CARD_RADIUS, cardLayoutOf, cardPieces } from './cardLayout';
import { pieceDrawing, U, type Box } from './cardFace';
import { BACK_PATTERN, BACK_SYMBOL, SYMBOLS } from './cardSprite';
import { cardColors, DECK_COLORS, type Suit } from './decks';
import type { DeckName } from './settings';

// The rules of table.css that the symbols use, for a picture that the page's styles do not reach.
const SYMBOL_STYLES =
  '.card-ink{fill:none;stroke:currentColor;stroke-linecap:round;stroke-linejoin:round}' +
  '.card-tint{fill:currentColor;opacity:var(--card-tint,0.3)}';
const HEIGHT = CARD_ASPECT * U;

const boxAttributes = ({ x, y, width, height }: Box) => `x="${x}" y="${y}" width="${width}" height="${height}"`;

function picture(defs: string, body: string, style = ''): string {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${U}" height="${HEIGHT}" viewBox="0 0 ${U} ${HEIGHT}" style="${style}">` +
    `<style>${SYMBOL_STYLES}</style><defs>${defs}</defs>${body}</svg>`
  );
}

function backMarkup(): string {
  return picture(`${SYMBOLS.get(BACK_SYMBOL)}${BACK_PATTERN}`, `<use href="#${BACK_SYMBOL}" x="0" y="0" width="${U}" height="${HEIGHT}"/>`);
}

function faceMarkup(card: string, suit: Suit, deck: DeckName, shownWidth: number): string {
  const colors = cardColors(deck, suit);
  const radius = CARD_RADIUS * U;
  const symbols = new Set<string>();
  const pieces = cardPieces(card, shownWidth).map((piece) => {
    const drawn = pieceDrawing(piece, suit);
    if (drawn.kind === 'waist') return `<rect ${boxAttributes(drawn.box)} fill="currentColor"/>`;
    symbols.add(drawn.symbol);
    const use = `<use href="#${drawn.symbol}" ${boxAttributes(drawn.box)}${drawn.turn ? ` transform="${drawn.turn}"` : ''}/>`;
    return drawn.half ? `<g clip-path="url(#${drawn.half})">${use}</g>` : use;
  });
  const defs =
    [...symbols].map((id) => SYMBOLS.get(id) ?? '').join('') +
    `<clipPath id="upper"><rect x="0" y="0" width="${U}" height="${HEIGHT / 2}"/></clipPath>` +
    `<clipPath id="lower"><rect x="0" y="${HEIGHT / 2}" width="${U}" height="${HEIGHT / 2}"/></clipPath>` +
    `<clipPath id="face"><rect x="0" y="0" width="${U}" height="${HEIGHT}" rx="${radius}"/></clipPath>`;
  const body =
    `<g clip-path="url(#face)"><rect x="0" y="0" width="${U}" height="${HEIGHT}" fill="${colors.face}"/>${pieces.join('')}</g>` +
    `<rect x="0.5" y="0.5" width="${U - 1}" height="${HEIGHT - 1}" rx="${radius}" fill="none" stroke="rgba(0,0,0,0.22)" stroke-width="1"/>`;
  return picture(defs, body, `color:${colors.ink};--card-tint:${DECK_COLORS[deck]?.tint ?? 0.3}`);
}

// The markup of the picture of a card ("As" …) of a deck at a width on screen, or of a
// face-down card when `suit` is null.
export function cardPictureMarkup(card: string, suit: Suit | null, deck: DeckName, shownWidth: number): string {
  return suit ? faceMarkup(card, suit, deck, shownWidth) : backMarkup();
}

// The picture's address, made once for each card, deck and layout of the face.
const addresses = new Map<string, string>();
export function cardPictureSource(card: string, suit: Suit | null, deck: DeckName, shownWidth: number): string {
  const key = suit ? `${card} ${deck} ${cardLayoutOf(shownWidth)}` : '';
  let address = addresses.get(key);
  if (address === undefined) {
    address = `data:image/svg+xml,${encodeURIComponent(cardPictureMarkup(card, suit, deck, shownWidth))}`;
    addresses.set(key, address);
  }
  return address;
}
