// The worth of a hand's all-in for the hero: the hero's equity in the main pot and expected
// net result over the runouts, from the replay steps of the hand.

import type { ParsedHand } from '../format/parsedHand';
import { isBettingEvent, type ReplayStep } from '../format/replaySteps';
import { potStructure } from './pots';
import { DEFAULT_RUNOUT_SAMPLES, runoutShares } from './runouts';

export interface AllInResult {
  equity: number;
  net: number;
  exact: boolean;
  // The step at which both players' cards were known.
  step: number;
}

const playersIn = (step: ReplayStep) => step.seats.filter((seat) => seat.dealtIn && !seat.folded);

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

// The share of the pot contested at or above `level` on every level of put-in amounts, paid
// out by the runout shares; what every seat, in or folded, put in makes the slices.
export function allInResult(
  hand: ParsedHand,
  steps: readonly ReplayStep[],
  seed = 1,
  samples = DEFAULT_RUNOUT_SAMPLES,
): AllInResult | null {
  const hero = hand.hero?.player;
  if (!hero || !hand.seats.some((seat) => seat.player === hero)) return null;
  const at = allInMoment(steps, hero);
  if (at < 0) return null;
  const step = steps[at];
  const left = playersIn(step);
  if (left.length < 2 || left.some((seat) => !seat.cards)) return null;
  const putIn = left.map((seat) => seat.putIn);
  const pots = potStructure(putIn);
  const runs = runoutShares(
    left.map((seat) => seat.cards as string[]),
    step.board,
    pots,
    seed + step.board.length,
    samples,
  );
  const rakeFactor = hand.totalPot <= 0 || hand.rake <= 0 ? 1 : Math.max(0, (hand.totalPot - hand.rake) / hand.totalPot);
  const expected = new Array<number>(left.length).fill(0);
  const levels = [...new Set(putIn)].sort((a, b) => a - b);
  let previous = 0;
  levels.forEach((level, n) => {
    const top = n === levels.length - 1;
    let slice = 0;
    for (const seat of step.seats) slice += Math.max(0, (top ? seat.putIn : Math.min(seat.putIn, level)) - previous);
    const members = left.map((_, i) => i).filter((i) => putIn[i] >= level);
    if (members.length === 1) {
      expected[members[0]] += slice;
    } else {
      const pot = pots.findIndex((p) => p.length === members.length);
      for (const i of members) expected[i] += slice * rakeFactor * runs.shares[pot][i];
    }
    previous = level;
  });
  const me = left.findIndex((seat) => seat.player === hero);
  return { equity: runs.shares[0][me], net: expected[me] - putIn[me], exact: runs.exact, step: at };
}
