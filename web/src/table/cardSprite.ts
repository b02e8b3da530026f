// The card symbols (rank glyphs, suits, the face pictures as a line and a tint layer, the back
// of a face-down card) and the hidden sprite of them, put once into each page that draws cards.
import { BACK, FACE_PICTURES, RANK_BOX, RANK_GLYPHS, RANK_STROKE, SUIT_PATHS } from './cardSymbols';
import './table.css';

export const SPRITE_ID = 'tarvo-card-sprite';

export const rankSymbol = (rank: string) => `card-rank-${rank}`;
export const suitSymbol = (suit: string) => `card-suit-${suit}`;
export const pictureSymbol = (rank: string) => `card-picture-${rank}`;
export const BACK_SYMBOL = 'card-back';

// The lattice the back is filled with: defined beside the symbols, not in one.
export const BACK_PATTERN =
  `<pattern id="card-back-lattice" width="10" height="10" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">` +
  `<path d="M0 5H10M5 0V10" stroke="${BACK.lattice}" stroke-width="1.6"/></pattern>`;

// Each symbol's markup by its id.
export const SYMBOLS: ReadonlyMap<string, string> = new Map([
  ...Object.entries(RANK_GLYPHS).map(([rank, glyph]): [string, string] => [
    rankSymbol(rank),
    `<symbol id="${rankSymbol(rank)}" viewBox="0 0 ${Math.round(glyph.width * RANK_BOX)} ${RANK_BOX}">` +
      `<path class="card-ink" stroke-width="${RANK_STROKE}" d="${glyph.path}"/></symbol>`,
  ]),
  ...Object.entries(SUIT_PATHS).map(([suit, path]): [string, string] => [
    suitSymbol(suit),
    `<symbol id="${suitSymbol(suit)}" viewBox="0 0 100 100"><path fill="currentColor" d="${path}"/></symbol>`,
  ]),
  ...Object.entries(FACE_PICTURES).map(([rank, picture]): [string, string] => [
    pictureSymbol(rank),
    `<symbol id="${pictureSymbol(rank)}" viewBox="0 0 100 140">` +
      `<path class="card-tint" d="${picture.tint}"/><path class="card-ink" stroke-width="2.4" d="${picture.lines}"/></symbol>`,
  ]),
  [
    BACK_SYMBOL,
    `<symbol id="${BACK_SYMBOL}" viewBox="0 0 100 140">` +
      `<rect width="100" height="140" rx="7.5" fill="${BACK.field}"/>` +
      `<rect x="7" y="7" width="86" height="126" rx="4" fill="url(#card-back-lattice)" stroke="${BACK.frame}" stroke-width="2"/>` +
      `<circle cx="50" cy="70" r="13" fill="${BACK.field}" stroke="${BACK.frame}" stroke-width="2"/>` +
      `<path d="M43 63H57M50 63V78" stroke="${BACK.frame}" stroke-width="3" stroke-linecap="round"/></symbol>`,
  ],
]);

function spriteMarkup(): string {
  return `<defs>${[...SYMBOLS.values(), BACK_PATTERN].join('')}</defs>`;
}

// Puts the sprite into the page unless it is there already.
export function ensureCardSprite(doc: Document | undefined = typeof document === 'undefined' ? undefined : document): void {
  if (!doc || doc.getElementById(SPRITE_ID)) return;
  const svg = doc.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.id = SPRITE_ID;
  svg.setAttribute('class', 'card-sprite');
  svg.setAttribute('aria-hidden', 'true');
  // The markup is built above from constants alone.
  svg.innerHTML = spriteMarkup();
  doc.body.prepend(svg);
}
