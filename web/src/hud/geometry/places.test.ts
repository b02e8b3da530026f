import { describe, expect, it } from 'vitest';
import { seatPlates, tableLayout } from './layouts';
import { panelBaseSize, panelSizeScale } from './panelSizes';
import { REFERENCE_PICTURE } from './picture';
import {
  clearPanelPlaceCache,
  defaultPanelPlaces,
  fixedPanelWidth,
  hasFixedPanelPlaces,
  panelPlaces,
  searchPanelPlaces,
  settleKeptPanels,
} from './places';
import { growRect, rectsOverlap } from './rects';
import { seatCandidates } from './search';
import { PANEL_FORMATS, PANEL_SIZES, type Rect, type Size, type TableLook, type TablePoint } from './types';

const LOOKS: TableLook[] = ['pokerstars', 'winamax'];
const SIZES = [2, 3, 4, 5, 6, 7, 8, 9, 10];

function rectAround(point: TablePoint, panel: Size, picture: Size): Rect {
  return { left: point.x * picture.width - panel.width / 2, top: point.y * picture.height - panel.height / 2, ...panel };
}

describe('fixed default places', () => {
  it.each([
    ['pokerstars', [2, 3, 4, 5, 6, 7, 9]],
    ['winamax', [6, 9]],
  ] as const)('exist for %s at %j seats only', (look, sizes) => {
    expect(SIZES.filter((size) => hasFixedPanelPlaces(size, look))).toEqual(sizes);
  });

  it('are the measured top-edge centres moved down by half the panel height', () => {
    const panel = { width: 180, height: 110 };
    const stars = defaultPanelPlaces(6, panel, 'pokerstars');
    const winamax = defaultPanelPlaces(6, panel, 'winamax');
    expect(stars[0].x).toBe(0.81);
    expect(stars[0].y).toBeCloseTo(0.317 + 110 / 728 / 2, 12);
    expect(winamax[0].x).toBe(0.909);
    expect(winamax[0].y).toBeCloseTo(0.314 + 110 / ((1056 * 755) / 1015) / 2, 12);
    expect(stars).not.toEqual(winamax);
  });

  it.each([
    ['pokerstars', 2],
    ['pokerstars', 3],
    ['pokerstars', 4],
    ['pokerstars', 5],
    ['pokerstars', 6],
    ['pokerstars', 7],
    ['pokerstars', 9],
    ['winamax', 6],
    ['winamax', 9],
  ] as const)('put each panel of %s %d-max nearest its own seat', (look, size) => {
    const plates = seatPlates(size, look);
    const nearest = defaultPanelPlaces(size, { width: 0, height: 0 }, look).map((place) => {
      const distances = plates.map((plate) => Math.hypot(place.x - plate.x, place.y - plate.y));
      return distances.indexOf(Math.min(...distances));
    });
    expect(nearest).toEqual(plates.map((_, seat) => seat));
  });

  it('fix the compact width only at 9-seat Winamax tables', () => {
    expect(fixedPanelWidth(9, 'winamax', 'compact')).toBe(6.847);
    expect(fixedPanelWidth(9, 'winamax', 'extended')).toBeNull();
    expect(fixedPanelWidth(6, 'winamax', 'compact')).toBeNull();
    expect(fixedPanelWidth(9, 'pokerstars', 'compact')).toBeNull();
  });
});

