import { describe, expect, it } from 'vitest';
import { cardCode } from './cards';
import { mulberry32 } from './random';
import { category, CATEGORY_BASE, gather, gatheredCards, score, scoreCodes, scoreGathered, scoreWithTwo } from './score';

// A plain evaluator of exactly five cards, by sorting the ranks by count: the reference the
// scorer is checked against (written without allocations so that a million hands stay quick).
const ranksOf = new Int32Array(5);
const countOf = new Int32Array(15);
const order = new Int32Array(5);
function naiveFive(cards: ArrayLike<number>): number {
  countOf.fill(0);
  let flush = true;
  for (let i = 0; i < 5; i++) {
    ranksOf[i] = (cards[i] >> 2) + 2;
    countOf[ranksOf[i]]++;
    if ((cards[i] & 3) !== (cards[0] & 3)) flush = false;
  }
  // Ranks ordered by how often they occur, then by rank, each card once.
  for (let i = 0; i < 5; i++) order[i] = ranksOf[i];
  for (let i = 1; i < 5; i++) {
    for (let j = i; j > 0; j--) {
      const a = order[j - 1];
      const b = order[j];
      if (countOf[b] > countOf[a] || (countOf[b] === countOf[a] && b > a)) {
        order[j - 1] = b;
        order[j] = a;
      } else break;
    }
  }
  // The count pattern (2111 for one pair) and the distinct ranks as base-15 digits.
  let shape = 0;
  let ranks = 0;
  let base = CATEGORY_BASE / 15;
  for (let i = 0; i < 5; i += countOf[order[i]]) {
    shape = shape * 10 + countOf[order[i]];
    ranks += order[i] * base;
    base /= 15;
  }
  let high = 0;
  if (shape === 11111 && order[0] - order[4] === 4) high = order[0];
  if (shape === 11111 && order[0] === 14 && order[1] === 5) high = 5;
  const straight = high * (CATEGORY_BASE / 15);
  if (high && flush) return 8 * CATEGORY_BASE + straight;
  if (shape === 41) return 7 * CATEGORY_BASE + ranks;
  if (shape === 32) return 6 * CATEGORY_BASE + ranks;
  if (flush) return 5 * CATEGORY_BASE + ranks;
  if (high) return 4 * CATEGORY_BASE + straight;
  if (shape === 311) return 3 * CATEGORY_BASE + ranks;
  if (shape === 221) return 2 * CATEGORY_BASE + ranks;
  if (shape === 2111) return CATEGORY_BASE + ranks;
  return ranks;
}

const five = new Int32Array(5);
function naiveBestOfSeven(cards: ArrayLike<number>): number {
  let best = -1;
  for (let a = 0; a < 7; a++)
    for (let b = a + 1; b < 7; b++) {
      let n = 0;
      for (let i = 0; i < 7; i++) if (i !== a && i !== b) five[n++] = cards[i];
      best = Math.max(best, naiveFive(five));
    }
  return best;
}

const cat = (cards: string) => category(cards.split(' ')).name;

