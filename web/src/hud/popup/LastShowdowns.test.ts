import { describe, expect, it } from 'vitest';
import { hand } from '../../equity/fixtures';
import { shownHandsOf } from './LastShowdowns';

const split = (text: string) => text.split(' ');

describe('the last showdowns of a player', () => {
  const hands = [
    hand({
      id: 3,
      stacks: {},
      board: split('2c 7h 9s Jd 3h'),
      shown: [{ player: 'Ann', cards: split('As Ad') }],
      collected: [
        { player: 'Ann', amount: 150 },
        { player: 'Ann', amount: 50 },
      ],
    }),
    hand({
      id: 2,
      stacks: {},
      currency: null,
      board: split('Kc 5d 5s'),
      shown: [{ player: 'Ann', cards: split('7c 6c') }],
      collected: [{ player: 'Bob', amount: 400 }],
    }),
    hand({ id: 1, stacks: {}, shown: [{ player: 'Bob', cards: split('Qh Qs') }] }),
  ];

  it('lists the hands the player showed in, newest first, with the board and what was won', () => {
    const list = shownHandsOf(hands, 'Ann', 'en-US', 'UTC');
    expect(list.map((h) => [h.key, h.cards.join(' '), h.board.length, h.won])).toEqual([
      ['pokerstars/3', 'As Ad', 5, '€2'],
      ['pokerstars/2', '7c 6c', 3, null],
    ]);
    expect(list[0].at).toBe('Sep 20, 1:08 PM');
  });
});
