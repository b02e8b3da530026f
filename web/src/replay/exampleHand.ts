// The replay window's example hand, made up for trying the settings on: six players at
// €0.50/€1, a three-bet pot, a set of eights all in on the flop against top pair and the nut
// flush draw, which comes in on the river.
import type { ParsedHand } from '../format/parsedHand';

export const EXAMPLE_HAND: ParsedHand = {
  id: 1,
  site: 'pokerstars',
  format: 'regular',
  playedAt: { local: '2026-10-16T21:14:05', zone: 'ET' },
  table: 'Example',
  maxSeats: 6,
  buttonSeat: 4,
  smallBlind: 50,
  bigBlind: 100,
  currency: 'eur',
  tournament: null,
  seats: [
    { number: 1, player: 'NorthWind', stack: 9_840, sittingOut: false },
    { number: 2, player: 'pip_the_fish', stack: 10_000, sittingOut: false },
    { number: 3, player: 'Oskarsson', stack: 7_315, sittingOut: false },
    { number: 4, player: 'Hero', stack: 12_500, sittingOut: false },
    { number: 5, player: 'lucky_lena', stack: 4_620, sittingOut: false },
    { number: 6, player: 'TheGrinder', stack: 15_210, sittingOut: false },
  ],
  hero: { player: 'Hero', cards: ['Ah', 'Kh'] },
  actions: [
    { street: 'preflop', player: 'lucky_lena', kind: { kind: 'postSmallBlind', amount: 50 }, allIn: false },
    { street: 'preflop', player: 'TheGrinder', kind: { kind: 'postBigBlind', amount: 100 }, allIn: false },
    { street: 'preflop', player: 'NorthWind', kind: { kind: 'fold' }, allIn: false },
    { street: 'preflop', player: 'pip_the_fish', kind: { kind: 'raise', by: 200, to: 300 }, allIn: false },
    { street: 'preflop', player: 'Oskarsson', kind: { kind: 'fold' }, allIn: false },
    { street: 'preflop', player: 'Hero', kind: { kind: 'raise', by: 600, to: 900 }, allIn: false },
    { street: 'preflop', player: 'lucky_lena', kind: { kind: 'fold' }, allIn: false },
    { street: 'preflop', player: 'TheGrinder', kind: { kind: 'fold' }, allIn: false },
    { street: 'preflop', player: 'pip_the_fish', kind: { kind: 'call', amount: 600 }, allIn: false },
    { street: 'flop', player: 'pip_the_fish', kind: { kind: 'check' }, allIn: false },
    { street: 'flop', player: 'Hero', kind: { kind: 'bet', amount: 1_100 }, allIn: false },
    { street: 'flop', player: 'pip_the_fish', kind: { kind: 'raise', by: 8_000, to: 9_100 }, allIn: true },
    { street: 'flop', player: 'Hero', kind: { kind: 'call', amount: 8_000 }, allIn: false },
  ],
  board: ['Kd', '8h', '4h', '2c', 'Jh'],
  uncalled: [],
  collected: [{ player: 'Hero', amount: 20_050 }],
  shown: [
    { player: 'pip_the_fish', cards: ['8s', '8c'] },
    { player: 'Hero', cards: ['Ah', 'Kh'] },
  ],
  totalPot: 20_150,
  rake: 100,
  finishes: [],
  bounties: [],
};
