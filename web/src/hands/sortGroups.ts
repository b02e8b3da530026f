// The hand table's sortable headers: each belongs to a group of orders; a click moves to the
// group's next order, or to its first when the list is sorted by another group. The second
// order of a group shows an ascending arrow, the others a descending one.
import { msg } from '../i18n/msg';
import type { HandOrder } from './handRows';

export type SortGroup = 'when' | 'site' | 'table' | 'cards' | 'seat' | 'preflop' | 'flop' | 'turn' | 'river' | 'result';

export const SORT_GROUPS: Record<SortGroup, readonly HandOrder[]> = {
  when: ['newest', 'oldest'],
  site: ['siteAz', 'siteZa'],
  table: ['tableAz', 'tableZa'],
  cards: ['cardsStrongest', 'cardsWeakest'],
  seat: ['seatEarly', 'seatLate'],
  preflop: ['preflopMost', 'preflopLeast'],
  flop: ['flopHighest', 'flopLowest', 'flopSuited', 'flopConnected'],
  turn: ['turnHighest', 'turnLowest'],
  river: ['riverHighest', 'riverLowest'],
  result: ['biggestWins', 'biggestLosses'],
};

// What each header's title says is sorted ("Sort by {{column}}").
export const SORT_TITLES: Record<SortGroup, string> = {
  when: msg('when they were played'),
  site: msg('the poker site'),
  table: msg('the table’s name'),
  cards: msg('your starting hand, the strongest first'),
  seat: msg('your seat, in the order the preflop action goes'),
  preflop: msg('what you did before the flop, the most raises first'),
  flop: msg('the flop: its highest card, then its suits, then how connected it is'),
  turn: msg('the turn card, the highest first'),
  river: msg('the river card, the highest first'),
  result: msg('what you won or lost, in big blinds'),
};

export function nextOrder(group: SortGroup, current: HandOrder): HandOrder {
  const orders = SORT_GROUPS[group];
  const at = orders.indexOf(current);
  return at < 0 ? orders[0] : orders[(at + 1) % orders.length];
}

// The arrow of a header: none when the list is sorted by another group.
export function arrowOf(group: SortGroup, current: HandOrder): 'asc' | 'desc' | null {
  const at = SORT_GROUPS[group].indexOf(current);
  if (at < 0) return null;
  return at === 1 ? 'asc' : 'desc';
}

// What the Flop header adds after " · " under the orders by suits and by straights.
export function flopNote(current: HandOrder): string | null {
  if (current === 'flopSuited') return msg('suits');
  if (current === 'flopConnected') return msg('straight');
  return null;
}

// Big blinds under Result only for the result orders.
export function showsBigBlinds(current: HandOrder): boolean {
  return current === 'biggestWins' || current === 'biggestLosses';
}
