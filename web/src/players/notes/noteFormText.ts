// What the note form of a player's "Notes" tab shows when the player or the stored note
// changes: a new player takes the stored note; a note stored elsewhere (another window) is
// taken only while the text still equals the old stored note, so that words typed here are
// never wiped by another window's save.
import { sameNote } from '../../hud/notes/noteKey';

export interface NoteFormShown {
  player: string;
  stored: string;
  text: string;
}

// The text to show and whether the error is cleared, or none when the form keeps its own.
export function noteFormReset(shown: NoteFormShown, player: string, stored: string): { text: string } | null {
  if (player !== shown.player) return { text: stored };
  if (stored === shown.stored) return null;
  return sameNote(shown.text, shown.stored) ? { text: stored } : null;
}

// "Save note" (and Ctrl+Enter) is on only when the text differs from the stored note once both
// are trimmed.
export function noteChanged(text: string, stored: string): boolean {
  return !sameNote(text, stored);
}
