// What each cell of a hand-table row shows: when it was played, the table with its stakes and
// size, the hero's result in the page's currency (and in big blinds), and the hero's play by
// street with the board cards dealt after a fold marked.
import { POSITIONS } from '../format/cards';
import { timeAndDay } from '../format/dates';
import { signedAmount, stakes, tableOfHand, tableSize, type Currency } from '../format/money';
import { signed } from '../format/numbers';
import type { Translate } from '../format/translate';
import { playedAtInstant } from '../format/zones';
import { boardOfStreet, foldStreet, madeHand, preflopLine, preflopSpot, streetLine } from '../equity/heroPlay';
import { heroPlayOf, type HandRow } from './handRows';

export function whenCell(row: HandRow, locale: string, zone: string): { time: string; day: string } {
  return timeAndDay(playedAtInstant(row.playedAt), locale, zone);
}

export function tableCell(row: HandRow, locale: string, t: Translate): { name: string; details: string } {
  const details = [stakes(row, locale, t), tableSize(row.maxSeats, t)];
  if (row.source === 'imported') details.push(t('Imported'));
  return { name: tableOfHand(row, t), details: details.join(' · ') };
}

export interface ResultCell {
  text: string;
  sign: number;
  showdown: boolean;
  // In big blinds, for the result orders.
  bigBlinds: string | null;
}

// The hero's net: converted into the page's currency when the answer names one and the hand
// has money; chips otherwise.
export function resultCell(row: HandRow, shownCurrency: Currency | null, locale: string, withBigBlinds: boolean): ResultCell | null {
  const hero = row.hero;
  if (!hero) return null;
  const currency = row.currency ? (shownCurrency ?? row.currency) : null;
  const asPlayed = hero.netAsPlayed ?? hero.net;
  return {
    text: signedAmount(hero.net, locale, currency),
    sign: Math.sign(hero.net),
    showdown: hero.showdown,
    bigBlinds: withBigBlinds && row.bigBlind > 0 ? `${signed(asPlayed / row.bigBlind, locale, 1)} bb` : null,
  };
}

export function seatCell(row: HandRow): string {
  return row.hero ? (POSITIONS[row.hero.position]?.label ?? '') : '';
}

export function preflopCell(row: HandRow, t: Translate): { line: string; spot: string } | null {
  if (!row.hero) return null;
  const play = heroPlayOf(row.hero);
  return { line: preflopLine(play.preflop, t), spot: preflopSpot(play.preflop, t) };
}

export function finalHandCell(row: HandRow, t: Translate) {
  return row.hero ? madeHand(heroPlayOf(row.hero), row.board, t) : null;
}

export type BoardStreet = 'flop' | 'turn' | 'river';

const STREET_ORDER = ['preflop', 'flop', 'turn', 'river'] as const;

// A street's cards, faded when they came after the hero folded, with the hero's moves on it.
export function streetCell(row: HandRow, street: BoardStreet, t: Translate): { cards: string[]; faded: boolean; moves: string } {
  const cards = boardOfStreet(row.board, street);
  if (!row.hero) return { cards, faded: false, moves: '' };
  const play = heroPlayOf(row.hero);
  const folded = foldStreet(play);
  const faded = folded !== null && STREET_ORDER.indexOf(street) > STREET_ORDER.indexOf(folded);
  return { cards, faded, moves: streetLine(play.postflop[street], t) };
}
