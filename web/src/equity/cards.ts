// Cards as small numbers for the evaluator: rank value 2 to 14 (ace 14) times four plus the
// suit (s 0, h 1, d 2, c 3), less eight, so that the 52 cards are 0 to 51.

export const SUITS = 'shdc';
const RANKS = '23456789TJQKA';

export function cardCode(card: string): number {
  const rank = RANKS.indexOf(card[0] ?? '');
  const suit = SUITS.indexOf(card[1] ?? '');
  if (card.length !== 2 || rank < 0 || suit < 0) throw new Error(`Not a card: ${card}`);
  return rank * 4 + suit;
}

export function cardOfCode(code: number): string {
  return RANKS[code >> 2] + SUITS[code & 3];
}

export function codesOf(cards: readonly string[]): number[] {
  return cards.map(cardCode);
}

// The cards of the deck that are not in `used`, in deck order.
export function restOfDeck(used: readonly number[]): number[] {
  const taken = new Uint8Array(52);
  for (const code of used) taken[code] = 1;
  const rest: number[] = [];
  for (let code = 0; code < 52; code++) if (!taken[code]) rest.push(code);
  return rest;
}

// The number of ways to choose k of n.
export function combinations(n: number, k: number): number {
  if (k < 0 || k > n) return 0;
  let out = 1;
  for (let i = 1; i <= k; i++) out = (out * (n - k + i)) / i;
  return Math.round(out);
}

// Calls `visit` once for every choice of k cards of `rest`, written into `into` from `at` on.
export function forEachCombination(rest: readonly number[], k: number, into: number[], at: number, visit: () => void): void {
  const walk = (from: number, depth: number) => {
    if (depth === k) {
      visit();
      return;
    }
    for (let i = from; i <= rest.length - (k - depth); i++) {
      into[at + depth] = rest[i];
      walk(i + 1, depth + 1);
    }
  };
  walk(0, 0);
}
