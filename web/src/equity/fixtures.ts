// Small hands for the tests of the equity helpers and the replay steps.

import type { HandAction, ParsedHand } from '../format/parsedHand';

type Move = [player: string, street: HandAction['street'], kind: HandAction['kind'], allIn?: boolean];

export function hand(parts: Partial<ParsedHand> & { moves?: Move[]; stacks: Record<string, number> }): ParsedHand {
  const { moves = [], stacks, ...rest } = parts;
  return {
    id: 1,
    site: 'pokerstars',
    format: 'regular',
    playedAt: { local: '2026-09-20T09:08:36', zone: 'ET' },
    table: 'Alcyone',
    maxSeats: 6,
    buttonSeat: 1,
    smallBlind: 5,
    bigBlind: 10,
    currency: 'eur',
    tournament: null,
    seats: Object.entries(stacks).map(([player, stack], i) => ({ number: i + 1, player, stack, sittingOut: false })),
    hero: null,
    actions: moves.map(([player, street, kind, allIn]) => ({ player, street, kind, allIn: allIn ?? false })),
    board: [],
    uncalled: [],
    collected: [],
    shown: [],
    totalPot: 0,
    rake: 0,
    finishes: [],
    bounties: [],
    ...rest,
  };
}

// Hero (button) and Villain (big blind) all in before the flop for 1,000 each; Extra folds.
export function preflopAllIn(heroCards = ['As', 'Ad'], villainCards = ['Kc', 'Kd']): ParsedHand {
  return hand({
    stacks: { Hero: 1000, Villain: 1000, Extra: 800 },
    hero: { player: 'Hero', cards: heroCards },
    moves: [
      ['Extra', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
      ['Villain', 'preflop', { kind: 'postBigBlind', amount: 10 }],
      ['Hero', 'preflop', { kind: 'raise', by: 990, to: 1000 }, true],
      ['Extra', 'preflop', { kind: 'fold' }],
      ['Villain', 'preflop', { kind: 'call', amount: 990 }, true],
    ],
    board: ['2c', '7h', '9s', 'Jd', '3h'],
    shown: [
      { player: 'Hero', cards: heroCards },
      { player: 'Villain', cards: villainCards },
    ],
    collected: [{ player: 'Hero', amount: 1955 }],
    totalPot: 2005,
    rake: 50,
  });
}

// Ann raises 25 to 35 and Bob 70 to 105 over the blinds: raises whose "by" alone, at some
// rates, rounds to another cent than the rounded "to" less the rounded earlier bet.
export function twoRaises(): ParsedHand {
  return hand({
    stacks: { Ann: 10000, Bob: 10000 },
    moves: [
      ['Ann', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
      ['Bob', 'preflop', { kind: 'postBigBlind', amount: 10 }],
      ['Ann', 'preflop', { kind: 'raise', by: 25, to: 35 }],
      ['Bob', 'preflop', { kind: 'raise', by: 70, to: 105 }],
    ],
  });
}
