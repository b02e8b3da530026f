import { describe, expect, it } from 'vitest';
import { insideRail, tableGeometry } from './geometry';

const near = (a: number, b: number) => Math.abs(a - b) < 1e-6;

describe('the drawn table geometry', () => {
  it.each([
    [true, 0, 900, 752],
    [false, 0, 900, 603],
    [true, 150, 1050, 752],
    [false, 999, 1120, 603],
  ])('with room for HUD panels %s and extra width %i it is %i x %i', (hud, extra, width, height) => {
    const g = tableGeometry(6, 'ellipse', hud, extra);
    expect([g.width, g.height]).toEqual([width, height]);
    expect(g.felt.width).toBe(width - 10);
  });

  it.each(['ellipse', 'stadium'] as const)('on a 6-seat %s, seat 1 is at the bottom centre and seat 4 at the top centre', (shape) => {
    const g = tableGeometry(6, shape, false);
    const [first, , , fourth] = g.seats;
    expect(near(first.x, g.centre.x)).toBe(true);
    expect(first.y).toBeCloseTo(g.centre.y + 487 / 2 + 28);
    expect(near(fourth.x, g.centre.x)).toBe(true);
    expect(fourth.y).toBeCloseTo(g.centre.y - 487 / 2 - 14);
    expect(fourth.hudAbove).toBe(true);
    expect(first.hudAbove).toBe(false);
  });

  it('puts seats clockwise: after the bottom, the left side, then the top, then the right side', () => {
    const g = tableGeometry(6, 'stadium', true);
    const xs = g.seats.map((s) => Math.sign(Math.round(s.x - g.centre.x)));
    expect(xs).toEqual([0, -1, -1, 0, 1, 1]);
  });

  it.each([
    [12, 'ellipse'],
    [12, 'stadium'],
  ] as const)('spreads %i seats evenly on the %s outline, starting at the bottom', (size, shape) => {
    const g = tableGeometry(size, shape, false);
    expect(g.seats).toHaveLength(size);
    expect(near(g.seats[0].ring.x, g.centre.x)).toBe(true);
    expect(near(g.seats[size / 2].ring.x, g.centre.x)).toBe(true);
    expect(g.seats[size / 2].ring.y).toBeCloseTo(g.centre.y - 487 / 2);
    // The stadium's seats all lie on its outline.
    for (const seat of g.seats) {
      const dx = Math.abs(seat.ring.x - g.centre.x);
      const dy = Math.abs(seat.ring.y - g.centre.y);
      if (shape === 'stadium') {
        const straight = 872 / 2 - 487 / 2;
        const onLine = dx <= straight + 1e-6 ? near(dy, 487 / 2) : near(Math.hypot(dx - straight, dy), 487 / 2);
        expect(onLine).toBe(true);
      } else {
        expect((dx / (872 / 2)) ** 2 + (dy / (487 / 2)) ** 2).toBeCloseTo(1);
      }
    }
  });

  it('puts the board 20 pixels above the centre and points inside the rail toward it', () => {
    const g = tableGeometry(2, 'ellipse', false);
    expect(g.board).toEqual({ x: g.centre.x, y: g.centre.y - 20 });
    const inside = insideRail(g, 0, 50);
    expect(inside.x).toBeCloseTo(g.centre.x);
    expect(inside.y).toBeCloseTo(g.seats[0].ring.y - 50);
  });
});
