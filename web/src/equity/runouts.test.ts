import { describe, expect, it } from 'vitest';
import { replaySteps } from '../format/replaySteps';
import { allInResult } from './allIn';
import { hand, preflopAllIn } from './fixtures';
import { chanceText, hitChance, outs, winAndTieChances } from './odds';
import { potStructure } from './pots';
import { isExact, possibleBoards, runoutShares } from './runouts';
import { score } from './score';

const DECK = [...'23456789TJQKA'].flatMap((r) => [...'shdc'].map((s) => r + s));
const split = (text: string) => (text ? text.split(' ') : []);

// Every completion of the board counted by hand: each player's wins, a tie split evenly.
function bruteForce(holdings: string[][], board: string[]): { shares: number[]; boards: number } {
  const used = new Set([...board, ...holdings.flat()]);
  const rest = DECK.filter((c) => !used.has(c));
  const shares = holdings.map(() => 0);
  let boards = 0;
  const visit = (full: string[]) => {
    boards++;
    const scores = holdings.map((h) => score([...h, ...full]));
    const best = Math.max(...scores);
    const winners = scores.filter((s) => s === best).length;
    scores.forEach((s, p) => {
      if (s === best) shares[p] += 1 / winners;
    });
  };
  if (board.length === 5) visit(board);
  else if (board.length === 4) for (const river of rest) visit([...board, river]);
  else if (board.length === 3)
    for (let i = 0; i < rest.length; i++) for (let j = i + 1; j < rest.length; j++) visit([...board, rest[i], rest[j]]);
  return { shares: shares.map((s) => s / boards), boards };
}

describe('runout shares', () => {
  it.each([
    ['a turn all-in: 44 rivers', [split('As Kh'), split('Qd Qc')], split('Ah 7h 2c Qs'), 44],
    ['a flop all-in: 990 completions', [split('Ah Kh'), split('Qs Qc')], split('2h 7h 9c'), 990],
    ['a flop all-in of three', [split('Ah Kh'), split('Qs Qc'), split('Td 9d')], split('2h 7h 9c'), 903],
    ['a whole board', [split('Ah Kh'), split('Ad Kd')], split('2h 7s 9c Jd 3c'), 1],
  ])('%s are counted exactly, as brute force counts them', (_, holdings, board, count) => {
    const expected = bruteForce(holdings, board);
    const everybody = holdings.map((_, i) => i);
    const result = runoutShares(holdings, board, [everybody]);
    expect(expected.boards).toBe(count);
    expect(result).toMatchObject({ exact: true, runouts: count });
    result.shares[0].forEach((share, p) => expect(share).toBeCloseTo(expected.shares[p], 12));
  });

  it('samples a preflop all-in of two (1,712,304 boards), the same for the same seed', () => {
    expect(possibleBoards(2, 0)).toBe(1_712_304);
    expect(isExact(2, 0)).toBe(false);
    expect(isExact(2, 4)).toBe(true);
    const holdings = [split('As Ad'), split('Kc Kd')];
    const first = runoutShares(holdings, [], [[0, 1]], 1, 20_000);
    expect(first).toMatchObject({ exact: false, runouts: 20_000 });
    expect(runoutShares(holdings, [], [[0, 1]], 1, 20_000)).toEqual(first);
    expect(runoutShares(holdings, [], [[0, 1]], 2, 20_000).shares).not.toEqual(first.shares);
    expect(first.shares[0][0]).toBeGreaterThan(0.79);
    expect(first.shares[0][0]).toBeLessThan(0.85);
    expect(first.shares[0][0] + first.shares[0][1]).toBeCloseTo(1, 12);
  });

  it('gives the short stack of a three-way all-in its share of the main pot only', () => {
    const pots = potStructure([300, 1000, 1000]);
    expect(pots).toEqual([
      [0, 1, 2],
      [1, 2],
    ]);
    const result = runoutShares([split('As Ad'), split('Kc Kd'), split('Qh Qs')], split('2c 7h 9s'), pots);
    expect(result.shares[1][0]).toBe(0);
    expect(result.shares[1][1] + result.shares[1][2]).toBeCloseTo(1, 12);
    expect(result.shares[0].reduce((a, b) => a + b)).toBeCloseTo(1, 12);
    expect(result.shares[1][1]).toBeGreaterThan(result.shares[0][1]);
  });

  it.each([
    ['equal amounts make one pot', [500, 500, 500], [[0, 1, 2]]],
    [
      'two short stacks make a pot each',
      [100, 200, 900, 900],
      [
        [0, 1, 2, 3],
        [1, 2, 3],
        [2, 3],
      ],
    ],
    [
      'a lone covering stack makes no pot of its own',
      [100, 200, 900],
      [
        [0, 1, 2],
        [1, 2],
      ],
    ],
  ])('pots: %s', (_, putIn, pots) => {
    expect(potStructure(putIn)).toEqual(pots);
  });
});

