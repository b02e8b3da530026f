import { describe, expect, it } from 'vitest';
import { defaultSettings, type OverlaySettings, type SeatPositions } from '../../query/settings';
import {
  discarded,
  hasUnsaved,
  heroSeatChosen,
  heroSeatSettled,
  INITIAL_LAYOUT_STATE,
  layoutKey,
  layoutStatus,
  LayoutState,
  markEnded,
  panelDropped,
  positionsKept,
  putBackStarted,
  saveFailed,
  savedLayout,
  saveStarted,
  shownLayout,
} from './layoutState';

const SAVED: SeatPositions = { '0': { x: 0.5, y: 0.9 }, '3': { x: 0.2, y: 0.1 } };
const overlay = (heroSeat?: number): OverlaySettings => ({
  ...defaultSettings().overlay,
  positions: { pokerstars: { '6': SAVED } },
  heroSeats: heroSeat === undefined ? {} : { pokerstars: { '6': heroSeat } },
});
const SIX = layoutKey('pokerstars', 6);
const NINE = layoutKey('pokerstars', 9);

// A whole save as the screen runs it: the points, then the seat when one follows; answers the
// state and what was sent.
function runSave(state: LayoutState, settings: OverlaySettings, key: string, putBack = false) {
  const saved = savedLayout(settings, 'pokerstars', Number(key.split('/')[1]));
  const started = putBack ? putBackStarted(state) : saveStarted(state, saved, key);
  if (!started) return null;
  const sent: unknown[] = [started.positions];
  const after = positionsKept(started.state, key, started.positions, saved, putBack);
  if (after.heroSeat === undefined) return { state: after.state, sent };
  sent.push(after.heroSeat);
  return { state: heroSeatSettled(after.state, key, after.heroSeat, true), sent };
}

