// The sessions ticked for saving their hand histories, kept across the list's pages. A tick
// holds the session's site and start beside its id: merges, removals and rebuilds give ids to
// other sessions, so each tick is read again when the data changes and dropped when its
// session is gone or is another one now.
import { msg } from '../../i18n/msg';
import { WINAMAX_BLOCKED, WINAMAX_LEFT_OUT, type ExportButton } from '../exportRules';
import type { SessionRow } from './sessionRows';

export interface SessionTick {
  id: number;
  site: string;
  startedMs: number;
}

export const tickOf = (row: SessionRow): SessionTick => ({ id: row.id, site: row.site, startedMs: row.startedMs });

export function isTicked(ticks: readonly SessionTick[], id: number): boolean {
  return ticks.some((tick) => tick.id === id);
}

export function toggleTick(ticks: readonly SessionTick[], row: SessionRow): SessionTick[] {
  return isTicked(ticks, row.id) ? ticks.filter((tick) => tick.id !== row.id) : [...ticks, tickOf(row)];
}

// The header's tick box: every session of the page ticked, or, when all already are, none.
export function togglePage(ticks: readonly SessionTick[], rows: readonly SessionRow[]): SessionTick[] {
  if (rows.every((row) => isTicked(ticks, row.id))) return ticks.filter((tick) => !rows.some((row) => row.id === tick.id));
  return [...ticks, ...rows.filter((row) => !isTicked(ticks, row.id)).map(tickOf)];
}

// The ticks in the selection now: those of a site whose running client forbids review are
// left out while it runs, and come back after.
export function shownTicks(ticks: readonly SessionTick[], forbidden: readonly string[]): SessionTick[] {
  return ticks.filter((tick) => !forbidden.includes(tick.site));
}

// Whether a tick still names the session read again for its id.
export function stillTheSession(tick: SessionTick, read: Pick<SessionRow, 'site' | 'startedMs'> | null | undefined): boolean {
  return !!read && read.site === tick.site && read.startedMs === tick.startedMs;
}

// The ticks left once the checked ones found gone or changed are dropped (ticks made while
// they were read stay).
export function withoutStale(ticks: readonly SessionTick[], stale: readonly SessionTick[]): SessionTick[] {
  return ticks.filter((tick) => !stale.some((gone) => gone.id === tick.id && gone.startedMs === tick.startedMs && gone.site === tick.site));
}

// The save button of the ticked sessions, with the sessions whose hands are saved: the ticked
// ones but Winamax's.
export interface SaveButton extends ExportButton {
  ids: number[];
}

export const SAVE_TITLE = msg('Every hand of the sessions ticked, as their poker sites wrote them, in one .txt file');
export const SAVE_ONE = msg('Save hand history');
const SAVE_MANY = msg('Save hand histories of {{count}} sessions');

const saveLabel = (count: number) => (count === 1 ? { key: SAVE_ONE } : { key: SAVE_MANY, count });

// None with nothing ticked or a GGPoker session ticked; disabled when only Winamax sessions are.
export function saveButton(ticks: readonly SessionTick[]): SaveButton | null {
  if (ticks.length === 0 || ticks.some((tick) => tick.site === 'ggpoker')) return null;
  const ids = ticks.filter((tick) => tick.site !== 'winamax').map((tick) => tick.id);
  if (ids.length === 0) return { ids, label: saveLabel(ticks.length), disabled: true, title: [{ key: WINAMAX_BLOCKED }] };
  const title = ids.length < ticks.length ? [{ key: SAVE_TITLE }, { key: WINAMAX_LEFT_OUT }] : [{ key: SAVE_TITLE }];
  return { ids, label: saveLabel(ids.length), disabled: false, title };
}

// The words the file is named from (never translated: the file's words stay English).
export function savedWords(count: number): string {
  return count === 1 ? 'session hand histories' : `${count} sessions hand histories`;
}
