// Where a navigation asked by a page goes: a page id, with its options (a setting to focus,
// a filter for the Hands page), or one of the special targets that ask the core for something.
import { siteEntry } from '../hud/sites';
import type { HandRef } from './handRefs';
import { isPageId, type PageId } from './pages';

export interface PageOptions {
  // A setting the page scrolls to and focuses ("country").
  focus?: string;
  // The Hands page's filter asked by another page, laid over the filter's defaults there.
  handsFilter?: Record<string, unknown>;
  // A session to open.
  session?: number;
  // A hand the Hands page shows beside its list (or in the replay window on a narrow one).
  hand?: HandRef;
  // What Help is opened for: its bug dialog at once ("bug-report") or the country question
  // ("country-help").
  purpose?: 'bug-report' | 'country-help';
  // How the ideas board opens: its side, the list or the form of a new post, and whether it came
  // from Help & Feedback (its form's cancel goes back there).
  board?: { kind: 'idea' | 'bug'; view?: 'list' | 'new'; fromHelp?: boolean };
  // The player the Players page opens.
  player?: { site: string; name: string };
}

// The jump "open a player": the Players page with that player opened, only for a site whose
// hand histories keep the opponents (PokerStars, Winamax); none for any other.
export function openPlayer(site: string, name: string): { page: 'players'; options: PageOptions } | null {
  if (!siteEntry(site)?.keepsOpponents || name === '') return null;
  return { page: 'players', options: { player: { site, name } } };
}

export type NavigationTarget =
  | { kind: 'page'; page: PageId }
  | { kind: 'permission'; id: string }
  | { kind: 'website'; command: 'open_poker_sites_page' }
  | { kind: 'unknown' };

export function navigationTarget(target: string): NavigationTarget {
  if (target.startsWith('permission:') && target.length > 'permission:'.length)
    return { kind: 'permission', id: target.slice('permission:'.length) };
  if (target === 'website:poker-sites') return { kind: 'website', command: 'open_poker_sites_page' };
  return isPageId(target) ? { kind: 'page', page: target } : { kind: 'unknown' };
}

// Where a page opened with those options goes, given whether the ideas board is there: the
// board takes over the jump "report a bug" (Help with its bug dialog) with its form for a new
// bug; without the board a new bug goes to Help's bug dialog and a new idea to the closed list.
export function boardRoute(
  page: PageId,
  options: PageOptions | undefined,
  boardAvailable: boolean,
): { page: PageId; options?: PageOptions } {
  if (page === 'help' && options?.purpose === 'bug-report' && boardAvailable)
    return { page: 'ideas', options: { board: { kind: 'bug', view: 'new' } } };
  if (page === 'ideas' && options?.board?.view === 'new' && !boardAvailable) {
    return options.board.kind === 'bug'
      ? { page: 'help', options: { purpose: 'bug-report' } }
      : { page: 'ideas', options: { board: { kind: 'idea', view: 'list' } } };
  }
  return { page, options };
}

// Told to every window before the main window reloads after a restore or a delete-all: each
// reloads too, dropping its pending saves, which belong to the data that is gone.
export const DATA_REPLACED_EVENT = 'data:replaced';
