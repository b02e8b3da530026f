import { describe, expect, it } from 'vitest';
import { hudPlayerOf } from '../hud/players';
import type { DragKey } from '../hud/settings';
import type { SeatPanel } from '../hud/types';
import { OpenPopup, PanelClick, popupAfterClick, popupPanelOf } from './panelPopup';

const click = (over: Partial<PanelClick> = {}): PanelClick => ({
  seat: 2,
  player: 'RiverRat',
  onNote: false,
  ctrlKey: false,
  altKey: false,
  shiftKey: false,
  metaKey: false,
  ...over,
});
const open = (seat: number, tab: OpenPopup['tab'], player = 'RiverRat'): OpenPopup => ({ seat, player, tab });

describe('a click on a panel', () => {
  // Unless a row says otherwise: nothing open, the drag key "none", notes shown.
  it.each<{ name: string; click: PanelClick; current?: OpenPopup; key?: DragKey; notes?: boolean; popup: OpenPopup | null }>([
    { name: 'opens the statistics with the drag key "none"', click: click(), popup: open(2, 'stats') },
    { name: 'opens the statistics without the drag key held', click: click(), key: 'control', popup: open(2, 'stats') },
    { name: 'opens the notes from the note mark', click: click({ onNote: true }), popup: open(2, 'notes') },
    {
      name: 'opens the statistics from the note mark without notes',
      click: click({ onNote: true }),
      notes: false,
      popup: open(2, 'stats'),
    },
    { name: 'on the same seat and tab closes the pop-up', current: open(2, 'stats'), click: click(), popup: null },
    {
      name: 'on the note mark of an open seat goes to the notes',
      current: open(2, 'stats'),
      click: click({ onNote: true }),
      popup: open(2, 'notes'),
    },
    { name: 'on another seat moves the pop-up there', current: open(5, 'stats', 'nitbox'), click: click(), popup: open(2, 'stats') },
    { name: 'with Control held does nothing under "none"', click: click({ ctrlKey: true }), popup: null },
    {
      name: 'with the drag key held does nothing',
      current: open(5, 'stats'),
      click: click({ altKey: true }),
      key: 'alt',
      popup: open(5, 'stats'),
    },
    { name: 'with Control held does nothing under another drag key', click: click({ ctrlKey: true }), key: 'shift', popup: null },
    { name: 'with another modifier than the drag key opens', click: click({ shiftKey: true }), key: 'alt', popup: open(2, 'stats') },
  ])('$name', ({ current = null, click, key = 'none', notes = true, popup }) => {
    const after = popupAfterClick(current, click, key, notes);
    expect(after).toEqual(popup);
    if (popup === current) expect(after).toBe(current);
  });
});

describe('the open pop-up', () => {
  const panel = (screenSeat: number, name: string): SeatPanel => ({ screenSeat, player: hudPlayerOf(name, null), hero: false });
  const panels = [panel(2, 'RiverRat'), panel(4, 'nitbox')];

  it.each([
    { name: 'stays while its player sits at its seat', popup: open(2, 'notes'), seat: 2 },
    { name: 'closes when another player sits at its seat', popup: open(4, 'stats'), seat: null },
    { name: 'closes when its seat is empty', popup: open(3, 'stats'), seat: null },
    { name: 'is none when nothing is open', popup: null, seat: null },
  ])('$name', ({ popup, seat }) => {
    expect(popupPanelOf(popup, panels)?.screenSeat ?? null).toBe(seat);
  });
});
