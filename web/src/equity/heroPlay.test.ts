import { describe, expect, it } from 'vitest';
import { boardOfStreet, foldStreet, madeHand, preflopLine, preflopSpot, streetLine, type HeroPlay } from './heroPlay';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name]));
const none = { flop: [], turn: [], river: [] };

describe("the hero's play", () => {
  it.each([
    ['a limp, then a fold', { raises: 0, callers: 0, moves: [{ kind: 'call' }, { kind: 'fold' }] }, 'Limp, fold'],
    ['an open raise', { raises: 0, callers: 0, moves: [{ kind: 'raise', bet: 2 }] }, 'Raise'],
    ['a 3-bet all-in', { raises: 1, callers: 0, moves: [{ kind: 'raise', bet: 3, allIn: true }] }, '3-bet, all-in'],
    ['a call of a raise, then a 5-bet', { raises: 1, callers: 1, moves: [{ kind: 'call' }, { kind: 'raise', bet: 5 }] }, 'Call, 5-bet'],
    ['a check in the big blind', { raises: 0, callers: 2, moves: [{ kind: 'check' }] }, 'Check'],
  ] as const)('preflop: %s', (_, spot, line) => {
    expect(preflopLine({ ...spot, moves: [...spot.moves] }, t)).toBe(line);
  });

  it('asks a bet size’s sentence once, never its text again', () => {
    const asked: string[] = [];
    const recording = (key: string, values?: Record<string, unknown>) => {
      asked.push(key);
      return t(key, values);
    };
    expect(preflopLine({ raises: 1, callers: 0, moves: [{ kind: 'raise', bet: 3 }, { kind: 'call' }] }, recording)).toBe('3-bet, call');
    expect(asked).toEqual(['{{bet}}-bet', 'call']);
  });

  it('writes a street after the flop without limps or bet levels', () => {
    expect(streetLine([{ kind: 'check' }, { kind: 'call', allIn: true }], t)).toBe('Check, call, all-in');
    expect(streetLine([{ kind: 'raise' }], t)).toBe('Raise');
  });

  it.each([
    [0, 0, 'Unopened pot'],
    [0, 2, 'Facing 2 limpers'],
    [1, 0, 'Facing a raise'],
    [1, 3, 'Facing a raise and 3 callers'],
    [2, 0, 'Facing a 3-bet'],
    [3, 1, 'Facing a 4-bet and 1 callers'],
  ])('faces %i raises and %i callers: %s', (raises, callers, text) => {
    expect(preflopSpot({ raises, callers }, t)).toBe(text);
  });

  const play = (parts: Partial<HeroPlay>): HeroPlay => ({
    cards: ['Ah', 'Kh'],
    showdown: false,
    preflop: { raises: 0, callers: 0, moves: [{ kind: 'raise', bet: 2 }] },
    postflop: none,
    ...parts,
  });
  const board = ['Ad', '7h', '2h', '9h', 'Kc'];

  it.each([
    [
      'a fold preflop',
      play({ preflop: { raises: 1, callers: 0, moves: [{ kind: 'fold' }] } }),
      board,
      { text: 'Folded preflop', note: null, quiet: true },
    ],
    ['no flop', play({}), [], { text: 'No flop', note: null, quiet: true }],
    [
      'a fold on the flop',
      play({ postflop: { ...none, flop: [{ kind: 'fold' }] } }),
      board,
      { text: 'Pair', note: 'folded on the flop', quiet: false },
    ],
    [
      'a fold on the turn',
      play({ postflop: { flop: [{ kind: 'call' }], turn: [{ kind: 'fold' }], river: [] } }),
      board,
      { text: 'Flush', note: 'folded on the turn', quiet: false },
    ],
    ['a showdown', play({ showdown: true }), board, { text: 'Flush', note: 'at showdown', quiet: false }],
    ['no showdown and no fold', play({}), board.slice(0, 3), { text: 'Pair', note: null, quiet: false }],
  ])('makes a hand after %s', (_, hero, cards, made) => {
    expect(madeHand(hero, cards, t)).toEqual(made);
  });

  it('knows no made hand without two cards, and finds the street of the fold and its cards', () => {
    expect(madeHand(play({ cards: [] }), board, t)).toBeNull();
    expect(foldStreet(play({ postflop: { flop: [], turn: [], river: [{ kind: 'fold' }] } }))).toBe('river');
    expect(foldStreet(play({}))).toBeNull();
    expect([boardOfStreet(board, 'flop'), boardOfStreet(board, 'turn'), boardOfStreet(board.slice(0, 3), 'river')]).toEqual([
      ['Ad', '7h', '2h'],
      ['9h'],
      [],
    ]);
  });
});
