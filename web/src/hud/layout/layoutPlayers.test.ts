import { describe, expect, it } from 'vitest';
import { STATS } from '../stats';
import { LAYOUT_PLAYERS, layoutCounters, layoutHeroSeat, layoutPanels } from './layoutPlayers';

describe('the layout sample players', () => {
  it.each([
    [2, ['river_rat_88', 'FoldMachine'], 'river_rat_88'],
    [3, ['river_rat_88', 'FoldMachine', 'luckyduck'], 'river_rat_88'],
    [4, ['river_rat_88', 'FoldMachine', 'luckyduck', 'Hero'], 'Hero'],
    [10, LAYOUT_PLAYERS.map((p) => p.name), 'Hero'],
  ])('seat %i players, the hero where Hero sits or on seat 1', (size, names, hero) => {
    const panels = layoutPanels(size, 0);
    expect(panels.map((p) => p.player.name).sort()).toEqual([...names].sort());
    expect(panels.filter((p) => p.hero).map((p) => p.player.name)).toEqual([hero]);
    expect(panels.find((p) => p.hero)?.screenSeat).toBe(0);
    expect(panels.map((p) => p.screenSeat)).toEqual([...Array(size).keys()]);
  });

  it('turns the seats so the hero shows on the chosen screen seat', () => {
    expect(layoutHeroSeat(6)).toBe(4);
    const panels = layoutPanels(6, 2);
    expect(panels[2].player.name).toBe('Hero');
    expect(panels[3].player.name).toBe('xX_aggro_Xx');
  });

  it('gives river_rat_88 the counters of the formulas', () => {
    const c = layoutCounters(2140, 23, 19);
    // R = 1969, V = 453.
    expect(c.vpip).toEqual({ count: 453, total: 1969 });
    expect(c.pfr).toEqual({ count: 374, total: 1969 });
    expect(c.threeBet).toEqual({ count: 10, total: 328 });
    expect(c.wtsd).toEqual({ count: 103, total: 453 });
    expect(c.vpipBtn).toEqual({ count: 121, total: 328 });
    expect(c.pfrBb).toEqual({ count: 19, total: 328 });
  });

  it('keeps every count within its total, for every player and size', () => {
    for (let size = 2; size <= 10; size++) {
      for (const { player } of layoutPanels(size, 0)) {
        for (const key of STATS) {
          const pair = player.stats[key];
          expect(pair, `${player.name} ${key}`).toBeDefined();
          expect(pair.count, `${player.name} ${key}`).toBeGreaterThanOrEqual(0);
          expect(Number.isInteger(pair.count) && Number.isInteger(pair.total)).toBe(true);
          if (key.startsWith('af')) continue; // a ratio of actions, not a share
          expect(pair.count, `${player.name} ${key} at ${size}`).toBeLessThanOrEqual(pair.total);
        }
      }
    }
  });
});
