// Cards and positions as the pages show them.

import { msg } from '../i18n/msg';
import type { Translate } from './translate';

const RANK_ORDER = 'AKQJT98765432';
const SUIT_ORDER = 'shdc';
const SUIT_SYMBOLS: Record<string, string> = { s: '♠', h: '♥', d: '♦', c: '♣' };
export const RANK_WORDS: Record<string, string> = {
  A: msg('Ace'),
  K: msg('King'),
  Q: msg('Queen'),
  J: msg('Jack'),
  T: msg('Ten'),
  '9': msg('Nine'),
  '8': msg('Eight'),
  '7': msg('Seven'),
  '6': msg('Six'),
  '5': msg('Five'),
  '4': msg('Four'),
  '3': msg('Three'),
  '2': msg('Two'),
};
export const SUIT_WORDS: Record<string, string> = { s: msg('spades'), h: msg('hearts'), d: msg('diamonds'), c: msg('clubs') };

// "10♠" for "Ts".
export function cardText(card: string): string {
  const rank = card[0] === 'T' ? '10' : card[0];
  return rank + (SUIT_SYMBOLS[card[1]] ?? card[1] ?? '');
}

export function cardsText(cards: readonly string[]): string {
  return cards.map(cardText).join(' ');
}

// "Ace of spades".
export function cardWords(card: string, t: Translate): string {
  return t('{{rank}} of {{suit}}', { rank: t(RANK_WORDS[card[0]] ?? card[0]), suit: t(SUIT_WORDS[card[1]] ?? card[1]) });
}

// By rank (ace first), then by suit in the order s, h, d, c.
export function compareCards(a: string, b: string): number {
  return RANK_ORDER.indexOf(a[0]) - RANK_ORDER.indexOf(b[0]) || SUIT_ORDER.indexOf(a[1]) - SUIT_ORDER.indexOf(b[1]);
}

export function sortCards(cards: readonly string[]): string[] {
  return [...cards].sort(compareCards);
}

export type Position = 'btn' | 'sb' | 'bb' | 'utg' | 'utg1' | 'utg2' | 'mp' | 'lj' | 'hj' | 'co';

export const POSITIONS: Record<Position, { label: string; name: string; explanation: string }> = {
  utg: {
    label: 'UTG',
    name: msg('Under the Gun'),
    explanation: msg('First to act before the flop, with the most players still to act after it.'),
  },
  utg1: { label: 'UTG+1', name: msg('Under the Gun +1'), explanation: msg('Second to act before the flop.') },
  utg2: { label: 'UTG+2', name: msg('Under the Gun +2'), explanation: msg('Third to act before the flop.') },
  mp: {
    label: 'MP',
    name: msg('Middle Position'),
    explanation: msg('In the middle of the table: after the early seats, before the late ones.'),
  },
  lj: { label: 'LJ', name: msg('Lojack'), explanation: msg('Three seats before the button.') },
  hj: { label: 'HJ', name: msg('Hijack'), explanation: msg('Two seats before the button.') },
  co: { label: 'CO', name: msg('Cutoff'), explanation: msg('The seat just before the button.') },
  btn: { label: 'BTN', name: msg('Button'), explanation: msg('The dealer: last to act after the flop, in every round of betting.') },
  sb: { label: 'SB', name: msg('Small Blind'), explanation: msg('Posts the small blind before the cards; first to act after the flop.') },
  bb: { label: 'BB', name: msg('Big Blind'), explanation: msg('Posts the big blind before the cards; last to act before the flop.') },
};