describe('the hand score', () => {
  it('equals the best five of seven of a plain evaluator on 1,000,000 random hands', () => {
    const random = mulberry32(20260920);
    const deck = Array.from({ length: 52 }, (_, i) => i);
    const seven = new Array<number>(7);
    let mismatches = 0;
    let first = '';
    for (let n = 0; n < 1_000_000; n++) {
      for (let j = 0; j < 7; j++) {
        const pick = j + Math.floor(random() * (52 - j));
        [deck[j], deck[pick]] = [deck[pick], deck[j]];
        seven[j] = deck[j];
      }
      const fast = scoreCodes(seven, 7);
      if (fast !== naiveBestOfSeven(seven)) {
        mismatches++;
        first ||= seven.join(',');
      }
    }
    expect(mismatches, first).toBe(0);
  }, 60_000);

  it('scores a gathered board with two hole cards, and five or six cards alone, as the cards together', () => {
    const random = mulberry32(20261217);
    const deck = Array.from({ length: 52 }, (_, i) => i);
    const board = gatheredCards();
    let mismatches = 0;
    let first = '';
    for (let n = 0; n < 200_000; n++) {
      for (let j = 0; j < 7; j++) {
        const pick = j + Math.floor(random() * (52 - j));
        [deck[j], deck[pick]] = [deck[pick], deck[j]];
      }
      const length = 5 + (n % 3);
      gather(board, deck, 2, 5);
      const together = scoreCodes(deck, 7);
      const shared = scoreWithTwo(board, deck[0], deck[1]);
      gather(board, deck, 0, length);
      const alone = scoreGathered(board);
      if (shared !== together || alone !== scoreCodes(deck, length)) {
        mismatches++;
        first ||= deck.slice(0, 7).join(',');
      }
    }
    expect(mismatches, first).toBe(0);
  });

  it.each([
    ['As Ks Qs Js Ts 2d 3c', 'Straight flush'],
    ['5h 4h 3h 2h Ah Kd Kc', 'Straight flush'],
    ['9c 9d 9h 9s 2c 2d 2h', 'Four of a kind'],
    ['Qc Qd Qh 7s 7c 7d 2h', 'Full house'],
    ['Qc Qd Qh 7s 7c 3d 3h', 'Full house'],
    ['Ad 9d 7d 4d 2d Ks Kc', 'Flush'],
    ['Ad 2c 3h 4s 5d Kc Kd', 'Straight'],
    ['8c 8d 8h As 2c 4d 6h', 'Three of a kind'],
    ['8c 8d 4h 4s 2c 2d Ah', 'Two pair'],
    ['8c 8d Kh 4s 2c 3d 9h', 'Pair'],
    ['Ac Jd 9h 7s 5c 3d 2h', 'High card'],
    ['Ac Kd Qh Js 9c', 'High card'],
  ])('names %s a %s', (cards, name) => {
    expect(cat(cards)).toBe(name);
  });

  it.each([
    ['the wheel loses to a six-high straight', '2c 3d 4s 5h 6d', 'As 2d 3c 4h 5s'],
    ['a full house by the higher trips of two', 'Kc Kd Kh 2s 2c 2d 3h', 'Qc Qd Qh As Ac 2d 3h'],
    ['a third pair counts as a kicker of two pair', '8c 8d 4h 4s 3c 3d Ah', '8c 8d 4h 4s 3c 3d Kh'],
    ['a third pair beats a lower other card', '8c 8d 4h 4s 7c 7d 2h', '8c 8d 4h 4s 6c 2d 3h'],
    ['quads by the highest other rank', '9c 9d 9h 9s Kc 2d 2h', '9c 9d 9h 9s Qc Qd Qh'],
    ['a flush by its five highest cards', 'Ad Kd 9d 7d 4d 2d 3c', 'Ad Kd 9d 7d 3d 2d 4c'],
    ['a straight flush over four of a kind', '5h 6h 7h 8h 9h', 'Ac Ad Ah As Kc'],
  ])('%s', (_, better, worse) => {
    expect(score(better.split(' '))).toBeGreaterThan(score(worse.split(' ')));
  });

  it('ties hands that differ only in suits or in cards below the best five', () => {
    expect(score('Ac Kd Qh Js 9c 3d 2h'.split(' '))).toBe(score('Ad Kh Qs Jc 9d 4c 2s'.split(' ')));
    expect(score('As 2d 3c 4h 5s'.split(' '))).toBe(score('Ah 2c 3d 4s 5c'.split(' ')));
  });

  it('refuses fewer than five cards or something that is not a card', () => {
    expect(() => score(['As', 'Kd'])).toThrow();
    expect(() => cardCode('1s')).toThrow();
  });
});

describe('the random generator', () => {
  it('is the public mulberry32 sequence, the same for the same seed', () => {
    const a = mulberry32(1);
    const first = [a(), a(), a()];
    expect(first[0]).toBeCloseTo(0.6270739405881613, 15);
    expect(first[1]).toBeCloseTo(0.002735721180215478, 15);
    const b = mulberry32(1);
    expect([b(), b(), b()]).toEqual(first);
    expect(mulberry32(2)()).not.toBe(first[0]);
  });
});
