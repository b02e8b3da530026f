import { describe, expect, it } from 'vitest';
import { lowestPlateSeat, seatPlates, seatRing, tableLayout, tableSizeLabel } from './layouts';
import type { Rect, TableLook, TablePoint } from './types';

const inPixels = (rect: Rect, width: number, height: number) => [
  rect.left * width,
  rect.top * height,
  rect.width * width,
  rect.height * height,
];
const feltCentre = (look: TableLook, size: number): TablePoint => {
  const { felt } = tableLayout(size, look);
  return { x: felt.left + felt.width / 2, y: felt.top + felt.height / 2 };
};
const angleOf = (p: TablePoint, c: TablePoint) => {
  const angle = Math.atan2(p.x - c.x, c.y - p.y);
  return angle > 0 ? angle : angle + 2 * Math.PI;
};

describe('the measured layouts', () => {
  it('give a 6-seat PokerStars table its measured picture, the bottom seat third', () => {
    const layout = tableLayout(6, 'pokerstars');
    expect(layout.measured).toBe(true);
    expect(lowestPlateSeat(6, 'pokerstars')).toBe(2);
    const px = (r: Rect) => inPixels(r, 953, 657).map((v) => Math.round(v * 1e6) / 1e6);
    // The first plate (709,124)-(904,182) grown 43 upwards and 4 below; the bottom seat 36 wider.
    expect(px(layout.seats[0])).toEqual([709, 81, 195, 105]);
    expect(px(layout.seats[2])).toEqual([378, 407, 231, 104]);
    expect(layout.plates[5].x * 953).toBeCloseTo(477.5, 9);
    expect(layout.plates[5].y * 657).toBeCloseTo(90, 9);
    expect(px(layout.controls[4])).toEqual([0, 524, 446, 133]);
  });

  it('give a 6-seat Winamax table the Winamax picture, the hero seat reaching the clock', () => {
    const layout = tableLayout(6, 'winamax');
    expect(layout.measured).toBe(true);
    const px = (r: Rect) => inPixels(r, 1015, 755).map((v) => Math.round(v * 1e6) / 1e6);
    expect(px(layout.seats[0])).toEqual([765, 95, 168, 124]);
    expect(px(layout.seats[2])).toEqual([381, 493, 200, 150]);
    expect(px(layout.bets[2])).toEqual([458, 413, 100, 80]);
    expect(layout.plates[2].x * 1015).toBeCloseTo(508, 9);
    expect(layout.plates[2].y * 755).toBeCloseTo(587, 9);
  });

  it.each([
    ['pokerstars', 2, 0],
    ['pokerstars', 6, 2],
    ['pokerstars', 9, 4],
    ['winamax', 3, 1],
    ['winamax', 6, 2],
    // Three plates share the lowest row: the middle one is the hero's.
    ['winamax', 8, 3],
    ['winamax', 9, 4],
  ] as const)('the lowest plate of %s %d-max is screen seat %d', (look, size, seat) => {
    expect(lowestPlateSeat(size, look)).toBe(seat);
  });

  it.each([
    [4, false],
    [7, false],
    [10, false],
    [3, true],
    [5, true],
    [8, true],
    [9, true],
  ])('a %d-seat Winamax table measured: %s', (size, measured) => {
    const layout = tableLayout(size, 'winamax');
    expect(layout.measured).toBe(measured);
    expect(layout.seats).toHaveLength(size);
    if (!measured) expect(layout).toEqual(tableLayout(size, 'pokerstars'));
  });
});

