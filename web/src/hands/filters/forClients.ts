// The filter as it is sent while poker clients run: GGPoker hands are not reviewed while the
// GGPoker client runs, nor partypoker hands while partypoker's runs, and an opponent named in
// the filter is dropped while any client runs. Until the client check has answered, and after
// a failed check, every client counts as running (`Restrictions`).
import { ALL_CLIENT_SITES, type Restrictions } from '../../shell/restrictions';
import { chosenSites } from './filterRules';

type SiteFilter = { site: string | null; sites?: string[] };
type ClientState = Pick<Restrictions, 'ggpokerOpen' | 'partypokerOpen' | 'anyClientOpen'>;

// The sites whose hands may not be reviewed now.
export function forbiddenSites(clients: ClientState): string[] {
  const forbidden: string[] = [];
  if (clients.ggpokerOpen) forbidden.push('ggpoker');
  if (clients.partypokerOpen) forbidden.push('partypoker');
  return forbidden;
}

// The sites a filter covers: those it names, else every site whose hands can be stored. (The
// user's sites lack GGPoker until the sites played have been read, so they would let its hands
// through.)
export function coveredSites(filter: SiteFilter): string[] {
  const chosen = chosenSites(filter);
  return chosen.length > 0 ? chosen : [...ALL_CLIENT_SITES];
}

// The filter with the forbidden sites taken out of what it covers; the same object when it
// covers none of them. When every site it names is forbidden, the user's sites stand in for
// them, else PokerStars alone: the page shows the notice instead of that list.
export function filterForClients<F extends SiteFilter>(filter: F, clients: ClientState, userSites: readonly string[]): F {
  const forbidden = forbiddenSites(clients);
  const covered = coveredSites(filter);
  if (!covered.some((site) => forbidden.includes(site))) return filter;
  const allowed = (sites: readonly string[]) => sites.filter((site) => !forbidden.includes(site));
  let sites = allowed(covered);
  if (sites.length === 0) sites = allowed(userSites);
  if (sites.length === 0) sites = ['pokerstars'];
  return { ...filter, site: null, sites };
}

// The notice that replaces the list when every site the filter names is forbidden: GGPoker's
// when it is among them, else Party Poker's; none otherwise.
export function forbiddenNotice(filter: SiteFilter, clients: ClientState): 'ggpoker' | 'partypoker' | null {
  const chosen = chosenSites(filter);
  const forbidden = forbiddenSites(clients);
  if (chosen.length === 0 || !chosen.every((site) => forbidden.includes(site))) return null;
  return chosen.includes('ggpoker') ? 'ggpoker' : 'partypoker';
}

// The filter without its `player` while any client runs; the same object otherwise.
export function withoutPlayerWhilePlaying<F extends { player?: string | null }>(filter: F, clients: ClientState): F {
  if (!clients.anyClientOpen || filter.player === null || filter.player === undefined) return filter;
  return { ...filter, player: null };
}
