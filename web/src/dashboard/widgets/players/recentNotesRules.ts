// Which notes the "Recent notes" widget lists and how it dates them: the notes of the picked
// sites (all when none is picked), newest first (a time that cannot be read counts as oldest),
// then by player name, at most 30; a note's day reads "Today" or "Yesterday" on the user's
// clock, else the short month and day, with the year when it is not this year's.
import { dateFormat } from '../../../format/formatters';
import type { Translate } from '../../../format/translate';
import { addDays } from '../../../format/zones';
import { parseNoteKey, type NotesMap } from '../../../hud/notes/noteKey';
import { msg } from '../../../i18n/msg';
import { dayInZone, type DayClock } from '../../../query/clock';

export const NOTES_SHOWN = 30;
export const NOTES_MIN_ROWS = 5;

export interface RecentNote {
  site: string;
  name: string;
  note: string;
  // Milliseconds since the epoch; NaN when the time cannot be read.
  at: number;
}

const TODAY = msg('Today');
const YESTERDAY = msg('Yesterday');

function byNewest(a: RecentNote, b: RecentNote): number {
  const aKnown = Number.isFinite(a.at);
  const bKnown = Number.isFinite(b.at);
  if (aKnown !== bKnown) return aKnown ? -1 : 1;
  if (aKnown && a.at !== b.at) return b.at - a.at;
  return a.name < b.name ? -1 : a.name > b.name ? 1 : 0;
}

export function recentNotes(notes: NotesMap, sites: readonly string[]): RecentNote[] {
  const rows: RecentNote[] = [];
  for (const [key, record] of Object.entries(notes)) {
    const player = parseNoteKey(key);
    if (!player || !record.note.trim()) continue;
    if (sites.length > 0 && !sites.includes(player.site)) continue;
    rows.push({ site: player.site, name: player.player, note: record.note, at: Date.parse(record.updatedAt) });
  }
  return rows.sort(byNewest).slice(0, NOTES_SHOWN);
}

export interface NoteTime {
  day: string;
  // Month, day, year, hour and minute.
  full: string;
}

// None for a time that cannot be read.
export function noteTime(at: number, clock: DayClock, zone: string, locale: string, t: Translate): NoteTime | null {
  if (!Number.isFinite(at)) return null;
  const full = dateFormat(locale, zone, { month: 'short', day: 'numeric', year: 'numeric', hour: 'numeric', minute: '2-digit' }).format(at);
  const day = dayInZone(at, zone);
  if (day === clock.today) return { day: t(TODAY), full };
  if (day === addDays(clock.today, -1)) return { day: t(YESTERDAY), full };
  const sameYear = day.slice(0, 4) === clock.today.slice(0, 4);
  const options: Intl.DateTimeFormatOptions = sameYear
    ? { month: 'short', day: 'numeric' }
    : { month: 'short', day: 'numeric', year: 'numeric' };
  return { day: dateFormat(locale, zone, options).format(at), full };
}
