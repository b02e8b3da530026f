// The worth of a hand's all-in for the hero: the hero's equity in the main pot and expected
// net result over the runouts, from the replay steps of the hand. The pieces serve the
// replayer too: the pot question of any step and the expected amounts of its players.

import type { ParsedHand } from '../format/parsedHand';
import { isBettingEvent, type ReplaySeat, type ReplayStep } from '../format/replaySteps';
import { potStructure } from './pots';
import { DEFAULT_RUNOUT_SAMPLES, runoutShares } from './runouts';

export interface AllInResult {
  equity: number;
  net: number;
  exact: boolean;
  // The step at which both players' cards were known.
  step: number;
}

// What the runouts of a step are asked about: the holdings of the players still in, the
// board and the pots (lists of indexes into the holdings).
export interface PotQuestion {
  holdings: string[][];
  board: string[];
  pots: number[][];
}

// A step's question with the seats of the players it asks about, in the holdings' order.
export interface StepPots {
  question: PotQuestion;
  players: ReplaySeat[];
}

const playersIn = (step: ReplayStep) => step.seats.filter((seat) => seat.dealtIn && !seat.folded);

// The pot structure of a step: none when fewer than two players are in or any of them has
// unknown cards.
export function stepPots(step: ReplayStep): StepPots | null {
  const players = playersIn(step);
  if (players.length < 2 || players.some((seat) => !seat.cards || seat.cards.length !== 2)) return null;
  return {
    question: {
      holdings: players.map((seat) => (seat.cards as string[]).slice()),
      board: step.board.slice(),
      pots: potStructure(players.map((seat) => seat.putIn)),
    },
    players,
  };
}

// The step at which the hand's all-in is decided, or -1: after the last betting step, the first
// step where exactly the hero and one other player are in and both hands are known, provided no
// step before it shows the whole board.
function allInMoment(steps: readonly ReplayStep[], hero: string): number {
  let last = -1;
  for (let i = steps.length - 1; i >= 0; i--) {
    if (isBettingEvent(steps[i].event)) {
      last = i;
      break;
    }
  }
  if (last < 0) return -1;
  for (let i = last + 1; i < steps.length; i++) {
    const step = steps[i];
    if (step.board.length >= 5) return -1;
    const left = playersIn(step);
    if (left.length !== 2 || !left.some((seat) => seat.player === hero)) return -1;
    if (left.every((seat) => seat.cards && seat.cards.length === 2)) return i;
  }
  return -1;
}

// The hand's all-in for the hero: the step and its pots, or none.
export interface AllInMoment extends StepPots {
  step: number;
  hero: number;
}

export function findAllIn(hand: ParsedHand, steps: readonly ReplayStep[]): AllInMoment | null {
  const hero = hand.hero?.player;
  if (!hero || !hand.seats.some((seat) => seat.player === hero)) return null;
  const at = allInMoment(steps, hero);
  if (at < 0) return null;
  const pots = stepPots(steps[at]);
  if (!pots) return null;
  return { ...pots, step: at, hero: pots.players.findIndex((seat) => seat.player === hero) };
}

// The share of the pot that is not rake: 1 when the hand has no pot or no rake.
export function rakeFactor(hand: ParsedHand): number {
  return hand.totalPot <= 0 || hand.rake <= 0 ? 1 : Math.max(0, (hand.totalPot - hand.rake) / hand.totalPot);
}

// What each player in is expected to end with: the pot sliced by the levels put in by the
// players in, what every seat (in or folded) put in filling the slices; a contested slice is
// shared by the runout shares of its pot (after the rake factor), an uncontested one goes back
// to its only player.
export function expectedAmounts(step: ReplayStep, pots: StepPots, shares: readonly (readonly number[])[], factor = 1): number[] {
  const putIn = pots.players.map((seat) => seat.putIn);
  const expected = new Array<number>(putIn.length).fill(0);
  const levels = [...new Set(putIn)].sort((a, b) => a - b);
  let previous = 0;
  levels.forEach((level, n) => {
    const top = n === levels.length - 1;
    let slice = 0;
    for (const seat of step.seats) slice += Math.max(0, (top ? seat.putIn : Math.min(seat.putIn, level)) - previous);
    const members = putIn.map((_, i) => i).filter((i) => putIn[i] >= level);
    if (members.length === 1) {
      expected[members[0]] += slice;
    } else {
      const pot = pots.question.pots.findIndex((p) => p.length === members.length);
      for (const i of members) expected[i] += slice * factor * shares[pot][i];
    }
    previous = level;
  });
  return expected;
}

// The hero's equity in the first pot and expected net (after the rake factor) of an all-in
// whose runout shares are known.
export function allInOutcome(hand: ParsedHand, steps: readonly ReplayStep[], moment: AllInMoment, shares: readonly (readonly number[])[]) {
  const expected = expectedAmounts(steps[moment.step], moment, shares, rakeFactor(hand));
  return { equity: shares[0][moment.hero], net: expected[moment.hero] - moment.players[moment.hero].putIn };
}

export function allInResult(
  hand: ParsedHand,
  steps: readonly ReplayStep[],
  seed = 1,
  samples = DEFAULT_RUNOUT_SAMPLES,
): AllInResult | null {
  const moment = findAllIn(hand, steps);
  if (!moment) return null;
  const { holdings, board, pots } = moment.question;
  const runs = runoutShares(holdings, board, pots, seed + board.length, samples);
  return { ...allInOutcome(hand, steps, moment, runs.shares), exact: runs.exact, step: moment.step };
}