describe('the table layout', () => {
  it('reads the saved layout of a site and size, empty when absent', () => {
    expect(savedLayout(overlay(2), 'pokerstars', 6)).toEqual({ positions: SAVED, heroSeat: 2 });
    expect(savedLayout(overlay(), 'winamax', 9)).toEqual({ positions: {}, heroSeat: null });
    expect(savedLayout(null, 'pokerstars', 6)).toEqual({ positions: {}, heroSeat: null });
  });

  it.each([
    ['on its saved point: nothing unsaved', { x: 0.5, y: 0.9 }, false, 'moved'],
    ['elsewhere: not saved yet', { x: 0.5, y: 0.8 }, true, 'unsaved'],
  ])('drops a panel %s', (_, at, unsaved, status) => {
    const saved = savedLayout(overlay(), 'pokerstars', 6);
    const state = panelDropped(INITIAL_LAYOUT_STATE, saved, SIX, 0, at);
    expect(hasUnsaved(state, saved, SIX)).toBe(unsaved);
    expect(layoutStatus(state, saved, SIX).kind).toBe(status);
    expect(saveStarted(state, saved, SIX) !== null).toBe(unsaved);
  });

  it('keeps what is pending per site and size: 6 → 9 → 6', () => {
    const saved6 = savedLayout(overlay(), 'pokerstars', 6);
    const saved9 = savedLayout(overlay(), 'pokerstars', 9);
    let state = panelDropped(INITIAL_LAYOUT_STATE, saved6, SIX, 1, { x: 0.3, y: 0.3 });
    expect(hasUnsaved(state, saved9, NINE)).toBe(false);
    expect(shownLayout(state, saved9, NINE).positions).toEqual({});
    state = panelDropped(state, saved9, NINE, 4, { x: 0.6, y: 0.6 });
    expect(hasUnsaved(state, saved6, SIX)).toBe(true);
    expect(shownLayout(state, saved6, SIX).positions).toEqual({ ...SAVED, '1': { x: 0.3, y: 0.3 } });
    expect(layoutStatus(discarded(state, SIX), saved6, SIX)).toEqual({ kind: 'moved', count: 2 });
    expect(hasUnsaved(discarded(state, SIX), saved9, NINE)).toBe(true);
  });

  it('saves "Where you sit" alone: the positions unchanged, then the seat', () => {
    const settings = overlay();
    const state = heroSeatChosen(INITIAL_LAYOUT_STATE, SIX, 4);
    expect(layoutStatus(state, savedLayout(settings, 'pokerstars', 6), SIX).kind).toBe('unsaved');
    const run = runSave(state, settings, SIX);
    expect(run?.sent).toEqual([SAVED, 4]);
    expect(run?.state.pending).toEqual({});
    expect(run?.state.saving).toBe(false);
  });

  it('sends no seat when the pending one is the one saved', () => {
    const settings = overlay(4);
    let state = heroSeatChosen(INITIAL_LAYOUT_STATE, SIX, 4);
    state = panelDropped(state, savedLayout(settings, 'pokerstars', 6), SIX, 0, { x: 0.1, y: 0.1 });
    const run = runSave(state, settings, SIX);
    expect(run?.sent).toEqual([{ ...SAVED, '0': { x: 0.1, y: 0.1 } }]);
    expect(run?.state.pending).toEqual({});
  });

  it('runs one save at a time', () => {
    const saved = savedLayout(overlay(), 'pokerstars', 6);
    const state = panelDropped(INITIAL_LAYOUT_STATE, saved, SIX, 0, { x: 0.1, y: 0.1 });
    const started = saveStarted(state, saved, SIX);
    expect(started?.state.saving).toBe(true);
    expect(saveStarted(started!.state, saved, SIX)).toBeNull();
    expect(putBackStarted(started!.state)).toBeNull();
  });

  it('keeps a drop made while the save ran', () => {
    const saved = savedLayout(overlay(), 'pokerstars', 6);
    const state = panelDropped(INITIAL_LAYOUT_STATE, saved, SIX, 0, { x: 0.1, y: 0.1 });
    const started = saveStarted(state, saved, SIX)!;
    const moved = panelDropped(started.state, saved, SIX, 0, { x: 0.2, y: 0.2 });
    const after = positionsKept(moved, SIX, started.positions, saved);
    expect(after.state.pending[SIX]?.positions?.['0']).toEqual({ x: 0.2, y: 0.2 });
  });

  it('"Put them back" sends {} and drops the pending points; a pending seat stays, unsent', () => {
    const settings = overlay();
    const saved = savedLayout(settings, 'pokerstars', 6);
    let state = panelDropped(INITIAL_LAYOUT_STATE, saved, SIX, 0, { x: 0.1, y: 0.1 });
    state = heroSeatChosen(state, SIX, 2);
    const run = runSave(state, settings, SIX, true);
    expect(run?.sent).toEqual([{}]);
    expect(run?.state.pending[SIX]).toEqual({ heroSeat: 2 });
    // Once the core answers the empty layout, nothing moved shows.
    const emptied = { ...settings, positions: {} };
    expect(shownLayout(run!.state, savedLayout(emptied, 'pokerstars', 6), SIX).positions).toEqual({});
  });

  it('keeps what is pending when the save fails, and says so until the next save', () => {
    const saved = savedLayout(overlay(), 'pokerstars', 6);
    const state = panelDropped(INITIAL_LAYOUT_STATE, saved, SIX, 0, { x: 0.1, y: 0.1 });
    const failed = saveFailed(saveStarted(state, saved, SIX)!.state);
    expect(failed.saving).toBe(false);
    expect(layoutStatus(failed, saved, SIX).kind).toBe('failed');
    expect(hasUnsaved(failed, saved, SIX)).toBe(true);
    const again = saveStarted(failed, saved, SIX)!;
    expect(positionsKept(again.state, SIX, again.positions, saved).state.failed).toBe(false);
  });

  it('keeps a hero seat that could not be kept pending', () => {
    const settings = overlay();
    const saved = savedLayout(settings, 'pokerstars', 6);
    const started = saveStarted(heroSeatChosen(INITIAL_LAYOUT_STATE, SIX, 3), saved, SIX)!;
    const after = positionsKept(started.state, SIX, started.positions, saved);
    expect(after.heroSeat).toBe(3);
    const settled = heroSeatSettled(after.state, SIX, 3, false);
    expect(settled.pending[SIX]).toEqual({ heroSeat: 3 });
    expect(layoutStatus(settled, saved, SIX).kind).toBe('failed');
  });

  it('marks the key saved until its own 4,000 ms end', () => {
    const settings = overlay();
    const saved = savedLayout(settings, 'pokerstars', 6);
    const first = runSave(panelDropped(INITIAL_LAYOUT_STATE, saved, SIX, 0, { x: 0.1, y: 0.1 }), settings, SIX)!.state;
    const kept = { ...settings, positions: { pokerstars: { '6': { ...SAVED, '0': { x: 0.1, y: 0.1 } } } } };
    const keptSaved = savedLayout(kept, 'pokerstars', 6);
    expect(layoutStatus(first, keptSaved, SIX).kind).toBe('saved');
    const second = runSave(panelDropped(first, keptSaved, SIX, 3, { x: 0.4, y: 0.4 }), kept, SIX)!.state;
    expect(markEnded(second, first.mark!.save).mark).toEqual(second.mark);
    expect(markEnded(second, second.mark!.save).mark).toBeNull();
  });

  it.each([
    ['no position', {}, { kind: 'default' }],
    ['two positions', SAVED, { kind: 'moved', count: 2 }],
  ])('counts the panels moved: %s', (_, positions, status) => {
    const settings = { ...overlay(), positions: { pokerstars: { '6': positions } } };
    expect(layoutStatus(INITIAL_LAYOUT_STATE, savedLayout(settings, 'pokerstars', 6), SIX)).toEqual(status);
  });
});
