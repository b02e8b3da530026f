// What the core says one overlay shows ("overlay:state", `overlay_state`), read leniently: a
// missing or malformed field takes its default, so no state the core or a test sends can
// throw or give a position that is not a finite number. And the panels it asks for: one per
// seated player at a valid seat, on its screen seat, the first player of a screen seat wins.
// And its look, and where the hero sits and whether the seats can be turned.

import { hudPlayerOf } from '../hud/players';
import type { SeatPanel } from '../hud/types';
import { lowestPlateSeat, PANEL_SIZES, PanelSizeName, screenSeatOf, TableLook, tableLookOf, TablePoint } from '../hud/geometry';

export type Fraction = TablePoint;

export interface SeatEntry {
  seat: number;
  player: string;
  counters: Record<string, unknown> | null;
}

export interface OverlayState {
  site: string;
  tableSize: number;
  heroSeat: number | null;
  heroScreenSeat: number | null;
  clientHeroScreenSeat: number | null;
  seats: SeatEntry[];
  positions: Record<string, Fraction>;
  panelSize: PanelSizeName;
  barAt: Fraction | null;
  tableOnlyPositions: boolean;
  waiting: boolean;
  simulated: boolean;
  lab: boolean;
  hud: unknown;
}

function record(value: unknown): Record<string, unknown> | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
}

function finite(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

function wholeOrNull(value: unknown): number | null {
  const n = finite(value);
  return n !== null && Number.isInteger(n) ? n : null;
}

// The core writes 0 for a hero it does not know.
function positiveOrNull(value: unknown): number | null {
  const n = wholeOrNull(value);
  return n !== null && n > 0 ? n : null;
}

function fraction(value: unknown): Fraction | null {
  const r = record(value);
  if (!r) return null;
  const x = finite(r.x);
  const y = finite(r.y);
  return x === null || y === null ? null : { x, y };
}

function bool(value: unknown, fallback: boolean): boolean {
  return typeof value === 'boolean' ? value : fallback;
}

export function readOverlayState(value: unknown): OverlayState {
  const r = record(value) ?? {};
  const size = wholeOrNull(r.tableSize);
  const positions: Record<string, Fraction> = {};
  for (const [seat, at] of Object.entries(record(r.positions) ?? {})) {
    const point = fraction(at);
    if (point && /^\d+$/.test(seat)) positions[seat] = point;
  }
  const seats: SeatEntry[] = [];
  for (const entry of Array.isArray(r.seats) ? r.seats : []) {
    const e = record(entry);
    if (!e) continue;
    const seat = wholeOrNull(e.seat);
    if (seat === null) continue;
    seats.push({ seat, player: typeof e.player === 'string' ? e.player : '', counters: record(e.counters) });
  }
  return {
    site: typeof r.site === 'string' ? r.site : 'pokerstars',
    tableSize: size !== null && size >= 2 && size <= 10 ? size : 6,
    heroSeat: positiveOrNull(r.heroSeat),
    heroScreenSeat: wholeOrNull(r.heroScreenSeat),
    clientHeroScreenSeat: wholeOrNull(r.clientHeroScreenSeat),
    seats,
    positions,
    panelSize: (PANEL_SIZES as readonly string[]).includes(r.panelSize as string) ? (r.panelSize as PanelSizeName) : 'm',
    barAt: fraction(r.barAt),
    tableOnlyPositions: bool(r.tableOnlyPositions, true),
    waiting: bool(r.waiting, false),
    simulated: bool(r.simulated, false),
    lab: bool(r.lab, false),
    hud: record(r.hud) ?? {},
  };
}

// The table's look: a simulated table takes the PokerStars look, unless it is a HUD lab one.
export function overlayLookOf(state: OverlayState): TableLook {
  return tableLookOf(state.site, state.simulated && !state.lab);
}

// The hero's screen seat: Winamax always draws the hero at the bottom; elsewhere the seat the
// user chose, else the client's own, else on a HUD lab table the lowest plate.
export function heroScreenSeatOf(state: OverlayState, look: TableLook): number | null {
  if (look === 'winamax') return lowestPlateSeat(state.tableSize, look);
  return state.heroScreenSeat ?? state.clientHeroScreenSeat ?? (state.lab ? lowestPlateSeat(state.tableSize, look) : null);
}

export function seatPanels(state: OverlayState, heroScreenSeat: number | null): SeatPanel[] {
  const taken = new Set<number>();
  const panels: SeatPanel[] = [];
  for (const entry of state.seats) {
    if (entry.seat < 1 || entry.seat > state.tableSize) continue;
    const screenSeat = screenSeatOf(entry.seat, state.tableSize, state.heroSeat, heroScreenSeat);
    if (taken.has(screenSeat)) continue;
    taken.add(screenSeat);
    panels.push({ screenSeat, player: hudPlayerOf(entry.player, entry.counters), hero: entry.seat === state.heroSeat });
  }
  return panels.sort((a, b) => a.screenSeat - b.screenSeat);
}

// The hero's screen seat turned by some steps (+1 clockwise): where the hero's seat would go.
export function turnedHeroSeat(state: OverlayState, heroScreenSeat: number | null, steps: number): number | null {
  if (steps === 0) return heroScreenSeat;
  if (state.heroSeat === null) return null;
  const at = screenSeatOf(state.heroSeat, state.tableSize, state.heroSeat, heroScreenSeat);
  return (((at + steps) % state.tableSize) + state.tableSize) % state.tableSize;
}

// Seats turn only on the PokerStars look (the Winamax look keeps the hero at the bottom), and
// only around a known hero.
export function canTurnSeats(state: OverlayState): boolean {
  return overlayLookOf(state) !== 'winamax' && state.heroSeat !== null;
}
