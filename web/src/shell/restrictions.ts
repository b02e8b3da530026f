// The poker-client restrictions: which clients run, polled every 3,000 ms. Until the first
// answer, and after a failed poll, every site counts as open.
import { createContext, useContext } from 'react';

export const ALL_CLIENT_SITES = ['pokerstars', 'winamax', 'partypoker', 'ggpoker'] as const;

export interface Restrictions {
  anyClientOpen: boolean;
  equityBanningClientOpen: boolean;
  partypokerOpen: boolean;
  ggpokerOpen: boolean;
  stillChecking: boolean;
  openClients: string[];
}

export interface ClientCheck {
  sites: readonly string[];
  answered: boolean;
  failed: boolean;
}

export function restrictionsOf(check: ClientCheck): Restrictions {
  const has = (site: string) => check.sites.includes(site);
  return {
    anyClientOpen: check.sites.length > 0,
    equityBanningClientOpen: has('winamax') || has('partypoker') || has('ggpoker'),
    partypokerOpen: has('partypoker'),
    ggpokerOpen: has('ggpoker'),
    stillChecking: !check.answered,
    openClients: check.answered && !check.failed ? [...check.sites] : [],
  };
}

// The same answer: the same sites, in any order, answered and failed alike (so the starting
// and failure lists always give way to an answer).
export function sameSites(a: ClientCheck, b: ClientCheck): boolean {
  return (
    a.answered === b.answered &&
    a.failed === b.failed &&
    a.sites.every((site) => b.sites.includes(site)) &&
    b.sites.every((site) => a.sites.includes(site))
  );
}

export const RestrictionsContext = createContext<Restrictions>(restrictionsOf({ sites: ALL_CLIENT_SITES, answered: false, failed: false }));

export function useRestrictions(): Restrictions {
  return useContext(RestrictionsContext);
}
