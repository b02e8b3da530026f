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

// Working space of the scorer, reused by every call (the scorer runs millions of times).
const rankCounts = new Uint8Array(15);
const suitMasks = new Int32Array(4);
const suitCounts = new Uint8Array(4);

// The high rank of the best run of five ranks in a mask of rank bits (bit r for rank r, the
// ace also counting as rank 1), or 0.
function straightHigh(mask: number): number {
  const m = mask | (((mask >> 14) & 1) << 1);
  const runs = m & (m >> 1) & (m >> 2) & (m >> 3) & (m >> 4);
  return runs === 0 ? 0 : 35 - Math.clz32(runs);
}

// The `count` highest ranks of a mask as base-15 digits from `base` down.
function topRanks(mask: number, count: number, base: number): number {
  let out = 0;
  for (let rank = 14; rank >= 2 && count > 0; rank--) {
    if (mask & (1 << rank)) {
      out += rank * base;
      base /= B1;
      count--;
    }
  }
  return out;
}

// The score of `length` card codes of `cards` (see cards.ts).
export function scoreCodes(cards: ArrayLike<number>, length: number = cards.length): number {
  rankCounts.fill(0);
  suitMasks.fill(0);
  suitCounts.fill(0);
  let ranks = 0;
  for (let i = 0; i < length; i++) {
    const code = cards[i];
    const rank = (code >> 2) + 2;
    const suit = code & 3;
    rankCounts[rank]++;
    ranks |= 1 << rank;
    suitMasks[suit] |= 1 << rank;
    suitCounts[suit]++;
  }
  for (let suit = 0; suit < 4; suit++) {
    if (suitCounts[suit] < 5) continue;
    const high = straightHigh(suitMasks[suit]);
    return high ? 8 * CATEGORY_BASE + high * B4 : 5 * CATEGORY_BASE + topRanks(suitMasks[suit], 5, B4);
  }
  let quad = 0;
  let trips = 0;
  let secondTrips = 0;
  let pair = 0;
  let secondPair = 0;
  for (let rank = 14; rank >= 2; rank--) {
    const n = rankCounts[rank];
    if (n === 4) quad = rank;
    else if (n === 3) {
      if (!trips) trips = rank;
      else if (!secondTrips) secondTrips = rank;
    } else if (n === 2) {
      if (!pair) pair = rank;
      else if (!secondPair) secondPair = rank;
    }
  }
  if (quad) return 7 * CATEGORY_BASE + quad * B4 + topRanks(ranks & ~(1 << quad), 1, B3);
  if (trips && (secondTrips || pair)) return 6 * CATEGORY_BASE + trips * B4 + Math.max(secondTrips, pair) * B3;
  const high = straightHigh(ranks);
  if (high) return 4 * CATEGORY_BASE + high * B4;
  if (trips) return 3 * CATEGORY_BASE + trips * B4 + topRanks(ranks & ~(1 << trips), 2, B3);
  if (secondPair) return 2 * CATEGORY_BASE + pair * B4 + secondPair * B3 + topRanks(ranks & ~(1 << pair) & ~(1 << secondPair), 1, B2);
  if (pair) return CATEGORY_BASE + pair * B4 + topRanks(ranks & ~(1 << pair), 3, B3);
  return topRanks(ranks, 5, B4);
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