describe('the all-in result of a hand', () => {
  it('samples a preflop all-in the same way every time, the rake taken from the contested pot', () => {
    const parsed = preflopAllIn();
    const steps = replaySteps(parsed);
    const result = allInResult(parsed, steps);
    expect(result).not.toBeNull();
    expect(allInResult(parsed, steps)).toEqual(result);
    const { equity, net, exact } = result!;
    expect(exact).toBe(false);
    expect(equity).toBeGreaterThan(0.79);
    expect(equity).toBeLessThan(0.85);
    // The 2,005 in the middle less 50 rake, won by equity; the hero put in 1,000.
    expect(net).toBeCloseTo(equity * 1955 - 1000, 6);
  });

  it('counts a turn all-in exactly, giving back the slice only the hero covered', () => {
    const parsed = hand({
      stacks: { Hero: 2000, Villain: 600, Extra: 500 },
      hero: { player: 'Hero', cards: split('As Kh') },
      moves: [
        ['Extra', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
        ['Villain', 'preflop', { kind: 'postBigBlind', amount: 10 }],
        ['Hero', 'preflop', { kind: 'raise', by: 20, to: 30 }],
        ['Extra', 'preflop', { kind: 'fold' }],
        ['Villain', 'preflop', { kind: 'call', amount: 20 }],
        ['Villain', 'flop', { kind: 'check' }],
        ['Hero', 'flop', { kind: 'check' }],
        ['Villain', 'turn', { kind: 'bet', amount: 570 }, true],
        ['Hero', 'turn', { kind: 'raise', by: 1400, to: 1970 }, true],
      ],
      board: split('Ah 7h 2c Qs 5d'),
      uncalled: [{ player: 'Hero', amount: 1400 }],
      shown: [
        { player: 'Villain', cards: split('Qd Qc') },
        { player: 'Hero', cards: split('As Kh') },
      ],
      collected: [{ player: 'Villain', amount: 1205 }],
      totalPot: 1205,
      rake: 0,
    });
    const result = allInResult(parsed, replaySteps(parsed))!;
    const expected = bruteForce([split('As Kh'), split('Qd Qc')], split('Ah 7h 2c Qs'));
    expect(result.exact).toBe(true);
    expect(result.equity).toBeCloseTo(expected.shares[0], 12);
    expect(result.net).toBeCloseTo(expected.shares[0] * 1205 - 600, 9);
  });

  it.each([
    [
      'the hero folded before the all-in',
      hand({
        stacks: { Hero: 1000, A: 1000, B: 1000 },
        hero: { player: 'Hero', cards: split('7c 2d') },
        moves: [
          ['A', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
          ['B', 'preflop', { kind: 'postBigBlind', amount: 10 }],
          ['Hero', 'preflop', { kind: 'fold' }],
          ['A', 'preflop', { kind: 'raise', by: 990, to: 1000 }, true],
          ['B', 'preflop', { kind: 'call', amount: 990 }, true],
        ],
        board: split('2c 7h 9s Jd 3h'),
        shown: [
          { player: 'A', cards: split('As Ad') },
          { player: 'B', cards: split('Kc Kd') },
        ],
        collected: [{ player: 'A', amount: 2000 }],
        totalPot: 2000,
      }),
    ],
    [
      'three players are still in at the all-in',
      hand({
        stacks: { Hero: 1000, A: 1000, B: 1000 },
        hero: { player: 'Hero', cards: split('Ah Kh') },
        moves: [
          ['A', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
          ['B', 'preflop', { kind: 'postBigBlind', amount: 10 }],
          ['Hero', 'preflop', { kind: 'raise', by: 990, to: 1000 }, true],
          ['A', 'preflop', { kind: 'call', amount: 995 }, true],
          ['B', 'preflop', { kind: 'call', amount: 990 }, true],
        ],
        board: split('2c 7h 9s Jd 3h'),
        shown: [
          { player: 'A', cards: split('As Ad') },
          { player: 'B', cards: split('Kc Kd') },
          { player: 'Hero', cards: split('Ah Kh') },
        ],
        collected: [{ player: 'A', amount: 3000 }],
        totalPot: 3000,
      }),
    ],
    ['the villain mucked: no cards known', { ...preflopAllIn(), shown: [{ player: 'Hero', cards: split('As Ad') }] }],
    ['the hand has no hero', { ...preflopAllIn(), hero: null }],
  ])('is none when %s', (_, parsed) => {
    expect(allInResult(parsed, replaySteps(parsed))).toBeNull();
  });
});

describe('win and tie chances', () => {
  it('counts every board exactly with known holdings, as brute force counts them', () => {
    const holdings = [split('Ah Kh'), split('Qs Qc')];
    const result = winAndTieChances(holdings, split('2h 7h 9c'));
    const expected = bruteForce(holdings, split('2h 7h 9c'));
    expect(result).toMatchObject({ exact: true, deals: 990 });
    result.players.forEach((p, i) => expect(p.win + p.tie / 2).toBeCloseTo(expected.shares[i], 12));
  });

  it('samples an unknown holding, the same for the same seed', () => {
    const holdings = [split('As Ad'), null];
    const first = winAndTieChances(holdings, []);
    expect(first).toMatchObject({ exact: false, deals: 40_000 });
    expect(winAndTieChances(holdings, [])).toEqual(first);
    expect(first.players[0].win).toBeGreaterThan(0.83);
    expect(first.players[0].win).toBeLessThan(0.87);
    expect(first.players[0].tie).toBe(first.players[1].tie);
  });

  it('counts a tie for every holding sharing the best score', () => {
    const result = winAndTieChances([split('Ah Kh'), split('Ad Kd')], split('2s 7s 9c Jd 3c'));
    expect(result.players).toEqual([
      { win: 0, tie: 1 },
      { win: 0, tie: 1 },
    ]);
  });
});

describe('outs', () => {
  it('finds the cards that make the player behind win or tie', () => {
    const [drawing, ahead] = outs([split('Ah Kh'), split('Qs Qc')], split('2h 7h 9c Jd'));
    expect(ahead).toMatchObject({ wins: [], ties: [], unseen: 44, ahead: true });
    expect(drawing.ahead).toBe(false);
    expect(drawing.wins.sort()).toEqual(split('3h 4h 5h 6h 8h 9h Ac Ad As Jh Kc Kd Ks Qh Th').sort());
    expect(drawing.ties).toEqual([]);
    const [low] = outs([split('5c 4c'), split('5d 4d')], split('Ah Kh Qs'));
    expect(low.ahead).toBe(true);
  });

  it.each([
    [15, 44, 1, 15 / 44],
    [9, 47, 2, 1 - (38 / 47) * (37 / 46)],
    [0, 44, 1, 0],
    [5, 0, 2, 0],
  ] as const)('hits %i outs of %i unseen with %i to come at %f', (o, unseen, toCome, chance) => {
    expect(hitChance(o, unseen, toCome)).toBeCloseTo(chance, 12);
  });

  it.each([
    [0.0004, 'en', '<0.1%'],
    [0, 'en', '0.0%'],
    [0.5, 'en', '50.0%'],
    [0.12345, 'de', '12,3 %'],
    [0.0001, 'fr', '<0,1 %'],
  ])('writes the chance %f as %s in %s', (p, language, text) => {
    expect(chanceText(p, language === 'en' ? 'en-US' : language).replace(/\u00a0|\u202f/g, ' ')).toBe(text);
  });
});
