// What the main window hands the Dashboard, made from its own state: the user's screen names
// per site, the ready sites (set up and reading hand histories) and those whose client runs
// now, and the HUD's cold and hot colours as the page's tones.
import { GGPOKER_SITE, handHistoriesRead, siteAccounts, siteRegistry, type SiteDetection } from '../../hud/sites';

const ALL_SITES: readonly string[] = [...siteRegistry.map((entry) => entry.key), GGPOKER_SITE.key];

// Every (site, name) the user plays as: a name with account sites on those, else on every site.
export function screenNamesBySite(
  screenNames: readonly string[],
  accountSites: Readonly<Record<string, readonly string[]>>,
): { site: string; name: string }[] {
  return ALL_SITES.flatMap((site) => siteAccounts(screenNames, accountSites, site).map((name) => ({ site, name })));
}

export function readySites(detections: readonly SiteDetection[], unreadSites: readonly string[]): string[] {
  return detections.filter((d) => d.status === 'ok' && handHistoriesRead(d, unreadSites)).map((d) => d.site);
}

export function openReadySites(ready: readonly string[], openClients: readonly string[]): string[] {
  return ready.filter((site) => openClients.includes(site));
}

// "#59aaf8" as "89 170 248", the form the page's colour variables take; none for another text.
export function colorChannels(hex: string): string | null {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(hex);
  return match
    ? match
        .slice(1)
        .map((part) => parseInt(part, 16))
        .join(' ')
    : null;
}

export function toneVariables(colors: { cold: string; hot: string }): Record<string, string> {
  const vars: Record<string, string> = {};
  const cold = colorChannels(colors.cold);
  const hot = colorChannels(colors.hot);
  if (cold) vars['--cold'] = cold;
  if (hot) vars['--hot'] = hot;
  return vars;
}
