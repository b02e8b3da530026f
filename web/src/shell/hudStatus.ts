// The HUD status line of the navigation, from the overlay status poll and the overlay settings.
import { siteRegistry } from '../hud/sites';
import { msg } from '../i18n/msg';
import type { OverlaySettings } from '../query/settings';

export interface OverlayStatus {
  tables: number;
  canReadTitles: boolean;
  simulated: boolean;
  // The tables followed, as the core writes them (`readLiveTables` reads them).
  open: readonly unknown[];
  winamaxPlayground: boolean;
}

export const INITIAL_OVERLAY_STATUS: OverlayStatus = {
  tables: 0,
  canReadTitles: true,
  simulated: false,
  open: [],
  winamaxPlayground: false,
};

export function sameOverlayStatus(a: OverlayStatus, b: OverlayStatus): boolean {
  return (
    a.tables === b.tables &&
    a.canReadTitles === b.canReadTitles &&
    a.simulated === b.simulated &&
    a.winamaxPlayground === b.winamaxPlayground &&
    JSON.stringify(a.open) === JSON.stringify(b.open)
  );
}

// The sites whose HUD this build may show, from the site registry: Winamax; PokerStars only in
// its own testing.
export const HUD_SITES: readonly { site: string; hud: boolean; hudTesting: boolean }[] = siteRegistry.map(({ key, hud, hudTesting }) => ({
  site: key,
  hud,
  hudTesting,
}));

// Whether the HUD shows over the site's live tables: on, for a site whose HUD this build shows
// (PokerStars only in its testing), listed or with no list.
export function siteHudOn(overlay: OverlaySettings, site: string): boolean {
  const entry = HUD_SITES.find((s) => s.site === site);
  if (!overlay.live || !entry) return false;
  return (entry.hud || (entry.hudTesting && overlay.pokerstarsTesting)) && (overlay.hudSites == null || overlay.hudSites.includes(site));
}

export function hudIsOn(overlay: OverlaySettings, status: OverlayStatus): boolean {
  if (status.simulated) return true;
  return HUD_SITES.some(({ site }) => siteHudOn(overlay, site));
}

export type HudLine =
  | { text: 'No tables open'; live: false }
  | { text: 'HUD over {{count}} tables'; count: number; live: true }
  | { text: 'HUD off'; live: false };

export function hudLine(overlay: OverlaySettings, status: OverlayStatus): HudLine {
  if (!hudIsOn(overlay, status)) return { text: msg('HUD off'), live: false };
  if (status.tables === 0) return { text: msg('No tables open'), live: false };
  return { text: msg('HUD over {{count}} tables'), count: status.tables, live: true };
}
