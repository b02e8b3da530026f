// The hand score of five to seven cards: the category times 15^5 plus up to five deciding
// ranks as base-15 digits (2 to 14, ace 14; a missing digit is 0). A higher score is a better
// hand; equal scores tie.

import { CATEGORY_NAMES } from '../format/handCategories';
import { codesOf } from './cards';

const B1 = 15;
const B2 = 225;
const B3 = 3375;
const B4 = 50625;
export const CATEGORY_BASE = 759375;

// The high rank of the best run of five ranks in a mask of rank bits (bit r for rank r, the
// ace also counting as rank 1), or 0.
function straightHigh(mask: number): number {
  const m = mask | (((mask >> 14) & 1) << 1);
  const runs = m & (m >> 1) & (m >> 2) & (m >> 3) & (m >> 4);
  return runs === 0 ? 0 : 35 - Math.clz32(runs);
}

// The highest rank of a mask of rank bits (0 for none).
const highest = (mask: number) => (mask === 0 ? 0 : 31 - Math.clz32(mask));

// The `count` highest ranks of a mask as base-15 digits from `base` down.
function topRanks(mask: number, count: number, base: number): number {
  let out = 0;
  for (let m = mask; m !== 0 && count > 0; count--) {
    const rank = 31 - Math.clz32(m);
    out += rank * base;
    base /= B1;
    m &= ~(1 << rank);
  }
  return out;
}

// The score from the ranks held at least once, twice, three and four times, and the ranks of
// the suit held five times or more (0 when none is).
function scoreOfMasks(one: number, two: number, three: number, four: number, flush: number): number {
  if (flush !== 0) {
    const high = straightHigh(flush);
    return high ? 8 * CATEGORY_BASE + high * B4 : 5 * CATEGORY_BASE + topRanks(flush, 5, B4);
  }
  if (four !== 0) {
    const quad = highest(four);
    return 7 * CATEGORY_BASE + quad * B4 + topRanks(one & ~(1 << quad), 1, B3);
  }
  const tripsMask = three & ~four;
  const pairsMask = two & ~three;
  const trips = highest(tripsMask);
  const pair = highest(pairsMask);
  if (trips) {
    const secondTrips = highest(tripsMask & ~(1 << trips));
    if (secondTrips || pair) return 6 * CATEGORY_BASE + trips * B4 + Math.max(secondTrips, pair) * B3;
  }
  const high = straightHigh(one);
  if (high) return 4 * CATEGORY_BASE + high * B4;
  if (trips) return 3 * CATEGORY_BASE + trips * B4 + topRanks(one & ~(1 << trips), 2, B3);
  if (pair) {
    const secondPair = highest(pairsMask & ~(1 << pair));
    if (secondPair) return 2 * CATEGORY_BASE + pair * B4 + secondPair * B3 + topRanks(one & ~(1 << pair) & ~(1 << secondPair), 1, B2);
    return CATEGORY_BASE + pair * B4 + topRanks(one & ~(1 << pair), 3, B3);
  }
  return topRanks(one, 5, B4);
}

// Cards gathered for scoring, shared by the hands that hold them all (a board): the ranks held
// at least once, twice, three and four times, each suit's ranks, and the four suits' counts in
// the bytes of one number.
export type GatheredCards = Int32Array;
const ONE = 0;
const TWO = 1;
const THREE = 2;
const FOUR = 3;
const SUIT_RANKS = 4;
const SUIT_COUNTS = 8;

export function gatheredCards(): GatheredCards {
  return new Int32Array(9);
}

// Makes `into` hold `length` card codes of `cards` from `from` on, and nothing else.
export function gather(into: GatheredCards, cards: ArrayLike<number>, from: number, length: number): void {
  let one = 0;
  let two = 0;
  let three = 0;
  let four = 0;
  let counts = 0;
  into.fill(0, SUIT_RANKS, SUIT_RANKS + 4);
  for (let i = from; i < from + length; i++) {
    const code = cards[i];
    const bit = 1 << ((code >> 2) + 2);
    const suit = code & 3;
    four |= three & bit;
    three |= two & bit;
    two |= one & bit;
    one |= bit;
    into[SUIT_RANKS + suit] |= bit;
    counts += 1 << (suit << 3);
  }
  into[ONE] = one;
  into[TWO] = two;
  into[THREE] = three;
  into[FOUR] = four;
  into[SUIT_COUNTS] = counts;
}

// The suits held five times or more, one bit (the 3rd of the suit's byte) each.
const FLUSH_BITS = (counts: number) => (counts + 0x03030303) & 0x08080808;

// The score of the gathered cards with two more cards (`a` and `b`), the gathered ones
// unchanged.
export function scoreWithTwo(cards: GatheredCards, a: number, b: number): number {
  let one = cards[ONE];
  let two = cards[TWO];
  let three = cards[THREE];
  let four = cards[FOUR];
  const bitA = 1 << ((a >> 2) + 2);
  four |= three & bitA;
  three |= two & bitA;
  two |= one & bitA;
  one |= bitA;
  const bitB = 1 << ((b >> 2) + 2);
  four |= three & bitB;
  three |= two & bitB;
  two |= one & bitB;
  one |= bitB;
  const flushBits = FLUSH_BITS(cards[SUIT_COUNTS] + (1 << ((a & 3) << 3)) + (1 << ((b & 3) << 3)));
  let flush = 0;
  if (flushBits !== 0) {
    const suit = (31 - Math.clz32(flushBits)) >> 3;
    flush = cards[SUIT_RANKS + suit] | ((a & 3) === suit ? bitA : 0) | ((b & 3) === suit ? bitB : 0);
  }
  return scoreOfMasks(one, two, three, four, flush);
}

// The score of the gathered cards alone.
export function scoreGathered(cards: GatheredCards): number {
  const flushBits = FLUSH_BITS(cards[SUIT_COUNTS]);
  const flush = flushBits === 0 ? 0 : cards[SUIT_RANKS + ((31 - Math.clz32(flushBits)) >> 3)];
  return scoreOfMasks(cards[ONE], cards[TWO], cards[THREE], cards[FOUR], flush);
}

// Working space of the scorer, reused by every call (the scorer runs millions of times).
const working = gatheredCards();

// The score of `length` card codes of `cards` (see cards.ts).
export function scoreCodes(cards: ArrayLike<number>, length: number = cards.length): number {
  gather(working, cards, 0, length);
  return scoreGathered(working);
}

// The score of five to seven cards ("As", "Td").
export function score(cards: readonly string[]): number {
  if (cards.length < 5 || cards.length > 7) throw new Error(`A hand score needs five to seven cards, not ${cards.length}`);
  return scoreCodes(codesOf(cards));
}

// The category index of a score (0 high card to 8 straight flush).
export function categoryOfScore(value: number): number {
  return Math.min(8, Math.floor(value / CATEGORY_BASE));
}

// The category of five to seven cards, with its name (an English sentence key).
export function category(cards: readonly string[]): { index: number; name: string } {
  const index = categoryOfScore(score(cards));
  return { index, name: CATEGORY_NAMES[index] };
}
