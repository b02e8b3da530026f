// What one of the hero's all-in hands was worth, in the hand's own units (cents or chips): with
// a qualifying all-in, the hero's expected net over the runouts (counted exactly up to 20,000
// boards, else 4,000 sampled boards seeded by the hand id, so that every run gives the same
// value); without one, what the hand came to, from the hero's stack before the antes, so the
// antes count as they do in the hand's net. A value that is not finite is the hand's net.
import { allInResult } from '../../equity/allIn';
import type { ParsedHand } from '../../format/parsedHand';
import { heroResult, replaySteps } from '../../format/replaySteps';

export const ALL_IN_SAMPLES = 4000;
export const SEED_MODULUS = 2_147_483_647;

export function seedOf(id: number): number {
  const base = Math.trunc(id) % SEED_MODULUS;
  return base < 0 ? base + SEED_MODULUS : base;
}

export function allInWorth(hand: ParsedHand): number {
  const steps = replaySteps(hand);
  const net = heroResult(hand, steps) ?? 0;
  const result = allInResult(hand, steps, seedOf(hand.id), ALL_IN_SAMPLES);
  const worth = result ? result.net : net;
  return Number.isFinite(worth) ? worth : Number.isFinite(net) ? net : 0;
}
