import { describe, expect, it } from 'vitest';
import { hand, preflopAllIn } from '../../equity/fixtures';
import { replaySteps } from '../../format/replaySteps';
import { tableMotion } from './motion';

const split = (text: string) => text.split(' ');
// Ann and Bob see a flop after Ann's raise and Bob's call; Bob bets, Ann folds and the bet
// comes back uncalled.
const steps = replaySteps(
  hand({
    stacks: { Ann: 1000, Bob: 1000 },
    hero: { player: 'Ann', cards: split('Ah Kh') },
    moves: [
      ['Ann', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
      ['Bob', 'preflop', { kind: 'postBigBlind', amount: 10 }],
      ['Ann', 'preflop', { kind: 'raise', by: 20, to: 30 }],
      ['Bob', 'preflop', { kind: 'call', amount: 20 }],
      ['Ann', 'flop', { kind: 'check' }],
      ['Bob', 'flop', { kind: 'bet', amount: 40 }],
      ['Ann', 'flop', { kind: 'fold' }],
    ],
    board: split('2c 7h 9s'),
    uncalled: [{ player: 'Bob', amount: 40 }],
    collected: [{ player: 'Bob', amount: 60 }],
    totalPot: 60,
  }),
);
const index = (kind: string, from = 0) => steps.findIndex((s, i) => i >= from && s.event.kind === kind);
const flop = index('street');

describe('moves between two drawn steps', () => {
  it('moves the bets into the pot and drops the flop in, going forward over the end of preflop', () => {
    expect(tableMotion(steps, flop - 1, flop)).toEqual([
      { kind: 'betGhost', player: 'Ann', amount: 30, to: 'pot' },
      { kind: 'betGhost', player: 'Bob', amount: 30, to: 'pot' },
      { kind: 'board', index: 0 },
      { kind: 'board', index: 1 },
      { kind: 'board', index: 2 },
      { kind: 'pot' },
    ]);
  });

  it('moves the pot back out to the bets, going back from the flop to the last preflop step', () => {
    expect(tableMotion(steps, flop, flop - 1)).toEqual([
      { kind: 'bet', player: 'Ann', how: 'fromPot' },
      { kind: 'bet', player: 'Bob', how: 'fromPot' },
      { kind: 'boardGhost', index: 0, card: '2c' },
      { kind: 'boardGhost', index: 1, card: '7h' },
      { kind: 'boardGhost', index: 2, card: '9s' },
      { kind: 'potGhost', amount: 60 },
    ]);
  });

  it.each([
    [
      'a raise over a blind grows the pile from the seat',
      index('raise') - 1,
      index('raise'),
      [
        { kind: 'bet', player: 'Ann', how: 'fromSeat' },
        { kind: 'betGhost', player: 'Ann', amount: 5, to: 'fade' },
      ],
    ],
    [
      'going back over it, the old pile returns to the seat',
      index('raise'),
      index('raise') - 1,
      [
        { kind: 'bet', player: 'Ann', how: 'fadeIn' },
        { kind: 'betGhost', player: 'Ann', amount: 30, to: 'seat' },
      ],
    ],
    ['a check stepped onto pulses the plate', flop, flop + 1, [{ kind: 'platePulse', player: 'Ann' }]],
    [
      'an uncalled bet goes back to the seat',
      index('uncalled') - 1,
      index('uncalled'),
      [{ kind: 'betGhost', player: 'Bob', amount: 40, to: 'seat' }],
    ],
    [
      'winnings come from the pot',
      index('collect') - 1,
      index('collect'),
      [
        { kind: 'win', player: 'Bob', how: 'fromPot' },
        { kind: 'potGhost', amount: 60 },
      ],
    ],
    [
      'and fade at the seat going back',
      index('collect'),
      index('collect') - 1,
      [{ kind: 'winGhost', player: 'Bob', amount: 60 }, { kind: 'pot' }],
    ],
    ['nothing moves without a step drawn before', null, 3, []],
  ] as const)('%s', (_, from, to, motions) => {
    expect(tableMotion(steps, from, to)).toEqual(motions);
  });

  it('turns hole cards over when they become known at the showdown', () => {
    const allIn = replaySteps(preflopAllIn());
    const show = allIn.findIndex((s) => s.event.kind === 'show' && s.actor === 'Villain');
    expect(tableMotion(allIn, show - 1, show)).toContainEqual({ kind: 'cards', player: 'Villain', how: 'flip' });
  });
});
