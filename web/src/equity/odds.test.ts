// The odds calculator's engine on the spots it is used for: exact boards by their counts, the
// sampled preflop spot stable from run to run, outs in deck order and the hit chances.
import { describe, expect, it } from 'vitest';
import { DEFAULT_ODDS_SAMPLES, hitChance, outs, winAndTieChances } from './odds';

const split = (text: string) => (text ? text.split(' ') : []);

describe('win and tie chances of the calculator', () => {
  it.each([
    ['Kc Qc against 9s 9d on the flop Jc 9c 2h', ['Kc Qc', '9s 9d'], 'Jc 9c 2h', 990],
    ['three players on a turn', ['Kc Qc', '9s 9d', 'Ah Ad'], 'Jc 9c 2h 3s', 42],
    ['two players on the river', ['Kc Qc', '9s 9d'], 'Jc 9c 2h 3s Tc', 1],
  ])('%s: every one of its %i deals counted', (_, holdings, board, deals) => {
    const result = winAndTieChances(holdings.map(split), split(board));
    expect(result).toMatchObject({ exact: true, deals });
    for (const player of result.players) {
      // Each share is a whole number of deals.
      expect(player.win * deals).toBeCloseTo(Math.round(player.win * deals), 9);
      expect(player.tie * deals).toBeCloseTo(Math.round(player.tie * deals), 9);
    }
    const total = result.players.reduce((sum, p) => sum + p.win, 0);
    expect(total).toBeLessThanOrEqual(1 + 1e-12);
  });

  it('gives the flush draw its straight-flush and flush outs against the set', () => {
    const [draw, set] = winAndTieChances([split('Kc Qc'), split('9s 9d')], split('Jc 9c 2h')).players;
    // The set is ahead; the draw wins with a club or runner-runner straights.
    expect(set.win).toBeGreaterThan(draw.win);
    expect(draw.win).toBeGreaterThan(0.25);
    expect(draw.win + set.win + draw.tie).toBeCloseTo(1, 12);
  });

  it('samples preflop: 40,000 deals from seed 1, the same numbers every time', () => {
    const holdings = [split('Ah Kd'), split('7c 7s')];
    const first = winAndTieChances(holdings, []);
    expect(first).toMatchObject({ exact: false, deals: DEFAULT_ODDS_SAMPLES });
    expect(DEFAULT_ODDS_SAMPLES).toBe(40_000);
    expect(winAndTieChances(holdings, [])).toEqual(first);
    expect(winAndTieChances(holdings, [], 2).players).not.toEqual(first.players);
    // Sevens against two overcards: near a coin flip.
    expect(first.players[1].win).toBeGreaterThan(0.5);
    expect(first.players[1].win).toBeLessThan(0.58);
  });

  it('samples ten players preflop too (201,376 completions are too many to count)', () => {
    const holdings = split('As Ad Kc Kd Qh Qs Jc Jd Th Ts 9c 9d 8h 8s 7c 7d 6h 6s 5c 5d').reduce<string[][]>(
      (pairs, card, i) => (i % 2 ? (pairs[pairs.length - 1].push(card), pairs) : [...pairs, [card]]),
      [],
    );
    const result = winAndTieChances(holdings, [], 1, 2_000);
    expect(result).toMatchObject({ exact: false, deals: 2_000 });
    expect(result.players).toHaveLength(10);
  });
});

describe('outs of the calculator', () => {
  it('lists the winning and the splitting cards in deck order', () => {
    // Two overcards against a pair of nines on the turn: the kings and queens left.
    const [behind, ahead] = outs([split('Kc Qc'), split('9s 9d')], split('Jc 8h 2d 3s'));
    expect(ahead.ahead).toBe(true);
    expect(ahead.wins).toEqual([]);
    expect(behind.unseen).toBe(44);
    // Deck order: ranks 2 to A, each rank in the suits s, h, d, c.
    expect(behind.wins).toEqual(split('Qs Qh Qd Ks Kh Kd'));
    expect(behind.ties).toEqual([]);
  });

  it('lists apart the cards that only split', () => {
    // Both hold a king: a deuce pairs the first alone; a queen gives both the broadway
    // straight, and most other cards leave the kicker out of play.
    const [first, second] = outs([split('Kh 2c'), split('Ks 7d')], split('Ac Jd Th 3s'));
    expect(second.ahead).toBe(true);
    expect(first.wins).toEqual(split('2s 2h 2d'));
    expect(first.ties).toEqual(split('3h 3d 3c 8s 8h 8d 8c 9s 9h 9d 9c Ts Td Tc Js Jh Jc Qs Qh Qd Qc Kd Kc As Ah Ad'));
  });

  it.each([
    [0, 44, 1, 0],
    [0, 47, 2, 0],
    [4, 0, 1, 0],
    [9, 0, 2, 0],
    [8, 44, 1, 8 / 44],
    [8, 47, 2, 1 - (39 / 47) * (38 / 46)],
  ] as const)('%i outs of %i unseen with %i to come: %f', (count, unseen, toCome, chance) => {
    expect(hitChance(count, unseen, toCome)).toBeCloseTo(chance, 12);
  });
});
