import { describe, expect, it } from 'vitest';
import { preflopAllIn } from '../../equity/fixtures';
import { replaySteps, type ReplayStep } from '../../format/replaySteps';
import { tableGeometry } from '../../table';
import { travelled } from '../../overlay/panelGesture';
import { offsetInside } from './SeatHud';
import { betSpot, chipPile, flashWord, leadingPlayer, seatPlace, sharePercent, tableFit } from './seats';

describe('seat places', () => {
  it('puts the hero of seat 4 of 6 at the bottom and seat 1 three places clockwise from it', () => {
    const places = [1, 2, 3, 4, 5, 6].map((seat) => seatPlace(seat, 4, 6));
    expect(places).toEqual([3, 4, 5, 0, 1, 2]);
    const g = tableGeometry(6, 'ellipse', false);
    expect(g.seats[places[3]].x).toBeCloseTo(g.centre.x);
    expect(g.seats[places[3]].y).toBeGreaterThan(g.centre.y);
  });

  it.each([
    [1, null, 6, 0],
    [3, null, 6, 2],
    [2, 9, 9, 2],
    [9, 2, 9, 7],
  ])('seat %i with the hero in seat %s of %i takes place %i', (seat, hero, size, place) => {
    expect(seatPlace(seat, hero, size)).toBe(place);
  });
});

describe('chip piles', () => {
  it.each([
    [490, 100, 0],
    [500, 100, 1],
    [1199, 100, 1],
    [1200, 100, 2],
    [2499, 100, 2],
    [2500, 100, 3],
    [3000, 100, 3],
    [3000, 0, 0],
  ])('%i with a big blind of %i shows pile %i', (amount, bb, pile) => {
    expect(chipPile(amount, bb)).toBe(pile);
  });
});

describe('equity badges', () => {
  it.each([
    [0.996, 99],
    [1, 100],
    [0.004, 1],
    [0, 0],
    [0.505, 51],
  ])('a share of %f reads %i%', (share, percent) => {
    expect(sharePercent(share)).toBe(percent);
  });

  it('marks the highest share above 0 as leading, the first of a tie', () => {
    expect(leadingPlayer({ a: { share: 0.3 }, b: { share: 0.7 } })).toBe('b');
    expect(leadingPlayer({ a: { share: 0.5 }, b: { share: 0.5 } })).toBe('a');
    expect(leadingPlayer({ a: { share: 0 } })).toBeNull();
  });
});

describe('action flashes', () => {
  const steps = replaySteps(preflopAllIn());
  const at = (kind: string) => steps.find((s: ReplayStep) => s.event.kind === kind)!;
  it.each([
    ['the deal', steps[0], null],
    ['a small blind', steps[1], 'small blind'],
    ['a big blind', steps[2], 'big blind'],
    ['an all-in raise', steps[3], 'all-in'],
    ['a fold', steps[4], 'fold'],
    ['a street', at('street'), null],
    ['a collection', at('collect'), null],
  ])('%s flashes %s', (_, step, word) => {
    expect(flashWord(step)).toBe(word);
  });
});

describe('fitting the table to its box', () => {
  const table = { size: 6, shape: 'ellipse' as const, hudRoom: false };
  it.each([
    ['a large box caps the scale at 1.5', { width: 3000, height: 3000 }, false, false, 1.5, 0],
    ['a HUD preview caps it at 1', { width: 3000, height: 3000 }, false, true, 1, 0],
    ['a narrow box scales by its width less the side room', { width: 752, height: 3000 }, false, false, 600 / 900, 0],
    ['a wide filling box widens the table in steps of 10', { width: 1652, height: 603 }, true, false, 1, 220],
    ['a filling box keeps to its height', { width: 1262, height: 603 }, true, false, 1, 210],
  ])('%s', (_, box, fill, preview, scale, extra) => {
    const fit = tableFit(box, table, fill, preview);
    expect(fit.scale).toBeCloseTo(scale);
    expect(fit.extraWidth).toBe(extra);
    expect(fit.extraWidth % 10).toBe(0);
  });
});

describe('bets and HUD drags', () => {
  it('keeps every bet clear of the board row', () => {
    for (const size of [2, 3, 6, 9, 10]) {
      const g = tableGeometry(size, 'stadium', true);
      for (let place = 0; place < size; place++) {
        const spot = betSpot(g, place);
        const inRow = Math.abs(spot.x - g.board.x) < 180 && spot.y > g.board.y - 94 && spot.y < g.board.y + 112;
        expect(inRow, `${size} seats, place ${place}`).toBe(false);
      }
    }
  });

  it('moves a panel only from 3 pixels on, and keeps it inside the table', () => {
    expect(travelled({ x: 10, y: 10 }, { x: 12, y: 10 })).toBe(false);
    expect(travelled({ x: 10, y: 10 }, { x: 13, y: 10 })).toBe(true);
    expect(offsetInside({ x: 100, y: 100 }, { left: -500, top: 900 }, { width: 900, height: 603 })).toEqual({ left: -100, top: 503 });
  });
});
