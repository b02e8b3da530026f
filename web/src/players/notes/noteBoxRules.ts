// The rules of the Players page's note box beyond its autosave: the status it shows for each
// autosave state, the keys that keep the note at once (Ctrl or ⌘ with Enter or S), the line
// "Today" begins and when the delete button shows.
import { appendNoteLine } from '../../hud/notes/noteKey';
import type { AutosaveState } from '../../hud/notes/noteAutosave';
import { msg } from '../../i18n/msg';

export const STATUS_TEXTS: Readonly<Record<AutosaveState, string | null>> = {
  saving: msg('Saving…'),
  saved: msg('Saved'),
  failed: msg('The note could not be saved. Try again.'),
  dirty: msg('Unsaved changes'),
  kept: null,
};

export function isKeepKey(event: { key: string; ctrlKey: boolean; metaKey: boolean }): boolean {
  return (event.ctrlKey || event.metaKey) && (event.key === 'Enter' || event.key === 's' || event.key === 'S');
}

// The keys named in the footer: "⌘↵" on macOS, "Ctrl+↵" elsewhere.
export function keepKeysText(platform: string): string {
  return /mac/i.test(platform) ? '⌘↵' : 'Ctrl+↵';
}

// The text after "Today": a new line with the day, the caret at its end.
export function todayLine(text: string, day: string): { text: string; caret: number } {
  return appendNoteLine(text, day);
}

export function deleteShown(stored: string | null, text: string): boolean {
  return (stored ?? '') !== '' || text.trim() !== '';
}
