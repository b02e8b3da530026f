import { describe, expect, it } from 'vitest';
import { findAllIn } from '../equity/allIn';
import { heroResult, replaySteps } from '../format/replaySteps';
import { EXAMPLE_HAND } from './exampleHand';
import { madeUpPlayer, madeUpPlayers, nameFraction } from './madeUpPlayers';

describe('made-up players', () => {
  it('hash the name by FNV-1a over its UTF-16 units', () => {
    // FNV-1a of "a" is 0xe40c292c = 3,826,002,220; of "" the offset basis 2,166,136,261.
    expect(nameFraction('a', 0)).toBe(0.22);
    expect(nameFraction('', 0)).toBe(0.261);
    // The offset basis XORed with 1: 2,166,136,260.
    expect(nameFraction('', 1)).toBe(0.26);
  });

  it('give every seated name, once, figures inside their ranges', () => {
    const players = madeUpPlayers([EXAMPLE_HAND, EXAMPLE_HAND]);
    expect(Object.keys(players)).toEqual(EXAMPLE_HAND.seats.map((s) => s.player));
    for (const player of Object.values(players)) {
      expect(player.hands).toBeGreaterThanOrEqual(15);
      expect(player.hands).toBeLessThanOrEqual(3000);
      const vpip = (100 * player.stats.vpip.count) / player.stats.vpip.total;
      const pfr = (100 * player.stats.pfr.count) / player.stats.pfr.total;
      expect(vpip).toBeGreaterThan(9);
      expect(vpip).toBeLessThan(61);
      expect(pfr).toBeLessThanOrEqual(vpip + 1);
    }
    expect(madeUpPlayer('NorthWind')).toEqual(players.NorthWind);
  });
});

describe('the example hand', () => {
  it('plays with its chips conserved and ends at its result', () => {
    const steps = replaySteps(EXAMPLE_HAND);
    const start = EXAMPLE_HAND.seats.reduce((sum, s) => sum + s.stack, 0);
    for (const step of steps) {
      const onTable = step.seats.reduce((sum, s) => sum + s.stack + s.bet, 0) + step.pot;
      const raked = step.event.kind === 'collect' ? EXAMPLE_HAND.rake : 0;
      expect(onTable + raked).toBe(start);
    }
    expect(steps[steps.length - 1].pot).toBe(0);
    expect(heroResult(EXAMPLE_HAND, steps)).toBe(20_050 - 10_000);
  });

  it('goes all in on the flop with both hands shown, for the equity and the all-in EV', () => {
    const steps = replaySteps(EXAMPLE_HAND);
    const moment = findAllIn(EXAMPLE_HAND, steps);
    expect(moment?.question.board).toEqual(['Kd', '8h', '4h']);
    expect(moment?.question.holdings).toEqual([
      ['8s', '8c'],
      ['Ah', 'Kh'],
    ]);
  });
});
