// The hero's play in a hand-list row: the line of moves per street, the spot faced before the
// flop, the street of the fold and the made hand.

import { categoryOfScore, score } from './score';
import { msg } from '../i18n/msg';
import { CATEGORY_NAMES } from '../format/handCategories';
import type { Translate } from '../format/translate';

export interface PreflopMove {
  kind: 'fold' | 'check' | 'call' | 'raise';
  bet?: number;
  allIn?: boolean;
}

export interface StreetMove {
  kind: 'fold' | 'check' | 'call' | 'bet' | 'raise';
  allIn?: boolean;
}

export interface HeroPlay {
  cards: string[];
  showdown: boolean;
  preflop: { raises: number; callers: number; moves: PreflopMove[] };
  postflop: { flop: StreetMove[]; turn: StreetMove[]; river: StreetMove[] };
}

export const MOVE_WORDS = [msg('fold'), msg('check'), msg('call'), msg('bet'), msg('raise'), msg('limp'), msg('all-in')] as const;

// The words of a line: move keys, or a bet size already put in its sentence.
type LineWord = string | { text: string };

function line(words: LineWord[], t: Translate): string {
  const text = words.map((word) => (typeof word === 'string' ? t(word) : word.text)).join(', ');
  return text.charAt(0).toUpperCase() + text.slice(1);
}

const allInAfter = (move: { kind: string; allIn?: boolean }) => move.kind !== 'fold' && move.kind !== 'check' && move.allIn === true;

// "Limp, fold", "3-bet, all-in".
export function preflopLine(spot: HeroPlay['preflop'], t: Translate): string {
  const words: LineWord[] = [];
  spot.moves.forEach((move, i) => {
    if (move.kind === 'raise') words.push(!move.bet || move.bet <= 2 ? 'raise' : { text: t('{{bet}}-bet', { bet: move.bet }) });
    else if (move.kind === 'call' && i === 0 && spot.raises === 0) words.push('limp');
    else words.push(move.kind);
    if (allInAfter(move)) words.push('all-in');
  });
  return line(words, t);
}

export function streetLine(moves: readonly StreetMove[], t: Translate): string {
  const words: string[] = [];
  for (const move of moves) {
    words.push(move.kind);
    if (allInAfter(move)) words.push('all-in');
  }
  return line(words, t);
}

// "Unopened pot", "Facing 2 limpers", "Facing a raise and 1 callers", "Facing a 3-bet".
export function preflopSpot(spot: Pick<HeroPlay['preflop'], 'raises' | 'callers'>, t: Translate): string {
  const { raises, callers } = spot;
  if (raises === 0) return callers === 0 ? t('Unopened pot') : t('Facing {{count}} limpers', { count: callers });
  if (raises === 1) return callers === 0 ? t('Facing a raise') : t('Facing a raise and {{count}} callers', { count: callers });
  const bet = raises + 1;
  return callers === 0 ? t('Facing a {{bet}}-bet', { bet }) : t('Facing a {{bet}}-bet and {{count}} callers', { bet, count: callers });
}

export type FoldStreet = 'preflop' | 'flop' | 'turn' | 'river';

export function foldStreet(play: Pick<HeroPlay, 'preflop' | 'postflop'>): FoldStreet | null {
  if (play.preflop.moves.some((m) => m.kind === 'fold')) return 'preflop';
  for (const street of ['flop', 'turn', 'river'] as const) if (play.postflop[street].some((m) => m.kind === 'fold')) return street;
  return null;
}

export function boardOfStreet(board: readonly string[], street: 'flop' | 'turn' | 'river'): string[] {
  if (street === 'flop') return board.length >= 3 ? board.slice(0, 3) : [];
  return board.slice(street === 'turn' ? 3 : 4, street === 'turn' ? 4 : 5);
}

const FOLD_NOTES = {
  flop: msg('folded on the flop'),
  turn: msg('folded on the turn'),
  river: msg('folded on the river'),
} as const;

export interface MadeHand {
  text: string;
  note: string | null;
  // Shown quietly: a preflop fold or no flop.
  quiet: boolean;
}

// The category of the hero's cards with the board up to the street of the fold.
export function madeHand(play: HeroPlay, board: readonly string[], t: Translate): MadeHand | null {
  if (play.cards.length !== 2) return null;
  const folded = foldStreet(play);
  if (folded === 'preflop') return { text: t('Folded preflop'), note: null, quiet: true };
  if (board.length < 3) return { text: t('No flop'), note: null, quiet: true };
  const seen = folded ? board.slice(0, folded === 'flop' ? 3 : folded === 'turn' ? 4 : 5) : board;
  const name = CATEGORY_NAMES[categoryOfScore(score([...play.cards, ...seen]))];
  const note = folded ? FOLD_NOTES[folded] : play.showdown ? msg('at showdown') : null;
  return { text: t(name), note: note && t(note), quiet: false };
}