describe('the generic layouts', () => {
  const sizes = [2, 3, 4, 5, 7, 8, 9, 10];

  it('put a 2-seat table bottom seat first and top seat second', () => {
    const plates = seatPlates(2, 'pokerstars');
    expect(plates[0].y).toBeGreaterThan(plates[1].y);
    expect(plates[0].x).toBeCloseTo(plates[1].x, 9);
    expect(tableLayout(2, 'pokerstars').measured).toBe(false);
  });

  it.each(sizes)('order %d seats clockwise from the top, a seat straight up last, and keep them off the edges', (size) => {
    const plates = seatPlates(size, 'pokerstars');
    const centre = feltCentre('pokerstars', size);
    expect(plates).toHaveLength(size);
    const angles = plates.map((p) => angleOf(p, centre));
    for (let i = 1; i < angles.length; i++) expect(angles[i]).toBeGreaterThan(angles[i - 1]);
    for (const plate of plates) {
      expect(plate.x).toBeGreaterThanOrEqual(105 / 953 - 1e-12);
      expect(plate.x).toBeLessThanOrEqual(1 - 105 / 953 + 1e-12);
    }
  });

  it('build each seat from a 194 x 58 plate and each bet 40 % of the way to the felt centre', () => {
    const layout = tableLayout(8, 'pokerstars');
    const centre = feltCentre('pokerstars', 8);
    layout.seats.forEach((seat, index) => {
      const plate = layout.plates[index];
      expect(seat.width * 953).toBeCloseTo(194, 9);
      expect(seat.height * 657).toBeCloseTo(58 + 47, 9);
      expect(seat.top * 657).toBeCloseTo(plate.y * 657 - 29 - 43, 9);
      const bet = layout.bets[index];
      expect(bet.left + bet.width / 2).toBeCloseTo(plate.x + (centre.x - plate.x) * 0.4, 9);
      expect(bet.top + bet.height / 2).toBeCloseTo(plate.y + (centre.y - plate.y) * 0.4, 9);
    });
  });

  it('hold the outermost seats of a 4-seat table half a plate and 8 pixels from the edges', () => {
    const plates = seatPlates(4, 'pokerstars');
    expect(Math.min(...plates.map((p) => p.x)) * 953).toBeCloseTo(105, 9);
    expect(Math.max(...plates.map((p) => p.x)) * 953).toBeCloseTo(953 - 105, 9);
  });

  it('put a single seat straight above the felt centre, larger tables on an ellipse, and give broken sizes no seats', () => {
    const [only] = seatPlates(1, 'pokerstars');
    const centre = feltCentre('pokerstars', 1);
    expect(only.x).toBeCloseTo(centre.x, 9);
    expect(only.y).toBeCloseTo(centre.y - 0.296, 9);
    for (const size of [0, -2, 2.5, Number.NaN, 25, 1000]) expect(tableLayout(size, 'pokerstars').seats).toEqual([]);
    // Past ten seats the generic ellipse: evenly around the felt centre, the last straight up.
    const twelve = seatPlates(12, 'pokerstars');
    expect(twelve).toHaveLength(12);
    expect(twelve[11].x).toBeCloseTo(centre.x, 9);
    expect(twelve[2].x).toBeCloseTo(centre.x + 0.385, 9);
  });

  it('scale every rectangle to a given picture but keep plates as fractions', () => {
    const fractions = tableLayout(9, 'winamax');
    const pixels = tableLayout(9, 'winamax', { width: 2030, height: 1510 });
    expect(pixels.seats[3].left).toBeCloseTo(fractions.seats[3].left * 2030, 9);
    expect(pixels.board.height).toBeCloseTo(fractions.board.height * 1510, 9);
    expect(pixels.plates).toEqual(fractions.plates);
  });

  it('hand out copies: changing one does not change the next', () => {
    tableLayout(7, 'pokerstars').seats[0].left = 99;
    seatPlates(7, 'pokerstars')[0].x = 99;
    expect(tableLayout(7, 'pokerstars').seats[0].left).not.toBe(99);
    expect(seatPlates(7, 'pokerstars')[0].x).not.toBe(99);
  });
});

describe('the seat ring', () => {
  it('starts at the bottom centre, one point per seat, for 2 to 10 seats', () => {
    for (let size = 2; size <= 10; size++) {
      const ring = seatRing(size);
      expect(ring).toHaveLength(size);
      expect(ring?.[0]).toEqual({ x: 0.5, y: 1 });
    }
    expect(seatRing(6)?.[3]).toEqual({ x: 0.5, y: 0 });
  });

  it.each([1, 11, 0, 2.5])('has no points for %d seats', (size) => {
    expect(seatRing(size)).toBeNull();
  });
});

describe('the table size label', () => {
  it.each([
    [2, 'Heads-up'],
    [6, '6-max'],
    [9, '9-max'],
  ])('of %d is %s', (size, label) => {
    expect(tableSizeLabel(size)).toBe(label);
  });
});
