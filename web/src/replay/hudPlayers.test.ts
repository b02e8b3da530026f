import { describe, expect, it } from 'vitest';
import { hand } from '../equity/fixtures';
import { EXAMPLE_HAND } from './exampleHand';
import { countersArgs, hudPlayersOf } from './hudPlayers';

const cash = hand({ stacks: { Hero: 1000, Villain: 1000 }, hero: { player: 'Hero', cards: ['As', 'Ad'] } });

describe('the HUD players of a replayed hand', () => {
  it.each([
    ['no hand: no players, nothing to wait for', null, false, undefined, false, { players: null, loading: false }],
    ['while the answer comes: room kept for the panels', cash, false, undefined, false, { players: null, loading: true }],
    ['a failed call: no statistics, and no room kept', cash, false, undefined, true, { players: null, loading: false }],
    ['a failed call after an earlier answer: still none', cash, false, { Hero: { hands: 3 } }, true, { players: null, loading: false }],
    ['an answer that is no object: none', cash, false, null, false, { players: null, loading: false }],
  ])('%s', (_, parsed, example, answer, failed, expected) => {
    expect(hudPlayersOf(parsed, example, answer, failed)).toEqual(expected);
  });

  it('an answer gives every seat its counters, an empty player where the answer has none', () => {
    const { players, loading } = hudPlayersOf(cash, false, { Hero: { hands: 42 } }, false);
    expect(loading).toBe(false);
    expect(players?.Hero.hands).toBe(42);
    expect(players?.Villain).toMatchObject({ name: 'Villain', hands: 0 });
  });

  it('the example has its made-up players, whatever the call did', () => {
    const { players, loading } = hudPlayersOf(EXAMPLE_HAND, true, undefined, true);
    expect(loading).toBe(false);
    expect(Object.keys(players ?? {})).toEqual(EXAMPLE_HAND.seats.map((s) => s.player));
  });

  it('asks for the seats in seat order, and a tournament with its hero', () => {
    const tournament = hand({
      stacks: { Hero: 1000, Villain: 1000 },
      seats: [
        { number: 4, player: 'Villain', stack: 1000, sittingOut: false },
        { number: 2, player: 'Hero', stack: 1000, sittingOut: false },
      ],
      hero: { player: 'Hero', cards: ['As', 'Ad'] },
      tournament: { id: 77, level: 3, buyIn: '€10', buyInCents: 1000, currency: 'eur' },
    });
    expect(countersArgs(tournament)).toEqual({
      players: ['Hero', 'Villain'],
      format: 'tournament',
      site: 'pokerstars',
      tournament: { site: 'pokerstars', id: 77, player: 'Hero' },
    });
    expect(countersArgs(cash).tournament).toBeNull();
  });
});
