// Where the symbols of a card's face go. Every measure is a fraction of the card's width; the
// card is 1.4 widths high. The layout follows the width in pixels: a compact face for small
// cards, an index face for middle sizes and a full face with real pips for large cards.
import { RANK_BOX, RANK_CAP, RANK_GLYPHS } from './cardSymbols';

export const CARD_ASPECT = 1.4;
export const CARD_RADIUS = 0.075;
export const CARD_SIZES = { sm: 24, md: 32, lg: 40, xl: 60 } as const;
export type CardSize = keyof typeof CARD_SIZES;

export type CardLayoutName = 'compact' | 'index' | 'large';

export function cardLayoutOf(width: number): CardLayoutName {
  if (width <= 28) return 'compact';
  return width < 70 ? 'index' : 'large';
}

// Each piece is a box (left, top, width, height); `turned` pieces are drawn turned 180
// degrees about their own centre; `half` limits a face picture to one half of the card.
export type CardPiece =
  | { kind: 'rank'; rank: string; x: number; y: number; w: number; h: number; turned: boolean }
  | { kind: 'suit'; x: number; y: number; w: number; h: number; turned: boolean }
  | { kind: 'picture'; rank: 'J' | 'Q' | 'K'; x: number; y: number; w: number; h: number; turned: boolean; half: 'upper' | 'lower' | null }
  | { kind: 'waist'; y: number; thickness: number };

const FACES = new Set(['J', 'Q', 'K']);
const PICTURE_ASPECT = 1.4;

interface Index {
  rank: CardPiece & { kind: 'rank' };
  pip: CardPiece & { kind: 'suit' };
}

// The rank with its pip centred under the rank's visual middle (never past the left margin).
function cornerIndex(rank: string, margin: number, capTop: number, cap: number, pip: number, gap: number): Index {
  const glyph = RANK_GLYPHS[rank] ?? RANK_GLYPHS.A;
  const h = (cap * RANK_BOX) / RANK_CAP;
  const w = h * glyph.width;
  const y = capTop - (cap * 60) / RANK_CAP;
  const middle = margin + w * (0.5 + glyph.shift);
  const pipLeft = Math.max(margin, middle - pip / 2);
  return {
    rank: { kind: 'rank', rank, x: margin, y, w, h, turned: false },
    pip: { kind: 'suit', x: pipLeft, y: capTop + cap + gap, w: pip, h: pip, turned: false },
  };
}

// The same piece turned 180 degrees about the card's centre.
function turnedAbout<T extends CardPiece & { x: number; y: number; w: number; h: number; turned: boolean }>(piece: T): T {
  return { ...piece, x: 1 - piece.x - piece.w, y: CARD_ASPECT - piece.y - piece.h, turned: !piece.turned };
}

const suitAt = (cx: number, cy: number, size: number, turned: boolean): CardPiece => ({
  kind: 'suit',
  x: cx - size / 2,
  y: cy - size / 2,
  w: size,
  h: size,
  turned,
});

type Column = 'L' | 'C' | 'R';
const COLUMN_X: Record<Column, number> = { L: 0.36, C: 0.5, R: 0.64 };
const FOUR: [Column, number][] = [
  ['L', 0],
  ['R', 0],
  ['L', 1],
  ['R', 1],
];
const SIX: [Column, number][] = [...FOUR, ['L', 0.5], ['R', 0.5]];
const SEVEN: [Column, number][] = [...SIX, ['C', 0.25]];
export const PIP_PLACES: Record<string, [Column, number][]> = {
  '2': [
    ['C', 0],
    ['C', 1],
  ],
  '3': [
    ['C', 0],
    ['C', 0.5],
    ['C', 1],
  ],
  '4': FOUR,
  '5': [...FOUR, ['C', 0.5]],
  '6': SIX,
  '7': SEVEN,
  '8': [...SEVEN, ['C', 0.75]],
  '9': [
    ['L', 0],
    ['R', 0],
    ['L', 1 / 3],
    ['R', 1 / 3],
    ['C', 0.5],
    ['L', 2 / 3],
    ['R', 2 / 3],
    ['L', 1],
    ['R', 1],
  ],
  T: [
    ['L', 0],
    ['R', 0],
    ['C', 1 / 6],
    ['L', 1 / 3],
    ['R', 1 / 3],
    ['L', 2 / 3],
    ['R', 2 / 3],
    ['C', 5 / 6],
    ['L', 1],
    ['R', 1],
  ],
};

