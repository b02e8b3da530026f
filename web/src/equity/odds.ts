// The odds calculator's numbers: win and tie chances of known or unknown holdings, the outs on
// a flop or turn, and the chance of hitting them.

import { percent } from '../format/numbers';
import { cardOfCode, codesOf, combinations, restOfDeck } from './cards';
import { forEachDeal } from './random';
import { gather, gatheredCards, scoreCodes, scoreWithTwo } from './score';

// Boards counted exactly by the odds calculator; beyond this (or with an unknown holding)
// deals are sampled.
export const EXACT_DEALS = 60_000;
export const DEFAULT_ODDS_SAMPLES = 40_000;

export interface Chances {
  players: { win: number; tie: number }[];
  exact: boolean;
  deals: number;
}

// `holdings`: two cards each, or null for a hand nobody knows.
export function winAndTieChances(
  holdings: readonly (readonly string[] | null)[],
  board: readonly string[],
  seed = 1,
  samples = DEFAULT_ODDS_SAMPLES,
): Chances {
  const known = codesOf(board);
  const hands = holdings.map((h) => (h ? codesOf(h) : null));
  const rest = restOfDeck([...known, ...hands.flatMap((h) => h ?? [])]);
  const toCome = 5 - known.length;
  const unknown = hands.filter((h) => !h).length;
  const players = hands.length;
  const wins = new Array<number>(players).fill(0);
  const ties = new Array<number>(players).fill(0);
  // The board as known and dealt: known cards first, the dealt ones after.
  const boardCodes = [...known, ...new Array<number>(toCome).fill(0)];
  const gathered = gatheredCards();
  const scores = new Array<number>(players).fill(0);
  const deal = new Array<number>(toCome + 2 * unknown).fill(0);

  // The board is gathered once a deal; each player's score adds the two hole cards to it.
  const count = () => {
    for (let i = 0; i < toCome; i++) boardCodes[known.length + i] = deal[i];
    gather(gathered, boardCodes, 0, 5);
    let next = toCome;
    let best = -1;
    let winners = 0;
    for (let p = 0; p < players; p++) {
      const hand = hands[p];
      let value;
      if (hand) value = scoreWithTwo(gathered, hand[0], hand[1]);
      else {
        value = scoreWithTwo(gathered, deal[next], deal[next + 1]);
        next += 2;
      }
      scores[p] = value;
      if (value > best) {
        best = value;
        winners = 1;
      } else if (value === best) winners++;
    }
    for (let p = 0; p < players; p++) {
      if (scores[p] !== best) continue;
      if (winners === 1) wins[p]++;
      else ties[p]++;
    }
  };

  const exact = unknown === 0 && combinations(rest.length, toCome) <= EXACT_DEALS;
  const deals = forEachDeal(rest, deal.length, deal, { exact, seed, samples, fresh: false }, count);
  return {
    players: wins.map((w, p) => ({ win: deals ? w / deals : 0, tie: deals ? ties[p] / deals : 0 })),
    exact,
    deals,
  };
}

export interface Outs {
  wins: string[];
  ties: string[];
  unseen: number;
  ahead: boolean;
}

// For every known holding with a board of three or four cards: the unseen cards that make it
// the only winner, those that make it tie for the best, and whether it is ahead now (it holds
// the best score, alone or shared, on the current board).
export function outs(holdings: readonly (readonly string[])[], board: readonly string[]): Outs[] {
  if (board.length !== 3 && board.length !== 4) throw new Error(`Outs need a board of three or four cards, not ${board.length}`);
  const known = codesOf(board);
  const hands = holdings.map(codesOf);
  const rest = restOfDeck([...known, ...hands.flat()]);
  const now = hands.map((hand) => scoreCodes([...hand, ...known]));
  const bestNow = Math.max(...now);
  const result: Outs[] = hands.map((_, p) => ({ wins: [], ties: [], unseen: rest.length, ahead: now[p] === bestNow }));
  for (const card of rest) {
    const next = hands.map((hand) => scoreCodes([...hand, ...known, card]));
    const best = Math.max(...next);
    const sharing = next.filter((value) => value === best).length;
    next.forEach((value, p) => {
      if (result[p].ahead || value !== best) return;
      (sharing === 1 ? result[p].wins : result[p].ties).push(cardOfCode(card));
    });
  }
  return result;
}

// The chance of at least one of `outCount` outs among `unseen` cards with 1 or 2 cards to come.
export function hitChance(outCount: number, unseen: number, toCome: 1 | 2): number {
  if (outCount <= 0 || unseen <= 0) return 0;
  if (toCome === 1) return outCount / unseen;
  return 1 - ((unseen - outCount) / unseen) * ((unseen - 1 - outCount) / (unseen - 1));
}

// A probability as a percentage with one decimal; "<0.1%" for a chance above zero but below
// 0.0005.
export function chanceText(probability: number, locale: string): string {
  if (probability > 0 && probability < 0.0005) return `<${percent(0.1, locale, 1)}`;
  return percent(probability * 100, locale, 1);
}
