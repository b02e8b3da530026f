// What the Players page asks `players_page` for: the page's choices made into a `PlayerQuery`,
// the arguments of one page of rows, and the list's key (the query, the notes' fingerprint,
// the label map and the data version), whose change starts the list again from its first
// page. The dashboard's "Regulars" asks with the same query over its own sites.
import type { PlayerLabels } from '../hud/labels';
import { siteRegistry } from '../hud/sites';
import type { NotesMap } from '../hud/notes/noteKey';

// The sites whose hand histories name the opponents: the only ones the page lists.
export const OPPONENT_SITES: readonly string[] = siteRegistry.filter((entry) => entry.keepsOpponents).map((entry) => entry.key);

export const PAGE_SIZE = 100;

export interface PlayersChoices {
  // The search text as sent (200 ms after the last keystroke).
  search: string;
  sort: string;
  descending: boolean;
  minHands: number;
  withNote: boolean;
  label: number | null;
  site: string | null;
}

export const FIRST_CHOICES: Readonly<PlayersChoices> = Object.freeze({
  search: '',
  sort: 'hands',
  descending: true,
  minHands: 0,
  withNote: false,
  label: null,
  site: null,
});

export interface PlayerQuery {
  search: string;
  minHands: number;
  sort: string;
  descending: boolean;
  label: number | null;
  notes: 'with' | 'any';
  notedSince: null;
  site: string | null;
  sites?: string[];
}

// The label filter is sent only while labels are shown and the label still exists.
export function labelSent(label: number | null, labelsShown: boolean, labels: PlayerLabels | null): number | null {
  if (label === null || !labelsShown) return null;
  return labels?.colors.some((color) => color.id === label) ? label : null;
}

// With no site chosen the query names the sites that keep opponents: the core counts the user
// alone on the others (GGPoker's "Hero"), and that row is no opponent.
export function playersQuery(
  choices: Readonly<PlayersChoices>,
  labelsShown: boolean,
  labels: PlayerLabels | null,
  sites: readonly string[] = OPPONENT_SITES,
): PlayerQuery {
  const query: PlayerQuery = {
    search: choices.search,
    minHands: choices.minHands,
    sort: choices.sort,
    descending: choices.descending,
    label: labelSent(choices.label, labelsShown, labels),
    notes: choices.withNote ? 'with' : 'any',
    notedSince: null,
    site: choices.site,
  };
  if (choices.site === null) query.sites = [...sites];
  return query;
}

export function pageArgs(query: PlayerQuery, seats: number | null, page: number, size = PAGE_SIZE): Record<string, unknown> {
  return { query, format: null, seats, page, size };
}

// Each note's key, U+0001 and its time, sorted and joined by line breaks.
export function notesFingerprint(notes: NotesMap | null): string {
  if (!notes) return '';
  return Object.entries(notes)
    .map(([key, note]) => `${key}\u0001${note.updatedAt}`)
    .sort()
    .join('\n');
}

export interface ListKey {
  query: string;
  key: string;
}

export function listKey(
  query: PlayerQuery,
  seats: number | null,
  notes: NotesMap | null,
  labels: PlayerLabels | null,
  version: number,
): ListKey {
  const asked = JSON.stringify({ query, seats });
  return { query: asked, key: [asked, notesFingerprint(notes), JSON.stringify(labels?.players ?? {}), String(version)].join('\n') };
}

// What a new key does to the list: any change asks again from the first page; only a change
// of what is asked scrolls to the top and clears the active row.
export function listChange(before: ListKey | null, after: ListKey): { restart: boolean; toTop: boolean } {
  if (before === null) return { restart: true, toTop: false };
  return { restart: before.key !== after.key, toTop: before.query !== after.query };
}

// A click on a column's head: the sorted column turns round; another sorts descending, except
// the player's name, which starts ascending.
export function nextSort(choices: Readonly<PlayersChoices>, sort: string): Pick<PlayersChoices, 'sort' | 'descending'> {
  if (choices.sort === sort) return { sort, descending: !choices.descending };
  return { sort, descending: sort !== 'name' };
}

// Whether any of the five filters that "Clear filters" clears is set (not the table size).
export function filtersSet(choices: Readonly<PlayersChoices>, typed: string): boolean {
  return typed.trim() !== '' || choices.withNote || choices.label !== null || choices.minHands > 0 || choices.site !== null;
}
