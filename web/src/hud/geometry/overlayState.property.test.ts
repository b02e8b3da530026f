import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { barPlace, layoutPanels } from '../../overlay/overlayLayout';
import { heroScreenSeatOf, readOverlayState, seatPanels } from '../../overlay/overlayState';
import { hudForTable, readHudSettings } from '../settings';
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

// An "overlay:state" payload as a broken core or a hostile test may send it: every field
// missing, of another type or out of range, seats 0 and 11, NaN and infinite numbers, and
// payloads that are not records at all.
const anyField = fc.oneof(fc.jsonValue(), fc.anything());
const anySeat = fc.oneof(fc.integer({ min: -1, max: 12 }), fc.constantFrom(0, 11, Number.NaN, 2.5, '3', null));
const anyCounters = fc.oneof(
  fc.constant(null),
  anyField,
  fc.dictionary(
    fc.constantFrom('hands', 'vpip', 'pfr', 'af', 'threeBet', 'cbet', 'wtsd', 'x'),
    fc.oneof(anyField, fc.record({ count: anyNumber, total: anyNumber }, { requiredKeys: [] })),
  ),
);
const anySeatEntry = fc.oneof(
  { weight: 4, arbitrary: fc.record({ seat: anySeat, player: fc.oneof(fc.string(), anyField), counters: anyCounters }) },
  fc.record({ seat: anySeat, player: fc.oneof(fc.string(), anyField), counters: anyCounters }, { requiredKeys: [] }),
  anyField,
);
const anyHud = fc.oneof(
  anyField,
  fc.record(
    {
      format: fc.oneof(fc.constantFrom(...PANEL_FORMATS, 'nope'), anyField),
      visibleStats: fc.oneof(fc.array(fc.constantFrom('vpip', 'pfr', 'af', 'x')), anyField),
      widths: fc.oneof(fc.dictionary(fc.constantFrom(...PANEL_FORMATS), anyNumber), anyField),
      fontSize: fc.oneof(anyNumber, anyField),
    },
    { requiredKeys: [] },
  ),
);
const overlayPayload = fc.oneof(
  {
    weight: 5,
    arbitrary: fc.record(
      {
        site: fc.oneof(fc.constantFrom('pokerstars', 'winamax', 'other'), anyField),
        tableSize: fc.oneof({ weight: 4, arbitrary: fc.integer({ min: -2, max: 12 }) }, anyNumber, anyField),
        heroSeat: fc.oneof(anySeat, anyField),
        heroScreenSeat: fc.oneof(anySeat, anyField),
        clientHeroScreenSeat: fc.oneof(anySeat, anyField),
        seats: fc.oneof({ weight: 4, arbitrary: fc.array(anySeatEntry, { maxLength: 12 }) }, anyField),
        positions: fc.oneof(fc.dictionary(fc.oneof(fc.nat({ max: 12 }).map(String), fc.string()), anyPoint), anyField),
        panelSize: fc.oneof(fc.constantFrom('xs', 's', 'm', 'l', 'xl', 'xxl'), anyField),
        barAt: fc.oneof(fc.constant(null), anyPoint),
        tableOnlyPositions: fc.oneof(fc.boolean(), anyField),
        waiting: fc.oneof(fc.boolean(), anyField),
        simulated: fc.oneof(fc.boolean(), anyField),
        lab: fc.oneof(fc.boolean(), anyField),
        hud: anyHud,
      },
      // Any key may be missing; the table size and the seats are there most of the time.
      { requiredKeys: ['tableSize', 'seats'] },
    ),
  },
  { weight: 1, arbitrary: anyField },
);

describe('any "overlay:state" payload, read as the overlay page reads it', () => {
  it('gives panels on seats of the table and only finite rectangles, without throwing', () => {
    fc.assert(
      fc.property(
        overlayPayload,
        fc.boolean(),
        fc.record({ width: anyNumber, height: anyNumber }),
        fc.option(fc.record({ width: fc.integer({ min: 0, max: 600 }), height: fc.integer({ min: 0, max: 300 }) })),
        (payload, asJson, window, measuredSize) => {
          // The core sends JSON text; a state made in the page itself may hold any value.
          const raw: unknown = asJson ? JSON.parse(JSON.stringify(payload) ?? 'null') : payload;
          const state = readOverlayState(raw);
          const look = tableLookOf(state.site, state.simulated && !state.lab);
          const panels = seatPanels(state, heroScreenSeatOf(state, look));
          const settings = hudForTable(readHudSettings(state.hud), state.tableSize);
          const seats = panels.map((p) => p.screenSeat);
          expect(new Set(seats).size).toBe(seats.length);
          for (const seat of seats) expect(Number.isInteger(seat) && seat >= 0 && seat < state.tableSize).toBe(true);
          for (const panel of panels) {
            expect(Number.isFinite(panel.player.hands)).toBe(true);
            for (const pair of Object.values(panel.player.stats))
              expect(Number.isFinite(pair.count) && Number.isFinite(pair.total)).toBe(true);
          }
          const layout = layoutPanels({
            drawingArea: window,
            look,
            tableSize: state.tableSize,
            format: settings.format,
            seats,
            measured: new Map(measuredSize ? seats.map((seat) => [seat, measuredSize]) : []),
            kept: state.positions as Record<number, { x: number; y: number }>,
            panelSize: state.panelSize,
            drag: null,
            widen: true,
          });
          expect(finiteRect(layout.picture) && Number.isFinite(layout.scale)).toBe(true);
          expect([...layout.rects.keys()].sort()).toEqual([...seats].sort());
          for (const rect of layout.rects.values()) expect(finiteRect(rect)).toBe(true);
          const bar = barPlace(null, state.barAt, [...layout.rects.values()], { width: 214, height: 26 }, layout.picture);
          expect(finiteRect(bar)).toBe(true);
        },
      ),
      { numRuns: 300 },
    );
  }, 60_000);
});
