// The poker sites a statistics page offers: the user's sites and the one chosen, in the site
// registry's order (sites the registry does not hold are left out).
import { siteRegistry } from '../hud/sites';

export function siteChoices(userSites: readonly string[], chosen: string | null): string[] {
  return siteRegistry.map((entry) => entry.key).filter((site) => userSites.includes(site) || site === chosen);
}