describe('searched default places', () => {
  it('serve a 4-seat Winamax table, which has no measured picture', () => {
    const panel = panelBaseSize('extended');
    const found = searchPanelPlaces(4, panel, 'winamax');
    expect(hasFixedPanelPlaces(4, 'winamax')).toBe(false);
    expect(found.level).not.toBeNull();
    expect(defaultPanelPlaces(4, panel, 'winamax')).toEqual(found.places);
  });

  it('are cached per look, size and panel size to two decimals', () => {
    clearPanelPlaceCache();
    const first = searchPanelPlaces(8, { width: 180.001, height: 110 }, 'pokerstars');
    expect(searchPanelPlaces(8, { width: 180.004, height: 110 }, 'pokerstars')).toBe(first);
    expect(searchPanelPlaces(8, { width: 180.01, height: 110 }, 'pokerstars')).not.toBe(first);
    expect(searchPanelPlaces(8, { width: 180, height: 110 }, 'winamax')).not.toBe(first);
  });

  it('hand out places the caller cannot change in the cache', () => {
    const places = defaultPanelPlaces(10, { width: 150, height: 70 }, 'pokerstars');
    places[0].x = 2;
    expect(defaultPanelPlaces(10, { width: 150, height: 70 }, 'pokerstars')[0].x).not.toBe(2);
  });

  it('put every panel centred 4 pixels below its seat when no level succeeds', () => {
    const panel = { width: 2000, height: 40 };
    const found = searchPanelPlaces(8, panel, 'pokerstars');
    expect(found.level).toBeNull();
    const picture = REFERENCE_PICTURE.pokerstars;
    tableLayout(8, 'pokerstars', picture).seats.forEach((seat, index) => {
      expect(found.places[index].x).toBeCloseTo(Math.min(1, Math.max(0, (seat.left + seat.width / 2) / picture.width)), 9);
      expect(found.places[index].y).toBeCloseTo((seat.top + seat.height + 4 + 20) / picture.height, 9);
    });
  });

  // Every look and size (the search serves any of them), every format and panel size.
  const combos = LOOKS.flatMap((look) => SIZES.map((size) => ({ look, size, layout: tableLayout(size, look, REFERENCE_PICTURE[look]) })));
  it.each(combos.map((c) => [c.look, c.size, c] as const))(
    '%s %d-max: a level that succeeds gives places inside the picture, clear of its obstacles and apart',
    (_look, _size, { look, size, layout }) => {
      const picture = REFERENCE_PICTURE[look];
      for (const format of PANEL_FORMATS) {
        for (const sizeName of PANEL_SIZES) {
          const base = panelBaseSize(format);
          const scale = panelSizeScale(sizeName);
          const panel = { width: base.width * scale, height: base.height * scale };
          const found = searchPanelPlaces(size, panel, look);
          expect(found.places, `${format} ${sizeName}`).toHaveLength(size);
          if (found.level === null) continue;
          const level = found.level;
          const rects = found.places.map((p) => rectAround(p, panel, picture));
          const grownAvoid = [
            ...(level <= 4 ? layout.seats : []),
            ...(level <= 3 ? layout.controls : []),
            ...(level <= 1 ? layout.bets : []),
          ];
          rects.forEach((rect, seat) => {
            const where = `${format} ${sizeName} seat ${seat} level ${level}`;
            expect(rect.left, where).toBeGreaterThanOrEqual(-1e-6);
            expect(rect.top, where).toBeGreaterThanOrEqual(-1e-6);
            expect(rect.left + rect.width, where).toBeLessThanOrEqual(picture.width + 1e-6);
            expect(rect.top + rect.height, where).toBeLessThanOrEqual(picture.height + 1e-6);
            const grown = growRect(rect, 3 - 1e-9);
            expect(
              grownAvoid.some((obstacle) => rectsOverlap(grown, obstacle)),
              where,
            ).toBe(false);
            if (level <= 2) expect(rectsOverlap(shrunk(rect), layout.board), where).toBe(false);
            rects.slice(seat + 1).forEach((other) => expect(rectsOverlap(grown, other), `${where} and a later seat`).toBe(false));
          });
        }
      }
    },
    // Seventy cold searches per table: room for a loaded machine.
    60_000,
  );
});

// Rounding in turning places to fractions and back: compare a hair inside.
function shrunk(rect: Rect): Rect {
  return growRect(rect, -1e-9);
}

describe('the order of the candidates around a seat', () => {
  const seat: Rect = { left: 400, top: 300, width: 100, height: 50 };
  const panel = { width: 60, height: 20 };
  const picture = { width: 2000, height: 2000 };
  // The seat's centre (450) lies left of the felt centre: outer is the left side.
  const candidates = seatCandidates(seat, panel, 1000, picture);
  const at = (index: number) => [candidates[index].left, candidates[index].top];

  it('tries the twelve unshifted places first', () => {
    expect(candidates).toHaveLength(12 + 4 * 20);
    expect([0, 1, 2].map(at)).toEqual([
      [420, 354],
      [400, 354],
      [440, 354],
    ]);
    expect([3, 4, 5].map(at)).toEqual([
      [420, 276],
      [400, 276],
      [440, 276],
    ]);
    expect([6, 7, 8].map(at)).toEqual([
      [336, 315],
      [336, 300],
      [336, 330],
    ]);
    expect([9, 10, 11].map(at)).toEqual([
      [504, 315],
      [504, 300],
      [504, 330],
    ]);
  });

  it('then below, above, outer and inner each through the shifts −15, +15 … ±150', () => {
    expect([12, 13, 14, 31].map(at)).toEqual([
      [405, 354],
      [435, 354],
      [390, 354],
      [570, 354],
    ]);
    expect([32, 33, 51].map(at)).toEqual([
      [405, 276],
      [435, 276],
      [570, 276],
    ]);
    expect([52, 53, 71].map(at)).toEqual([
      [336, 300],
      [336, 330],
      [336, 465],
    ]);
    expect([72, 91].map(at)).toEqual([
      [504, 300],
      [504, 465],
    ]);
  });

  it('mirrors the sides for a seat right of the felt centre and drops places off the picture', () => {
    const right = seatCandidates(seat, panel, 100, picture);
    expect([right[1].left, right[2].left, right[6].left, right[9].left]).toEqual([440, 400, 504, 336]);
    const edge = seatCandidates({ left: 0, top: 0, width: 100, height: 50 }, panel, 1000, { width: 300, height: 300 });
    expect(edge.every((r) => r.left >= 0 && r.top >= 0)).toBe(true);
    expect(edge[0]).toEqual({ left: 20, top: 54, width: 60, height: 20 });
  });
});

