import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { tableLayout } from './layouts';
import { panelBaseSize, panelSizeScale } from './panelSizes';
import { hudScale, tableLookOf, tablePictureArea } from './picture';
import { defaultPanelPlaces, panelPlaces, settleKeptPanels } from './places';
import { barHome, barRect, isTablePoint, pointOfRect, rectAtPoint } from './rects';
import { screenSeatOf } from './seats';
import { PANEL_FORMATS, type Rect } from './types';

// Numbers as a broken or hostile table state may hold them.
const anyNumber = fc.oneof(fc.double(), fc.integer({ min: -5, max: 3000 }), fc.constantFrom(Number.NaN, Infinity, -Infinity, 0));
const anyPoint = fc.oneof(fc.record({ x: anyNumber, y: anyNumber }), fc.anything());

const overlayState = fc.record({
  site: fc.constantFrom('pokerstars', 'winamax', 'partypoker', 'other'),
  simulated: fc.boolean(),
  tableSize: fc.oneof(fc.integer({ min: -2, max: 26 }), fc.constantFrom(Number.NaN, 2.5)),
  seats: fc.array(fc.oneof(fc.integer({ min: -1, max: 12 }), fc.constantFrom(Number.NaN, 0, 11)), { maxLength: 12 }),
  heroSeat: fc.oneof(fc.constant(null), fc.integer({ min: -1, max: 12 }), fc.constant(Number.NaN)),
  heroScreenSeat: fc.oneof(fc.constant(null), fc.integer({ min: -1, max: 12 }), fc.constant(Number.NaN)),
  positions: fc.dictionary(fc.oneof(fc.nat({ max: 12 }).map(String), fc.string()), anyPoint),
  barAt: fc.oneof(fc.constant(null), anyPoint),
  window: fc.record({ width: anyNumber, height: anyNumber }),
  format: fc.constantFrom(...PANEL_FORMATS),
  panelSize: fc.constantFrom('xs', 's', 'm', 'l', 'xl', 'xxl', 'huge'),
  measured: fc.option(fc.record({ width: anyNumber, height: anyNumber })),
});

const finiteRect = (r: Rect) => [r.left, r.top, r.width, r.height].every(Number.isFinite);

describe('geometry of any table state', () => {
  it('never throws and never gives a non-finite rectangle or point', () => {
    fc.assert(
      fc.property(overlayState, (state) => {
        const look = tableLookOf(state.site, state.simulated);
        const picture = tablePictureArea(state.window, look);
        expect(finiteRect(picture)).toBe(true);
        const scale = hudScale(picture) * panelSizeScale(state.panelSize);
        // The page rounds measured sizes up to tens before it places panels.
        const measured = state.measured ?? panelBaseSize(state.format);
        const size = { width: Math.ceil(measured.width / 10) * 10, height: Math.ceil(measured.height / 10) * 10 };
        const places = panelPlaces(state.tableSize, size, state.positions as Record<number, unknown>, look);
        const standard = defaultPanelPlaces(state.tableSize, size, look);
        const plates = tableLayout(state.tableSize, look).plates;
        // The page shows the seats that are whole numbers within the table, first one per screen seat.
        const shown = new Map<number, number>();
        for (const seat of state.seats) {
          if (!Number.isInteger(seat) || !(seat >= 1 && seat <= state.tableSize)) continue;
          const screen = screenSeatOf(seat, state.tableSize, state.heroSeat, state.heroScreenSeat);
          expect(screen >= 0 && screen < state.tableSize).toBe(true);
          if (!shown.has(screen)) shown.set(screen, seat);
        }
        const entries = [...shown.keys()].map((screen) => ({
          seat: screen,
          point: places[screen],
          kept: isTablePoint((state.positions as Record<number, unknown>)[screen]),
          standard: standard[screen],
          plate: plates[screen],
        }));
        const rectOf = (point: { x: number; y: number }) => rectAtPoint(point, size, picture, scale);
        const settled = settleKeptPanels(entries, rectOf, picture);
        const rects = [...settled.values()].map(rectOf);
        for (const rect of rects) {
          expect(finiteRect(rect)).toBe(true);
          const point = pointOfRect(rect, picture);
          expect(Number.isFinite(point.x) && Number.isFinite(point.y)).toBe(true);
        }
        const barSize = { width: 214, height: 26 };
        const bar = barRect(isTablePoint(state.barAt) ? state.barAt : (state.barAt as never), barSize, picture);
        expect(finiteRect(bar)).toBe(true);
        const home = barHome(rects, barSize, picture);
        expect(finiteRect(barRect(home, barSize, picture))).toBe(true);
      }),
      { numRuns: 200 },
    );
    // Every new size of panel is a cold place search: give the runs room.
  }, 60_000);
});
