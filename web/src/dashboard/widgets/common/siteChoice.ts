// The rules of a widget's choice of poker sites: which sites are offered (the available ones in
// the site list's order plus any already picked; for widgets on opponents only the sites that
// keep their names), whether the choice is shown (two or more offered), what a click on a site
// row makes of the choice (none, or every offered site, is stored as no choice) and the sites'
// names as a list joined with "or".
import { keepsOpponentsOf, siteName, siteRegistry, GGPOKER_SITE } from '../../../hud/sites';
import type { WidgetSites } from '../../catalogue';

const SITE_ORDER: readonly string[] = [...siteRegistry.map((entry) => entry.key), GGPOKER_SITE.key];

const rank = (site: string) => {
  const at = SITE_ORDER.indexOf(site);
  return at === -1 ? SITE_ORDER.length : at;
};

// In the site list's order; unknown sites after the known ones, by name.
export function inSiteOrder(sites: Iterable<string>): string[] {
  return [...new Set(sites)].sort((a, b) => rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0));
}

export function offeredSites(available: readonly string[], picked: readonly string[], kind: WidgetSites): string[] {
  if (kind === 'none') return [];
  const sites = inSiteOrder([...available, ...picked]);
  return kind === 'players' ? sites.filter(keepsOpponentsOf) : sites;
}

export function siteChoiceShown(offered: readonly string[]): boolean {
  return offered.length >= 2;
}

// The choice after a click on a site row: every offered site picked but the clicked one, plus
// the clicked one when it was not picked; empty when that is none or every offered site.
export function flippedChoice(picked: readonly string[], clicked: string, offered: readonly string[]): string[] {
  const was = picked.includes(clicked);
  const next = offered.filter((site) => (site === clicked ? !was : picked.includes(site)));
  return next.length === 0 || next.length === offered.length ? [] : next;
}

// "PokerStars or Winamax" in the language's words.
export function sitesList(sites: readonly string[], language: string): string {
  const names = sites.map(siteName);
  try {
    return new Intl.ListFormat(language, { type: 'disjunction' }).format(names);
  } catch {
    return names.join(', ');
  }
}
