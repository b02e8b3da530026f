import { describe, expect, it } from 'vitest';
import { findAllIn, stepPots } from '../equity/allIn';
import { hand, preflopAllIn } from '../equity/fixtures';
import { replaySteps } from '../format/replaySteps';
import { EquityCache, equitySeed, heroAllInEv, seatEquities, type Shares } from './stepEquity';

// Hero and Villain all in on a flop of 2c 7h 9s: 990 turn and river pairs.
const flopAllIn = hand({
  stacks: { Hero: 1000, Villain: 1000 },
  hero: { player: 'Hero', cards: ['As', 'Ad'] },
  moves: [
    ['Hero', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
    ['Villain', 'preflop', { kind: 'postBigBlind', amount: 10 }],
    ['Hero', 'preflop', { kind: 'call', amount: 5 }],
    ['Villain', 'preflop', { kind: 'check' }],
    ['Villain', 'flop', { kind: 'bet', amount: 990 }, true],
    ['Hero', 'flop', { kind: 'call', amount: 990 }, true],
  ],
  board: ['2c', '7h', '9s', 'Jd', '3h'],
  shown: [
    { player: 'Villain', cards: ['9c', '9d'] },
    { player: 'Hero', cards: ['As', 'Ad'] },
  ],
  collected: [{ player: 'Villain', amount: 2000 }],
  totalPot: 2000,
});

function recordingAsk(answer: Shares | Error) {
  const asked: unknown[] = [];
  const ask = (question: unknown) => {
    asked.push(question);
    return answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer);
  };
  return { asked, ask };
}

describe('the equity of a step', () => {
  it('a flop with two known hands is counted in the page', () => {
    const steps = replaySteps(flopAllIn);
    const moment = findAllIn(flopAllIn, steps)!;
    const { asked, ask } = recordingAsk([[0.5, 0.5]]);
    const cache = new EquityCache(ask);
    const shares = cache.shares(moment.question, 1) as Shares;
    expect(Array.isArray(shares)).toBe(true);
    expect(asked).toEqual([]);
    // Aces against a set of nines: of the 990 turn and river pairs the aces win with both
    // aces left, or one with any card but the last nine (2 x 42).
    expect(shares[0][moment.hero]).toBeCloseTo(85 / 990, 12);
    expect(shares[0][1 - moment.hero]).toBeCloseTo(905 / 990, 12);
    expect(cache.known(moment.question)).toBe(shares);
  });

  it('preflop with two known hands is asked of the core once, and kept', async () => {
    const parsed = preflopAllIn();
    const moment = findAllIn(parsed, replaySteps(parsed))!;
    const { asked, ask } = recordingAsk([[0.81, 0.19]]);
    const cache = new EquityCache(ask);
    const first = cache.shares(moment.question, 1);
    const second = cache.shares(moment.question, 1);
    expect(first).toBeInstanceOf(Promise);
    expect(await first).toEqual([[0.81, 0.19]]);
    expect(await second).toEqual([[0.81, 0.19]]);
    expect(cache.shares(moment.question, 1)).toEqual([[0.81, 0.19]]);
    expect(asked).toEqual([
      {
        holdings: [
          ['As', 'Ad'],
          ['Kc', 'Kd'],
        ],
        board: [],
        pots: [[0, 1]],
      },
    ]);
  });

  it('with no core to ask, preflop is sampled in the page from the seed, the same each time', () => {
    const parsed = preflopAllIn();
    const moment = findAllIn(parsed, replaySteps(parsed))!;
    const cache = new EquityCache(null);
    expect(cache.countsInPage(moment.question)).toBe(true);
    const seed = equitySeed(parsed.id, 0);
    const shares = cache.shares(moment.question, seed) as Shares;
    expect(Array.isArray(shares)).toBe(true);
    // Aces against kings win about 82 % of the 1,712,304 boards; 20,000 samples come within 2 %.
    expect(shares[0][0]).toBeGreaterThan(0.8);
    expect(shares[0][0]).toBeLessThan(0.84);
    expect(shares[0][0] + shares[0][1]).toBeCloseTo(1, 12);
    expect(new EquityCache(null).shares(moment.question, seed)).toEqual(shares);
    expect(new EquityCache(recordingAsk([[1, 0]]).ask).countsInPage(moment.question)).toBe(false);
  });

  it('a refusal is not kept: the next step asks again', async () => {
    const parsed = preflopAllIn();
    const moment = findAllIn(parsed, replaySteps(parsed))!;
    const refused = recordingAsk(new Error('No equity while Winamax, Party Poker or GGPoker is open'));
    const cache = new EquityCache(refused.ask);
    await expect(cache.shares(moment.question, 1)).rejects.toThrow('No equity');
    await expect(cache.shares(moment.question, 1)).rejects.toThrow('No equity');
    expect(refused.asked).toHaveLength(2);
  });

  it('no question while a player in has unknown cards or only one is left', () => {
    const steps = replaySteps({ ...flopAllIn, shown: [] });
    expect(steps.every((step) => stepPots(step) === null)).toBe(true);
  });

  it('seats show their share of the first pot and the EV before rake', () => {
    const parsed = preflopAllIn();
    const steps = replaySteps(parsed);
    const moment = findAllIn(parsed, steps)!;
    // Pot 2,005 (Extra's small blind dead): 0.8 x 2,005 - 1,000 = 604 chips.
    expect(seatEquities(steps[moment.step], moment, [[0.8, 0.2]])).toEqual({
      Hero: { share: 0.8, ev: expect.closeTo(604, 9) },
      Villain: { share: 0.2, ev: expect.closeTo(-599, 9) },
    });
  });

  it("the hero's all-in EV takes the rake off", () => {
    const parsed = preflopAllIn();
    const steps = replaySteps(parsed);
    const moment = findAllIn(parsed, steps)!;
    // 2,005 x (1,955 / 2,005) x 0.8 - 1,000 = 564 chips.
    expect(heroAllInEv(parsed, steps, moment, [[0.8, 0.2]])).toEqual({ equity: 80, netBb: 56, net: 1955 * 0.8 - 1000 });
  });
});
