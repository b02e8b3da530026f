// The equity of a replay step: the runout shares of the players still in, counted in the page
// when at most 20,000 boards can come and asked of the core (`count_pots`) beyond that (or,
// with no core to ask, sampled in the page), kept by holdings, board and pots for the page's
// life; and what the seats and the header show of them.
import type { ParsedHand } from '../format/parsedHand';
import type { ReplayStep } from '../format/replaySteps';
import { allInOutcome, expectedAmounts, type AllInMoment, type PotQuestion, type StepPots } from '../equity/allIn';
import { EXACT_RUNOUTS, possibleBoards, runoutShares } from '../equity/runouts';
import type { SeatEquity } from './table';

export type Shares = number[][];

export type AskPots = (question: PotQuestion) => Promise<Shares>;

export function questionKey(question: PotQuestion): string {
  return JSON.stringify([question.holdings, question.board, question.pots]);
}

// The page's own count: seeded by the hand's id and the board, so that the same step always
// gets the same shares (it samples only when no core is there to ask).
export function equitySeed(handId: number, boardCards: number): number {
  return (handId % 2_147_483_647) + boardCards;
}

// Whether the page works the shares out itself: when few enough boards can come to count
// them all, and always when there is no core to ask (then it samples beyond that).
export function countedInPage(question: PotQuestion, coreThere = true): boolean {
  return !coreThere || possibleBoards(question.holdings.length, question.board.length) <= EXACT_RUNOUTS;
}

export class EquityCache {
  private readonly answers = new Map<string, Shares>();
  private readonly asking = new Map<string, Promise<Shares>>();

  // `ask` is null when no core is there (a plain browser).
  constructor(private readonly ask: AskPots | null) {}

  countsInPage(question: PotQuestion): boolean {
    return countedInPage(question, this.ask !== null);
  }

  known(question: PotQuestion): Shares | undefined {
    return this.answers.get(questionKey(question));
  }

  // The shares at once when known or counted in the page; otherwise the core's answer, asked
  // once for every caller of the same question.
  shares(question: PotQuestion, seed: number): Shares | Promise<Shares> {
    const key = questionKey(question);
    const known = this.answers.get(key);
    if (known) return known;
    const ask = this.ask;
    if (!ask || countedInPage(question)) {
      const counted = runoutShares(question.holdings, question.board, question.pots, seed).shares;
      this.answers.set(key, counted);
      return counted;
    }
    let asked = this.asking.get(key);
    if (!asked) {
      asked = ask(question).then(
        (answer) => {
          this.answers.set(key, answer);
          this.asking.delete(key);
          return answer;
        },
        (error: unknown) => {
          // A refusal is not kept: the next step asks again.
          this.asking.delete(key);
          throw error;
        },
      );
      this.asking.set(key, asked);
    }
    return asked;
  }
}

// Each player's equity at a step: the share of the first pot, and the EV: the expected amount
// before rake less what the player put in, in chips.
export function seatEquities(step: ReplayStep, pots: StepPots, shares: Shares): Record<string, SeatEquity> {
  const expected = expectedAmounts(step, pots, shares);
  const equities: Record<string, SeatEquity> = {};
  pots.players.forEach((seat, i) => {
    equities[seat.player] = { share: shares[0][i], ev: expected[i] - seat.putIn };
  });
  return equities;
}

// The hero's all-in EV as the header shows it: the net after the rake factor in whole big
// blinds, and the equity as a whole percent.
export function heroAllInEv(hand: ParsedHand, steps: readonly ReplayStep[], moment: AllInMoment, shares: Shares) {
  const outcome = allInOutcome(hand, steps, moment, shares);
  return {
    equity: Math.round(outcome.equity * 100),
    netBb: hand.bigBlind > 0 ? Math.round(outcome.net / hand.bigBlind) : 0,
    net: outcome.net,
  };
}
