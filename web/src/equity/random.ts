// The public mulberry32 generator: the same 32-bit seed always gives the same sequence, so a
// sampled all-in gets the same result every time it is worked out.

import { forEachCombination } from './cards';

export function mulberry32(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Moves `count` cards chosen uniformly at random to the front of `cards` (a partial
// Fisher–Yates shuffle), in place.
export function shuffleFront(cards: number[], count: number, random: () => number): void {
  const n = cards.length;
  for (let j = 0; j < count; j++) {
    const pick = j + Math.floor(random() * (n - j));
    const held = cards[j];
    cards[j] = cards[pick];
    cards[pick] = held;
  }
}

// Fills `into` with `count` cards of `rest` and calls `visit`: for every combination when
// `exact`, else `samples` times at random from `seed`, each sample shuffling a fresh copy of
// `rest` (`fresh`) or shuffling the same cards further. Answers the number of deals.
export function forEachDeal(
  rest: readonly number[],
  count: number,
  into: number[],
  draw: { exact: boolean; seed: number; samples: number; fresh: boolean },
  visit: () => void,
): number {
  let deals = 0;
  if (draw.exact) {
    forEachCombination(rest, count, into, 0, () => {
      visit();
      deals++;
    });
    return deals;
  }
  const random = mulberry32(draw.seed);
  const deck = rest.slice();
  for (let s = 0; s < draw.samples; s++) {
    if (draw.fresh) for (let i = 0; i < rest.length; i++) deck[i] = rest[i];
    shuffleFront(deck, count, random);
    for (let i = 0; i < count; i++) into[i] = deck[i];
    visit();
    deals++;
  }
  return deals;
}

// `count` random seven-card sets of card codes, one after the other, each drawn by a partial
// shuffle of the deck (the benchmarks of the score).
export function randomSevenCardSets(count: number, seed: number): Int32Array {
  const sevens = new Int32Array(count * 7);
  const random = mulberry32(seed);
  const deck = Array.from({ length: 52 }, (_, i) => i);
  for (let n = 0; n < count; n++) {
    for (let j = 0; j < 7; j++) {
      const pick = j + Math.floor(random() * (52 - j));
      [deck[j], deck[pick]] = [deck[pick], deck[j]];
      sevens[n * 7 + j] = deck[j];
    }
  }
  return sevens;
}
