// The ideas board's rules that need no screen: which view shows, which list body, the query
// in effect, "Show more", votes and follows shown at once, avatars, sizes, system lines, the
// versions that have a fix and the texts of a post split into paragraphs.
import { PLAYER_COLORS } from '../replay/playerLooks';
import type { BoardSnapshot, ListEntry } from './boardStore';
import type { Idea, IdeasPage, IdeaSummary, Person, System, Tally, Vote } from './ideasRecords';

export const UNREACHABLE = 'The ideas board could not be reached. Check your connection and try again.';

export type BoardView = { page: 'list' } | { page: 'new'; title: string } | { page: 'idea'; id: string; justPosted?: boolean };

// What the page shows, in order of precedence.
export type Shown = 'nothing' | 'closed' | 'accountError' | 'form' | 'formLoading' | 'idea' | 'list';

export function shownView(store: Pick<BoardSnapshot, 'available' | 'me' | 'meError'>, view: BoardView): Shown {
  if (store.available === null) return 'nothing';
  if (store.available === false) return 'closed';
  if (store.meError !== null && store.me === null) return 'accountError';
  if (view.page === 'new') return store.me ? 'form' : 'formLoading';
  if (view.page === 'idea') return 'idea';
  return 'list';
}

// The text the search waits on: the side and the typed query.
export function searchKey(kind: string, query: string): string {
  return `${kind}:${query}`;
}

// Whether the search moved to the other side: that change takes effect at once, with the
// side's own query, while typing waits.
export function sideChanged(shownKey: string, nextKey: string): boolean {
  return shownKey.slice(0, shownKey.indexOf(':')) !== nextKey.slice(0, nextKey.indexOf(':'));
}

// The query in effect: the waited one while it belongs to the side on screen, the typed one
// right after the side changed.
export function queryInEffect(kind: string, typed: string, settledKey: string): string {
  const prefix = `${kind}:`;
  return settledKey.startsWith(prefix) ? settledKey.slice(prefix.length) : typed;
}

export type ListBody = 'reading' | 'emptyBoard' | 'posts' | 'emptyOrError';

// The body of the list: `entry` is the list on screen's (none while it loads), `shown` the page
// shown meanwhile (the last list that had one).
export function listBody(entry: ListEntry | undefined, shown: IdeasPage | null, filter: { query: string; mine: boolean }): ListBody {
  const page = entry?.page ?? (entry?.error ? null : shown);
  const error = entry?.error ?? null;
  if (!page && !error) return 'reading';
  if (page && page.counts.all === 0 && !filter.mine && filter.query.trim() === '') return 'emptyBoard';
  if (page && page.ideas.length > 0 && !error) return 'posts';
  return 'emptyOrError';
}

// The pages "Show more" fetched for one list.
export interface ExtraPages {
  key: string;
  ideas: IdeaSummary[];
  nextCursor: string | null;
}

// The posts of the list on screen: the first page, then the extra pages of that list less the
// posts already shown.
export function shownPosts(first: IdeasPage, extra: ExtraPages | null, key: string): IdeaSummary[] {
  if (!extra || extra.key !== key) return first.ideas;
  const seen = new Set(first.ideas.map((idea) => idea.id));
  const more = extra.ideas.filter((idea) => !seen.has(idea.id) && (seen.add(idea.id), true));
  return [...first.ideas, ...more];
}

// The cursor "Show more" continues from, or null for no more: that of the extra pages once
// there are some, else the first page's; none while the list on screen has no page of its own
// yet (the previous filter's list still shows).
export function moreCursor(entry: ListEntry | undefined, extra: ExtraPages | null, key: string): string | null {
  if (!entry?.page) return null;
  return extra && extra.key === key ? extra.nextCursor : entry.page.nextCursor;
}

type VoteState = Pick<Vote, 'votes' | 'voted' | 'following'>;

// What a vote shows at once: the wish, one vote more or less, and following when voting.
export function wishedVote(current: VoteState, voted: boolean): VoteState {
  return {
    voted,
    votes: Math.max(0, current.votes + (voted ? 1 : -1)),
    following: voted ? true : current.following,
  };
}

export function voteState(post: VoteState): VoteState {
  return { votes: post.votes, voted: post.voted, following: post.following };
}

// The post's fields merged, wherever it shows.
export function mergePost<T extends { id: string }>(post: T, id: string, fields: Partial<NoInfer<T>>): T {
  return post.id === id ? { ...post, ...fields } : post;
}

// Initials: the first two letters of the name, in capitals; "?" without a letter.
export function initials(name: string): string {
  const letters = [...name].filter((c) => /\p{L}/u.test(c));
  return letters.length === 0 ? '?' : letters.slice(0, 2).join('').toUpperCase();
}

// The player colour (0 to 7) of a name: h = h × 31 + each code point's first UTF-16 unit,
// modulo 2^32.
export function avatarColorIndex(name: string): number {
  let h = 0;
  for (const c of name) h = (h * 31 + c.charCodeAt(0)) % 4294967296;
  return h % 8;
}

export function avatarColor(name: string): string {
  return PLAYER_COLORS[avatarColorIndex(name)];
}

// A size in decimal kilobytes (at least 1) below a million bytes, else in megabytes with one
// decimal.
export function fileSizeText(bytes: number, locale: string): string {
  if (bytes < 1_000_000) return `${new Intl.NumberFormat(locale).format(Math.max(1, Math.round(bytes / 1000)))} KB`;
  return `${new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(bytes / 1_000_000)} MB`;
}

// "Tarvo HUD 1.2.0 · Linux · 125%", each part only when known.
export function systemLine(system: Partial<System>): string {
  const parts: string[] = [];
  if (system.version) parts.push(`Tarvo HUD ${system.version}`);
  if (system.os) parts.push(system.os);
  if (system.scale !== null && system.scale !== undefined) parts.push(`${system.scale}%`);
  return parts.join(' · ');
}

export function talliesText(tallies: readonly Tally[], count: (n: number) => string): string {
  return tallies.map((tally) => `${tally.name} ×${count(tally.count)}`).join(' · ');
}

function versionParts(version: string): number[] {
  const parts = version.trim().split(/[.-]/);
  return [0, 1, 2].map((i) => {
    const n = Number(parts[i]);
    return /^\d+$/.test(parts[i] ?? '') && Number.isFinite(n) ? n : 0;
  });
}

// Whether the app at `version` has what `fixedIn` fixes: the first three parts compared as
// numbers; equal versions have it.
export function hasVersion(version: string, fixedIn: string): boolean {
  const have = versionParts(version);
  const need = versionParts(fixedIn);
  for (let i = 0; i < 3; i++) {
    if (have[i] !== need[i]) return have[i] > need[i];
  }
  return true;
}

export function paragraphs(text: string): string[] {
  return text.split(/(?:\r?\n)+/).filter((part) => part.trim() !== '');
}

// Who voted, as the post view names them: the user first when voted ("you"), then the other
// voters; at most five avatars, two names, and how many more voted.
export function votersLine(
  idea: Pick<Idea, 'votes' | 'voted' | 'voters'>,
  myName: string | null,
  you: string,
): { people: Person[]; names: string; others: number } {
  const people: Person[] = [...(idea.voted ? [{ name: myName ?? you, team: false }] : []), ...idea.voters.filter((p) => p.name !== myName)];
  const named = people.slice(0, 2).map((person, i) => (i === 0 && idea.voted ? you : person.name));
  return { people: people.slice(0, 5), names: named.join(', '), others: Math.max(0, idea.votes - named.length) };
}
