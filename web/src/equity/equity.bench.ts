// Speed of the page's equity work: seven-card scores, a heads-up share of 20,000 sampled
// runouts and three-way odds of 40,000 samples. `npm run bench` (figures, not pass/fail).
import { bench, describe } from 'vitest';
import { randomSevenCardSets } from './random';
import { runoutShares } from './runouts';
import { winAndTieChances } from './odds';
import { scoreCodes } from './score';

// 100,000 random seven-card sets, made once.
const SETS = 100_000;
const sevens = randomSevenCardSets(SETS, 7);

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
