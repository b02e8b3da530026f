// The rules of the practice hands on the page: the core's store order and limit, a hand's shown
// name, the cards summary and street of its spot, its date, the search, and the first name
// offered when a spot is kept. Outside the application the same rules keep an in-memory list.
import { cardsText } from '../../format/cards';
import { dateFormat } from '../../format/formatters';
import { CATEGORY_NAMES } from '../../format/handCategories';
import { MOST_PRACTICE_HANDS, PRACTICE_NAME_CHARS, type PracticeHand, type PracticeSpot } from './practiceRecords';

type Translate = (key: string, values?: Record<string, unknown>) => string;

// Newest first: `savedAt` descending (as text), then the higher id.
export function storeOrder(a: PracticeHand, b: PracticeHand): number {
  if (a.savedAt !== b.savedAt) return a.savedAt < b.savedAt ? 1 : -1;
  return b.id - a.id;
}

// The list with `hand` in (any entry of its id dropped), in store order, the newest 500.
export function withHand(list: readonly PracticeHand[], hand: PracticeHand): PracticeHand[] {
  return [hand, ...list.filter((h) => h.id !== hand.id)].sort(storeOrder).slice(0, MOST_PRACTICE_HANDS);
}

// Trimmed, then cut to its first 80 characters (code points).
export function practiceName(name: string): string {
  return [...name.trim()].slice(0, PRACTICE_NAME_CHARS).join('');
}

// "A♠ K♦ vs 7♥ 7♣ on 2♣ 10♦ J♥": the seats' cards, and the board after " on ".
export function cardsSummary(spot: PracticeSpot, t: Translate): string {
  const hands = spot.seats.map((seat) => cardsText(seat.cards)).join(' vs ');
  return spot.board.length > 0 ? t('{{hands}} on {{board}}', { hands, board: cardsText(spot.board) }) : hands;
}

export function shownName(hand: PracticeHand, t: Translate): string {
  return hand.name.trim() || cardsSummary(hand.spot, t);
}

export function spotStreet(spot: PracticeSpot): 'Preflop' | 'Flop' | 'Turn' | 'River' {
  const count = spot.board.length;
  return count === 0 ? 'Preflop' : count === 3 ? 'Flop' : count === 4 ? 'Turn' : 'River';
}

// The date a hand was kept, in the user's language and zone; a text that is not a date as it is.
export function savedDate(savedAt: string, locale: string, zone: string): string {
  const ms = Date.parse(savedAt);
  if (!/^\d{4}-\d\d-\d\dT/.test(savedAt) || Number.isNaN(ms)) return savedAt;
  return dateFormat(locale, zone, {
    month: 'short',
    day: 'numeric',
    year: 'numeric',
    hour: '2-digit',
    minute: '2-digit',
  }).format(ms);
}

// The query trimmed and lower-cased, found in the shown name, the cards summary, every card as
// stored ("Kc") and every hand made.
export function matchesSearch(hand: PracticeHand, query: string, t: Translate): boolean {
  const wanted = query.trim().toLowerCase();
  if (!wanted) return true;
  const { spot } = hand;
  const made = spot.seats.flatMap((seat) => (seat.made === null ? [] : [t(CATEGORY_NAMES[seat.made] ?? '')]));
  const text = [shownName(hand, t), cardsSummary(spot, t), ...spot.seats.flatMap((seat) => seat.cards), ...spot.board, ...made]
    .join(' ')
    .toLowerCase();
  return text.includes(wanted);
}

// "Hand {{number}}" with the count of hands + 1, raised while a hand already has that name.
export function firstName(list: readonly PracticeHand[], t: Translate): string {
  const taken = new Set(list.map((hand) => hand.name.trim()));
  let number = list.length + 1;
  while (taken.has(t('Hand {{number}}', { number }))) number++;
  return t('Hand {{number}}', { number });
}

// A seat leads its spot when its win + tie/2 is the highest there and above 0.
export function leadingSeats(spot: PracticeSpot): Set<number> {
  const shares = spot.seats.map((seat) => seat.win + seat.tie / 2);
  const best = Math.max(0, ...shares);
  return new Set(best > 0 ? spot.seats.filter((_, i) => shares[i] >= best - 1e-12).map((seat) => seat.seat) : []);
}
