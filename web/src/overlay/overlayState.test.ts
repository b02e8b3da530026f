import { describe, expect, it } from 'vitest';
import { canTurnSeats, heroScreenSeatOf, overlayLookOf, readOverlayState, seatPanels, turnedHeroSeat } from './overlayState';

const counters = { hands: 12, vpip: { count: 3, total: 12 } };

describe('the state of an overlay', () => {
  it.each([
    { name: 'nothing', value: null },
    { name: 'an array', value: [] },
    { name: 'wrong types', value: { tableSize: 'six', seats: 'x', positions: [], panelSize: 'xxl', barAt: { x: NaN, y: 1 }, hud: 3 } },
    { name: 'bad seats', value: { tableSize: 6, seats: [null, { seat: 0.5 }, { seat: 2, player: 7, counters: 'x' }] } },
    { name: 'bad positions', value: { positions: { 1: { x: Infinity, y: 0 }, a: { x: 0, y: 0 }, 2: { x: 0.5, y: 0.25 } } } },
  ])('from $name reads without throwing, with finite values', ({ value }) => {
    const state = readOverlayState(value);
    expect(state.tableSize).toBeGreaterThanOrEqual(2);
    expect(['xs', 's', 'm', 'l', 'xl']).toContain(state.panelSize);
    for (const at of Object.values(state.positions)) expect(Number.isFinite(at.x) && Number.isFinite(at.y)).toBe(true);
    expect(state.barAt).toBeNull();
    expect(typeof state.hud).toBe('object');
    expect(() => seatPanels(state, null)).not.toThrow();
  });

  it('keeps the valid positions only', () => {
    expect(readOverlayState({ positions: { 1: { x: Infinity, y: 0 }, a: { x: 0, y: 0 }, 2: { x: 0.5, y: 0.25 } } }).positions).toEqual({
      2: { x: 0.5, y: 0.25 },
    });
  });
});

describe('the panels of a state', () => {
  it('gives one panel per valid seat, the first of a screen seat, sorted, the hero marked', () => {
    const state = readOverlayState({
      tableSize: 6,
      heroSeat: 3,
      seats: [
        { seat: 0, player: 'zero', counters },
        { seat: 7, player: 'seven', counters },
        { seat: 5, player: 'five', counters: null },
        { seat: 3, player: 'hero', counters },
        { seat: 3, player: 'again', counters },
      ],
    });
    const panels = seatPanels(state, 0);
    expect(panels.map((p) => [p.screenSeat, p.player.name, p.hero])).toEqual([
      [0, 'hero', true],
      [2, 'five', false],
    ]);
    expect(panels[1].player.hands).toBe(0);
    expect(panels[1].player.stats.vpip).toEqual({ count: 0, total: 0 });
    expect(panels[0].player.stats.vpip).toEqual({ count: 3, total: 12 });
  });
});

describe("the hero's screen seat", () => {
  it.each([
    { name: 'the chosen one', state: { tableSize: 6, heroScreenSeat: 2, clientHeroScreenSeat: 4 }, look: 'pokerstars' as const, seat: 2 },
    { name: "the client's one", state: { tableSize: 6, clientHeroScreenSeat: 4 }, look: 'pokerstars' as const, seat: 4 },
    { name: 'none', state: { tableSize: 6 }, look: 'pokerstars' as const, seat: null },
  ])('is $name', ({ state, look, seat }) => {
    expect(heroScreenSeatOf(readOverlayState(state), look)).toBe(seat);
  });

  it('is the lowest plate on the Winamax look, whatever was chosen, and on a lab table without a choice', () => {
    const winamax = heroScreenSeatOf(readOverlayState({ tableSize: 9, heroScreenSeat: 1 }), 'winamax');
    expect(winamax).not.toBe(1);
    expect(heroScreenSeatOf(readOverlayState({ tableSize: 6, lab: true }), 'pokerstars')).not.toBeNull();
  });

  it.each([
    { steps: 1, seat: 3 },
    { steps: -1, seat: 1 },
    { steps: -3, seat: 5 },
    { steps: 0, seat: 2 },
  ])('turned by $steps is $seat', ({ steps, seat }) => {
    const state = readOverlayState({ tableSize: 6, heroSeat: 4, heroScreenSeat: 2 });
    expect(turnedHeroSeat(state, 2, steps)).toBe(seat);
  });
});

describe('turning the seats', () => {
  it.each([
    { name: 'a Winamax table', state: { site: 'winamax' }, look: 'winamax', turns: false },
    { name: 'a simulated Winamax table', state: { site: 'winamax', simulated: true }, look: 'pokerstars', turns: true },
    { name: 'a HUD lab Winamax table', state: { site: 'winamax', simulated: true, lab: true }, look: 'winamax', turns: false },
    { name: 'a PokerStars table', state: { site: 'pokerstars' }, look: 'pokerstars', turns: true },
    { name: 'a table without a known hero', state: { site: 'pokerstars', heroSeat: 0 }, look: 'pokerstars', turns: false },
  ])('on $name: look $look, turns $turns', ({ state, look, turns }) => {
    const read = readOverlayState({ tableSize: 9, heroSeat: 2, ...state });
    expect(overlayLookOf(read)).toBe(look);
    expect(canTurnSeats(read)).toBe(turns);
  });
});
