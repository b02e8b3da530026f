// Player notes as the core keeps them: one record per site and player name, keyed
// "site/player", at most 2,000 characters.

export const NOTE_LIMIT = 2000;

export interface NoteRecord {
  note: string;
  updatedAt: string;
}

export type NotesMap = Record<string, NoteRecord>;

export const NOTE_SITES = ['pokerstars', 'winamax'] as const;
export type NoteSite = (typeof NOTE_SITES)[number];

export function noteKey(site: string, player: string): string {
  return `${site}/${player}`;
}

// The site and player of a key; none for a key without a site part or of a site that keeps
// no notes. The name may itself hold "/".
export function parseNoteKey(key: string): { site: NoteSite; player: string } | null {
  const slash = key.indexOf('/');
  if (slash <= 0) return null;
  const site = key.slice(0, slash);
  if (!(NOTE_SITES as readonly string[]).includes(site)) return null;
  return { site: site as NoteSite, player: key.slice(slash + 1) };
}

// Two note texts are the same when they differ only in white space around them.
export function sameNote(a: string, b: string): boolean {
  return a.trim() === b.trim();
}

// A note with a new line begun: its text without trailing white space, a line break when
// there is text, the prefix and ": ", cut to the limit; the caret goes after it.
export function appendNoteLine(text: string, prefix: string): { text: string; caret: number } {
  const kept = text.trimEnd();
  const next = `${kept}${kept ? '\n' : ''}${prefix}: `.slice(0, NOTE_LIMIT);
  return { text: next, caret: Math.min(next.length, NOTE_LIMIT) };
}

// The note kept in page memory outside the shell and on simulated tables: an empty text
// removes it, any other is cut to the limit and stamped now.
export function memoryNote(text: string, now: Date): NoteRecord | null {
  const trimmed = text.trim();
  if (!trimmed) return null;
  return { note: trimmed.slice(0, NOTE_LIMIT), updatedAt: now.toISOString() };
}

export function withNote(notes: NotesMap, key: string, record: NoteRecord | null): NotesMap {
  const next = { ...notes };
  if (record) next[key] = record;
  else delete next[key];
  return next;
}
