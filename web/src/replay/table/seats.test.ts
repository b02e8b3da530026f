import { describe, expect, it } from 'vitest';
import { preflopAllIn } from '../../equity/fixtures';
import { replaySteps, type ReplayStep } from '../../format/replaySteps';
import { tableGeometry } from '../../table';
import { travelled } from '../../overlay/panelGesture';
import { offsetInside } from './SeatHud';
import {
  badgePlace,
  betSpot,
  chipPile,
  dealerSpot,
  drawnHeight,
  flashWord,
  leadingPlayer,
  PLATE,
  seatPlace,
  sharePercent,
  tableFit,
} from './seats';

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
    // The bottom plate reaches 10 pixels below the 603 of a table without HUD room.
    ['a wide filling box widens the table in steps of 10', { width: 1652, height: 613 }, true, false, 1, 220],
    ['a filling box keeps to its height', { width: 1262, height: 613 }, true, false, 1, 210],
    ['a low filling box scales to its height, plates included', { width: 1900, height: 700 }, true, false, 700 / 613, 220],
  ])('%s', (_, box, fill, preview, scale, extra) => {
    const fit = tableFit(box, table, fill, preview);
    expect(fit.scale).toBeCloseTo(scale);
    expect(fit.extraWidth).toBe(extra);
    expect(fit.extraWidth % 10).toBe(0);
    if (fill) {
      const g = tableGeometry(table.size, table.shape, table.hudRoom, fit.extraWidth);
      expect(drawnHeight(g) * fit.scale).toBeLessThanOrEqual(box.height + 1e-9);
      expect(Math.max(...g.seats.map((s) => s.y + PLATE.height / 2))).toBeLessThanOrEqual(drawnHeight(g));
    }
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

describe('the dealer button', () => {
  // The point lies inside the seats' ring by at least `margin`.
  const insideRing = (g: ReturnType<typeof tableGeometry>, p: { x: number; y: number }, margin: number) => {
    const a = g.ring.width / 2 - margin;
    const b = g.ring.height / 2 - margin;
    const dx = Math.abs(p.x - g.centre.x);
    const dy = Math.abs(p.y - g.centre.y);
    if (g.shape === 'ellipse') return (dx / a) ** 2 + (dy / b) ** 2 < 1;
    const straight = a - b;
    return dx <= straight ? dy < b : Math.hypot(dx - straight, dy) < b;
  };
  type Box = { left: number; top: number; right: number; bottom: number };
  const overlap = (a: Box, b: Box) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const around = (x: number, y: number, w: number, h: number): Box => ({
    left: x - w / 2,
    top: y - h / 2,
    right: x + w / 2,
    bottom: y + h / 2,
  });

  it.each(['ellipse', 'stadium'] as const)(
    'lies on the %s felt clear of every plate, hole cards and bet, at every size and width',
    (shape) => {
      for (let size = 2; size <= 10; size++) {
        for (const extra of [0, 220]) {
          const g = tableGeometry(size, shape, true, extra);
          for (let place = 0; place < size; place++) {
            const spot = dealerSpot(g, place);
            const button = around(spot.x, spot.y, 28, 28);
            const where = `${size} seats, ${extra} wider, button at place ${place}`;
            g.seats.forEach((seat, other) => {
              const bet = betSpot(g, other);
              expect(overlap(button, around(seat.x, seat.y, PLATE.width, PLATE.height)), `${where}: plate ${other}`).toBe(false);
              expect(overlap(button, around(seat.x, seat.y - 40, 72, 30)), `${where}: cards ${other}`).toBe(false);
              expect(overlap(button, around(bet.x, bet.y + 9, 64, 54)), `${where}: bet ${other}`).toBe(false);
            });
            expect(insideRing(g, spot, 14), `${where}: on the felt`).toBe(true);
          }
        }
      }
    },
  );
});

describe('equity badges beside the plates', () => {
  const g = tableGeometry(6, 'ellipse', false);
  const all = { left: -1000, right: 2000 };
  const edges = { left: 0, right: 900 };
  it.each([
    ['a seat left of the centre, with room', 1, all, 'left', false],
    ['a seat right of the centre, with room', 4, all, 'right', false],
    ['the bottom seat', 0, all, 'right', false],
    ['a seat left of the centre at the edge of the view', 1, edges, 'right', true],
    ['a seat right of the centre at the edge of the view', 4, edges, 'left', true],
  ] as const)('%s: place %i', (_, place, shown, side, raised) => {
    expect(badgePlace(g, place, shown)).toEqual({ side, raised });
  });
});
