// The player pop-up a panel opens. A click on a panel, with neither Control nor the drag key's
// modifier held, opens it for that seat and player, at the notes when notes are shown and the
// press was on the note mark, else at the statistics; the same click again closes it. It
// closes as soon as its seat is empty or another player sits there.

import type { ModifierState } from '../hud/dragKeys';
import { dragKeyHeld } from '../hud/dragKeys';
import type { DragKey } from '../hud/settings';
import type { SeatPanel } from '../hud/types';

export interface OpenPopup {
  seat: number;
  player: string;
  tab: 'stats' | 'notes';
}

export interface PanelClick extends ModifierState {
  seat: number;
  player: string;
  onNote: boolean; // the press was on the note mark
}

// The pop-up after a click (not one that follows a drop); the same value when the click does nothing.
export function popupAfterClick(current: OpenPopup | null, click: PanelClick, key: DragKey, notesShown: boolean): OpenPopup | null {
  if ((key !== 'none' && dragKeyHeld(click, key)) || click.ctrlKey) return current;
  const tab = notesShown && click.onNote ? 'notes' : 'stats';
  if (current && current.seat === click.seat && current.tab === tab) return null;
  return { seat: click.seat, player: click.player, tab };
}

// The panel the open pop-up belongs to; none when the pop-up must close.
export function popupPanelOf(popup: OpenPopup | null, panels: SeatPanel[]): SeatPanel | null {
  if (!popup) return null;
  const panel = panels.find((p) => p.screenSeat === popup.seat);
  return panel && panel.player.name === popup.player ? panel : null;
}
