// Cards and positions as the pages show them.

import type { Translate } from './translate';

const RANK_ORDER = 'AKQJT98765432';
const SUIT_ORDER = 'shdc';
const SUIT_SYMBOLS: Record<string, string> = { s: '♠', h: '♥', d: '♦', c: '♣' };
export const RANK_WORDS: Record<string, string> = {
  A: 'Ace',
  K: 'King',
  Q: 'Queen',
  J: 'Jack',
  T: 'Ten',
  '9': 'Nine',
  '8': 'Eight',
  '7': 'Seven',
  '6': 'Six',
  '5': 'Five',
  '4': 'Four',
  '3': 'Three',
  '2': 'Two',
};
export const SUIT_WORDS: Record<string, string> = { s: 'spades', h: 'hearts', d: 'diamonds', c: 'clubs' };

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
  utg: { label: 'UTG', name: 'Under the Gun', explanation: 'First to act before the flop, with the most players still to act after it.' },
  utg1: { label: 'UTG+1', name: 'Under the Gun +1', explanation: 'Second to act before the flop.' },
  utg2: { label: 'UTG+2', name: 'Under the Gun +2', explanation: 'Third to act before the flop.' },
  mp: { label: 'MP', name: 'Middle Position', explanation: 'In the middle of the table: after the early seats, before the late ones.' },
  lj: { label: 'LJ', name: 'Lojack', explanation: 'Three seats before the button.' },
  hj: { label: 'HJ', name: 'Hijack', explanation: 'Two seats before the button.' },
  co: { label: 'CO', name: 'Cutoff', explanation: 'The seat just before the button.' },
  btn: { label: 'BTN', name: 'Button', explanation: 'The dealer: last to act after the flop, in every round of betting.' },
  sb: { label: 'SB', name: 'Small Blind', explanation: 'Posts the small blind before the cards; first to act after the flop.' },
  bb: { label: 'BB', name: 'Big Blind', explanation: 'Posts the big blind before the cards; last to act before the flop.' },
};