describe('places in force', () => {
  const panel = { width: 180, height: 110 };
  it('take each valid kept position and ignore the others', () => {
    const defaults = defaultPanelPlaces(6, panel, 'pokerstars');
    const kept = { 0: { x: 1.2, y: 0.5 }, 1: { x: 0.3, y: 0.4 }, 2: 'left', 4: { x: 0, y: 1 }, 9: { x: 0.5, y: 0.5 } };
    const places = panelPlaces(6, panel, kept, 'pokerstars');
    expect(places).toEqual([defaults[0], { x: 0.3, y: 0.4 }, defaults[2], defaults[3], { x: 0, y: 1 }, defaults[5]]);
    expect(panelPlaces(6, panel, new Map([[3, { x: 0.1, y: 0.2 }]]), 'pokerstars')[3]).toEqual({ x: 0.1, y: 0.2 });
    expect(panelPlaces(6, panel, null, 'pokerstars')).toEqual(defaults);
  });
});

describe('settling kept panels', () => {
  const picture = { width: 1000, height: 1000 };
  const size = 100;
  const rectOf = (p: TablePoint): Rect => ({ left: p.x * 1000 - size / 2, top: p.y * 1000 - size / 2, width: size, height: size });
  const entry = (seat: number, point: TablePoint, kept: boolean, standard: TablePoint, plate: TablePoint) => ({
    seat,
    point,
    kept,
    standard,
    plate,
  });

  it.each([
    [
      'sends back the kept one farther from its plate when both were dropped on one spot',
      [
        entry(0, { x: 0.5, y: 0.5 }, true, { x: 0.1, y: 0.1 }, { x: 0.45, y: 0.5 }),
        entry(1, { x: 0.5, y: 0.5 }, true, { x: 0.9, y: 0.9 }, { x: 0.8, y: 0.8 }),
      ],
      { 0: { x: 0.5, y: 0.5 }, 1: { x: 0.9, y: 0.9 } },
    ],
    [
      'sends back the first of two kept ones on a tie',
      [
        entry(0, { x: 0.5, y: 0.5 }, true, { x: 0.1, y: 0.1 }, { x: 0.4, y: 0.5 }),
        entry(1, { x: 0.5, y: 0.5 }, true, { x: 0.9, y: 0.9 }, { x: 0.6, y: 0.5 }),
      ],
      { 0: { x: 0.1, y: 0.1 }, 1: { x: 0.5, y: 0.5 } },
    ],
    [
      'sends back the kept one, not the standing one it covers',
      [
        entry(0, { x: 0.5, y: 0.5 }, false, { x: 0.5, y: 0.5 }, { x: 0.5, y: 0.5 }),
        entry(1, { x: 0.52, y: 0.5 }, true, { x: 0.9, y: 0.9 }, { x: 0.9, y: 0.9 }),
      ],
      { 0: { x: 0.5, y: 0.5 }, 1: { x: 0.9, y: 0.9 } },
    ],
    [
      'leaves kept panels that cover less than half of one another',
      [
        entry(0, { x: 0.5, y: 0.5 }, true, { x: 0.1, y: 0.1 }, { x: 0.5, y: 0.5 }),
        entry(1, { x: 0.56, y: 0.5 }, true, { x: 0.9, y: 0.9 }, { x: 0.5, y: 0.5 }),
      ],
      { 0: { x: 0.5, y: 0.5 }, 1: { x: 0.56, y: 0.5 } },
    ],
    [
      'leaves two standing panels alone even when they overlap',
      [
        entry(0, { x: 0.5, y: 0.5 }, false, { x: 0.5, y: 0.5 }, { x: 0.5, y: 0.5 }),
        entry(1, { x: 0.5, y: 0.5 }, false, { x: 0.5, y: 0.5 }, { x: 0.5, y: 0.5 }),
      ],
      { 0: { x: 0.5, y: 0.5 }, 1: { x: 0.5, y: 0.5 } },
    ],
    [
      'keeps settling while a panel sent back lands on another kept one',
      [
        entry(0, { x: 0.5, y: 0.5 }, true, { x: 0.2, y: 0.2 }, { x: 0.5, y: 0.5 }),
        entry(1, { x: 0.5, y: 0.5 }, true, { x: 0.8, y: 0.8 }, { x: 0.9, y: 0.1 }),
        entry(2, { x: 0.8, y: 0.8 }, true, { x: 0.3, y: 0.7 }, { x: 0.1, y: 0.9 }),
      ],
      { 0: { x: 0.5, y: 0.5 }, 1: { x: 0.8, y: 0.8 }, 2: { x: 0.3, y: 0.7 } },
    ],
  ])('%s', (_, entries, expected) => {
    expect(Object.fromEntries(settleKeptPanels(entries, rectOf, picture))).toEqual(expected);
  });
});
