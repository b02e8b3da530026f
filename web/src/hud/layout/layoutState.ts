// The table-layout screen's rules, pure: the unsaved changes kept per site and table size for
// the screen's life (pending panel points and a pending hero seat), what is shown (the pending
// values over the saved ones), the status line, and the saves: one at a time, the positions
// first and the hero seat after them only when it changed, the key marked saved for 4,000 ms.
// Putting every panel back saves an empty layout and drops the key's pending points once that
// is kept (a pending hero seat stays pending, unsent); a failed save keeps what is pending.
import type { OverlaySettings, SeatPositions } from '../../query/settings';
import type { TablePoint } from '../geometry';

export const SAVED_MARK_MS = 4000;

export interface Layout {
  positions: SeatPositions;
  heroSeat: number | null;
}

// What the user changed at one site and size; an absent value is not pending.
export interface Pending {
  positions?: SeatPositions;
  heroSeat?: number | null;
}

export interface LayoutState {
  pending: Readonly<Record<string, Pending>>;
  saving: boolean;
  failed: boolean;
  // The key last saved, with the number of that save (its mark ends only its own).
  mark: { key: string; save: number } | null;
  saves: number;
}

export const INITIAL_LAYOUT_STATE: LayoutState = { pending: {}, saving: false, failed: false, mark: null, saves: 0 };

export const layoutKey = (site: string, size: number) => `${site}/${size}`;

const EMPTY: SeatPositions = {};

// The layout kept in the settings for a site and size: no points and no seat when absent.
export function savedLayout(overlay: OverlaySettings | null, site: string, size: number): Layout {
  const positions = overlay?.positions?.[site]?.[String(size)] ?? EMPTY;
  const seat = overlay?.heroSeats?.[site]?.[String(size)];
  return { positions, heroSeat: typeof seat === 'number' ? seat : null };
}

export function shownLayout(state: LayoutState, saved: Layout, key: string): Layout {
  const pending = state.pending[key];
  return {
    positions: pending?.positions ?? saved.positions,
    heroSeat: pending && pending.heroSeat !== undefined ? pending.heroSeat : saved.heroSeat,
  };
}

// The same seats at the same points.
export function samePositions(a: SeatPositions, b: SeatPositions): boolean {
  const seats = Object.keys(a);
  return (
    seats.length === Object.keys(b).length &&
    seats.every((seat) => b[seat] !== undefined && a[seat].x === b[seat].x && a[seat].y === b[seat].y)
  );
}

export function hasUnsaved(state: LayoutState, saved: Layout, key: string): boolean {
  const pending = state.pending[key];
  if (!pending) return false;
  if (pending.positions && !samePositions(pending.positions, saved.positions)) return true;
  return pending.heroSeat !== undefined && pending.heroSeat !== saved.heroSeat;
}

export type LayoutStatus =
  { kind: 'failed' } | { kind: 'saved' } | { kind: 'unsaved' } | { kind: 'default' } | { kind: 'moved'; count: number };

export function layoutStatus(state: LayoutState, saved: Layout, key: string): LayoutStatus {
  if (state.failed) return { kind: 'failed' };
  const unsaved = hasUnsaved(state, saved, key);
  if (state.mark?.key === key && !unsaved) return { kind: 'saved' };
  if (unsaved) return { kind: 'unsaved' };
  const count = Object.keys(shownLayout(state, saved, key).positions).length;
  return count === 0 ? { kind: 'default' } : { kind: 'moved', count };
}

function withPending(state: LayoutState, key: string, pending: Pending): LayoutState {
  const all = { ...state.pending };
  if (pending.positions === undefined && pending.heroSeat === undefined) delete all[key];
  else all[key] = pending;
  return { ...state, pending: all };
}

// A panel dropped: the shown points with the seat's new one become pending.
export function panelDropped(state: LayoutState, saved: Layout, key: string, seat: number, at: TablePoint): LayoutState {
  const positions = { ...shownLayout(state, saved, key).positions, [String(seat)]: { x: at.x, y: at.y } };
  return withPending(state, key, { ...state.pending[key], positions });
}

// "Where you sit" chosen: pending, and the saved mark and the error go.
export function heroSeatChosen(state: LayoutState, key: string, seat: number | null): LayoutState {
  return { ...withPending(state, key, { ...state.pending[key], heroSeat: seat }), mark: null, failed: false };
}

export function discarded(state: LayoutState, key: string): LayoutState {
  return withPending(state, key, {});
}

// "Save layout": the points to send, or none while a save runs or nothing is unsaved.
export function saveStarted(state: LayoutState, saved: Layout, key: string): { state: LayoutState; positions: SeatPositions } | null {
  if (state.saving || !hasUnsaved(state, saved, key)) return null;
  return { state: { ...state, saving: true }, positions: shownLayout(state, saved, key).positions };
}

// "Put them back", confirmed: an empty layout to send, or none while a save runs.
export function putBackStarted(state: LayoutState): { state: LayoutState; positions: SeatPositions } | null {
  if (state.saving) return null;
  return { state: { ...state, saving: true }, positions: {} };
}

// The points were kept: pending points still equal to those sent go (all of them after a
// put-back), the key is marked saved, and the hero seat to send follows when one is pending
// and differs from the seat saved before (the save stays running until it is answered).
export function positionsKept(
  state: LayoutState,
  key: string,
  sent: SeatPositions,
  savedBefore: Layout,
  putBack = false,
): { state: LayoutState; heroSeat?: number | null } {
  const pending = { ...state.pending[key] };
  if (pending.positions && (putBack || samePositions(pending.positions, sent))) delete pending.positions;
  const heroSeat = putBack ? undefined : pending.heroSeat;
  const sendSeat = heroSeat !== undefined && heroSeat !== savedBefore.heroSeat;
  if (!putBack && heroSeat !== undefined && !sendSeat) delete pending.heroSeat;
  const saves = state.saves + 1;
  const next = { ...withPending(state, key, pending), saving: sendSeat, failed: false, mark: { key, save: saves }, saves };
  return sendSeat ? { state: next, heroSeat } : { state: next };
}

// The hero seat sent after the points was kept, or not: kept, it stops being pending (when it
// is still the one sent); not kept, it stays pending and the failure shows.
export function heroSeatSettled(state: LayoutState, key: string, seat: number | null, kept: boolean): LayoutState {
  if (!kept) return { ...state, saving: false, failed: true, mark: null };
  const pending = { ...state.pending[key] };
  if (pending.heroSeat === seat) delete pending.heroSeat;
  return { ...withPending(state, key, pending), saving: false };
}

export function saveFailed(state: LayoutState): LayoutState {
  return { ...state, saving: false, failed: true, mark: null };
}

// The 4,000 ms of a save's mark are over.
export function markEnded(state: LayoutState, save: number): LayoutState {
  return state.mark?.save === save ? { ...state, mark: null } : state;
}
