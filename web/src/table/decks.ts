// The decks' colours: the face, the four suits, the ink of the solid decks and the strength of
// the face pictures' tint.
import type { DeckName } from './settings';

export type Suit = 's' | 'h' | 'd' | 'c';

export interface DeckColors {
  // The card's face; null for the solid decks, whose face takes the suit's colour.
  face: string | null;
  suits: Record<Suit, string>;
  // The ink on a solid deck's face.
  ink: string;
  tint: number;
}

const STANDARD: Record<Suit, string> = { s: '#1C1C1E', h: '#D22F3C', d: '#1F5FCC', c: '#1A8A3C' };

export const DECK_COLORS: Record<DeckName, DeckColors> = {
  standard: { face: '#FFFFFF', suits: STANDARD, ink: '#FFFFFF', tint: 0.3 },
  balatro: { face: '#FDFCF9', suits: { s: '#403995', h: '#F03464', d: '#F06B3F', c: '#235955' }, ink: '#FFFFFF', tint: 0.3 },
  balatroHC: { face: '#FDFCF9', suits: { s: '#4F31B9', h: '#F83B2F', d: '#E29000', c: '#008EE6' }, ink: '#FFFFFF', tint: 0.35 },
  classic: { face: '#FFFFFF', suits: { s: '#1C1C1E', h: '#D22F3C', d: '#D22F3C', c: '#1C1C1E' }, ink: '#FFFFFF', tint: 0.25 },
  solid: { face: null, suits: STANDARD, ink: '#FFFFFF', tint: 0.3 },
  solidFourColor: { face: null, suits: STANDARD, ink: '#FFFFFF', tint: 0.3 },
  solidFourColorPastel: { face: null, suits: { s: '#A9AEC2', h: '#F5A9B4', d: '#A5C4F2', c: '#A6DDB8' }, ink: '#2E2A3A', tint: 0.25 },
  solidFourColorMuted: { face: null, suits: { s: '#40414A', h: '#A8575E', d: '#4D6C9A', c: '#4C7A5A' }, ink: '#FFFFFF', tint: 0.3 },
};

export function isSuit(value: string): value is Suit {
  return value === 's' || value === 'h' || value === 'd' || value === 'c';
}

// The face's fill and the colour its symbols are drawn in.
export function cardColors(deck: DeckName, suit: Suit): { face: string; ink: string } {
  const colors = DECK_COLORS[deck] ?? DECK_COLORS.classic;
  return colors.face ? { face: colors.face, ink: colors.suits[suit] } : { face: colors.suits[suit], ink: colors.ink };
}