function largeFace(rank: string, suit: string): CardPiece[] {
  const index = cornerIndex(rank, 0.065, 0.1, 0.19, 0.14, 0.035);
  const pieces: CardPiece[] = [index.rank, index.pip, turnedAbout(index.rank), turnedAbout(index.pip)];
  if (rank === 'A') return [...pieces, suitAt(0.5, 0.7, 0.46, false)];
  if (FACES.has(rank)) {
    const w = 0.62;
    const h = w * PICTURE_ASPECT;
    const shown = rank === 'Q' ? 0.565 : 0.8;
    const upper: CardPiece = {
      kind: 'picture',
      rank: rank as 'J' | 'Q' | 'K',
      x: (1 - w) / 2,
      y: CARD_ASPECT / 2 - shown * h,
      w,
      h,
      turned: false,
      half: 'upper',
    };
    const lower = { ...turnedAbout(upper as CardPiece & { kind: 'picture' }), half: 'lower' as const };
    return [...pieces, upper, lower, { kind: 'waist', y: CARD_ASPECT / 2, thickness: 0.008 }];
  }
  const size = rank === '9' || rank === 'T' ? 0.16 : 0.18;
  for (const [column, f] of PIP_PLACES[rank] ?? []) {
    const grown = suit === 'd' && column === 'C' ? size * 1.12 : size;
    pieces.push(suitAt(COLUMN_X[column], 0.33 + f * 0.74, grown, f > 0.5));
  }
  return pieces;
}

function indexFace(rank: string): CardPiece[] {
  const index = cornerIndex(rank, 0.08, 0.08, 0.441, 0.36, 0.025);
  if (!FACES.has(rank)) {
    const size = 0.42;
    return [index.rank, index.pip, { kind: 'suit', x: 1 - 0.08 - size, y: CARD_ASPECT - 0.08 - size, w: size, h: size, turned: false }];
  }
  const queen = rank === 'Q';
  const w = queen ? 0.75 : 0.69;
  const bleed = queen ? 0.06 : 0.04;
  const h = w * PICTURE_ASPECT;
  return [
    { kind: 'picture', rank: rank as 'J' | 'Q' | 'K', x: 1 + bleed - w, y: CARD_ASPECT - h, w, h, turned: false, half: null },
    index.rank,
    index.pip,
  ];
}

function compactFace(rank: string): CardPiece[] {
  const index = cornerIndex(rank, 0.08, 0.08, 0.6, 0, 0);
  const size = 0.55;
  return [index.rank, { kind: 'suit', x: 1 - 0.08 - size, y: CARD_ASPECT - 0.08 - size, w: size, h: size, turned: false }];
}

// The pieces of a card ("As", "Td" …) drawn `width` pixels wide.
export function cardPieces(card: string, width: number): CardPiece[] {
  const rank = card[0] ?? 'A';
  const suit = card[1] ?? 's';
  switch (cardLayoutOf(width)) {
    case 'compact':
      return compactFace(rank);
    case 'index':
      return indexFace(rank);
    case 'large':
      return largeFace(rank, suit);
  }
}

// The height of the band that a peeking card shows: its corner's rank and pip, with a margin.
export function peekHeight(width: number): number {
  switch (cardLayoutOf(width)) {
    case 'compact':
      return 0.08 + 0.6 + 0.08;
    case 'index':
      return 0.08 + 0.441 + 0.025 + 0.36 + 0.06;
    case 'large':
      return 0.1 + 0.19 + 0.035 + 0.14 + 0.06;
  }
}
