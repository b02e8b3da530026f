// Runout shares: for every pot, the share of it each player wins on average over every board
// that can still come (counted exactly when there are few enough) or over sampled boards.

import { codesOf, combinations, restOfDeck } from './cards';
import { forEachDeal } from './random';
import { scoreCodes } from './score';

// Boards counted exactly by the all-in EV; beyond this they are sampled.
export const EXACT_RUNOUTS = 20_000;
export const DEFAULT_RUNOUT_SAMPLES = 20_000;

export interface RunoutShares {
  // shares[pot][player]: zero for a player outside the pot.
  shares: number[][];
  exact: boolean;
  runouts: number;
}

// The number of boards that can complete `boardCards` once `holdings` hands are dealt.
export function possibleBoards(holdings: number, boardCards: number): number {
  return combinations(52 - boardCards - 2 * holdings, 5 - boardCards);
}

// Whether an all-in's runouts are few enough to be counted exactly.
export function isExact(holdings: number, boardCards: number): boolean {
  return possibleBoards(holdings, boardCards) <= EXACT_RUNOUTS;
}

export function runoutShares(
  holdings: readonly (readonly string[])[],
  board: readonly string[],
  pots: readonly (readonly number[])[],
  seed = 1,
  samples = DEFAULT_RUNOUT_SAMPLES,
): RunoutShares {
  const hands = holdings.map(codesOf);
  const known = codesOf(board);
  const rest = restOfDeck([...known, ...hands.flat()]);
  const toCome = 5 - known.length;
  const players = hands.length;
  const shares = pots.map(() => new Array<number>(players).fill(0));
  // Each player's seven cards: the hole cards, then the board.
  const sevens = hands.map((hand) => [...hand, ...known, ...new Array<number>(toCome).fill(0)]);
  const scores = new Array<number>(players).fill(0);
  const runout = new Array<number>(toCome).fill(0);

  const count = () => {
    for (let p = 0; p < players; p++) {
      const seven = sevens[p];
      for (let i = 0; i < toCome; i++) seven[2 + known.length + i] = runout[i];
      scores[p] = scoreCodes(seven, seven.length);
    }
    for (let pot = 0; pot < pots.length; pot++) {
      const members = pots[pot];
      let best = -1;
      let winners = 0;
      for (const p of members) {
        if (scores[p] > best) {
          best = scores[p];
          winners = 1;
        } else if (scores[p] === best) winners++;
      }
      for (const p of members) if (scores[p] === best) shares[pot][p] += 1 / winners;
    }
  };

  const exact = combinations(rest.length, toCome) <= EXACT_RUNOUTS;
  const runouts = forEachDeal(rest, toCome, runout, { exact, seed, samples, fresh: true }, count);
  if (runouts > 0) for (const row of shares) for (let p = 0; p < players; p++) row[p] /= runouts;
  return { shares, exact, runouts };
}
