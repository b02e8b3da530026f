// Speed of the page's equity work: seven-card scores, a heads-up share of 20,000 sampled
// runouts and three-way odds of 40,000 samples. `npm run bench` (figures, not pass/fail).
import { bench, describe } from 'vitest';
import { mulberry32 } from './random';
import { runoutShares } from './runouts';
import { winAndTieChances } from './odds';
import { scoreCodes } from './score';

// 100,000 random seven-card sets, made once.
const SETS = 100_000;
const sevens = new Int32Array(SETS * 7);
{
  const random = mulberry32(7);
  const deck = Array.from({ length: 52 }, (_, i) => i);
  for (let n = 0; n < SETS; n++) {
    for (let j = 0; j < 7; j++) {
      const pick = j + Math.floor(random() * (52 - j));
      [deck[j], deck[pick]] = [deck[pick], deck[j]];
      sevens[n * 7 + j] = deck[j];
    }
  }
}

describe('equity', () => {
  let sink = 0;
  bench(`score ${SETS.toLocaleString('en-US')} seven-card sets`, () => {
    for (let n = 0; n < SETS; n++) sink ^= scoreCodes(sevens.subarray(n * 7, n * 7 + 7), 7);
    // Reads the scores, so that the loop cannot be left out.
    if (sink === -1) throw new Error('unreachable');
  });

  bench('heads-up share of 20,000 preflop runouts', () => {
    runoutShares(
      [
        ['As', 'Kd'],
        ['Qc', 'Qh'],
      ],
      [],
      [[0, 1]],
      1,
      20_000,
    );
  });

  bench('three-way odds of 40,000 preflop samples', () => {
    winAndTieChances(
      [
        ['As', 'Kd'],
        ['Qc', 'Qh'],
        ['7s', '8s'],
      ],
      [],
      1,
      40_000,
    );
  });
});
