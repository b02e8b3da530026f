// The formats the format picker offers, in its two groups and in the order its previous and
// next buttons step through; the around-the-seat format is not offered (a stored one still
// draws).
import type { FormatKey } from '../settings';

export const PANEL_FORMATS: readonly FormatKey[] = ['extended', 'compact', 'tiles', 'tower', 'twoStreets', 'folderTab', 'spreadsheet'];
export const ONE_LINE_FORMATS: readonly FormatKey[] = ['strip', 'columns', 'cells', 'chips', 'ruler', 'neonRail'];
export const OFFERED_FORMATS: readonly FormatKey[] = [...PANEL_FORMATS, ...ONE_LINE_FORMATS];

// The neighbours of a format in the offered sequence, wrapping around; a format outside it
// steps to the last and the first.
export function neighbourFormats(format: FormatKey): { previous: FormatKey; next: FormatKey } {
  const at = OFFERED_FORMATS.indexOf(format);
  const n = OFFERED_FORMATS.length;
  if (at < 0) return { previous: OFFERED_FORMATS[n - 1], next: OFFERED_FORMATS[0] };
  return { previous: OFFERED_FORMATS[(at + n - 1) % n], next: OFFERED_FORMATS[(at + 1) % n] };
}
