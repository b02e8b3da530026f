// The poker sites the pages know, in the order every site list is shown: what the HUD may do
// at each, and the helpers that turn site detection into the set-up's lists and readiness.
// Texts are message keys (the English sentence), marked with `msg()` and translated where they
// are shown.
import { msg } from '../i18n/msg';

export type SiteKey = 'pokerstars' | 'winamax' | 'partypoker';

export interface SiteSteps {
  handHistories: readonly string[];
  summaries?: readonly string[];
  otherLanguage?: readonly string[];
  summaryLanguage?: readonly string[];
}

export interface SiteEntry {
  key: string;
  name: string;
  // Shown after the name where the site goes by other names in its markets.
  listedAs?: string;
  // The HUD may show over this site's tables.
  hud: boolean;
  // The HUD shows only while the overlay settings' PokerStars testing is on.
  hudTesting: boolean;
  // The HUD can be set up for the site at all.
  hudSupported: boolean;
  // Why the HUD waits at this site, when it does.
  hudWaits?: string;
  readsHands: boolean;
  // Opponents' hands and statistics are kept.
  keepsOpponents: boolean;
  // The set-up lists the site before it is detected.
  setupWaits: boolean;
  steps: SiteSteps;
}

const POKERSTARS: SiteEntry = {
  key: 'pokerstars',
  name: 'PokerStars',
  hud: false,
  hudTesting: true,
  hudSupported: true,
  hudWaits: msg('The HUD over PokerStars tables waits for PokerStars’ approval. Its hands are still read.'),
  readsHands: true,
  keepsOpponents: true,
  setupWaits: true,
  steps: {
    handHistories: [
      msg('Open PokerStars and log in.'),
      msg('Open Settings, then Playing History, then Hand History.'),
      msg('Turn on "Save My Hand Histories".'),
      msg('If there is an option to save them in English, turn it on too.'),
    ],
    summaries: [
      msg(
        'For tournament names and prizes, also open Tournament Summaries there and turn on "Save My Tournament Summaries", keeping its usual folder.',
      ),
    ],
    otherLanguage: [
      msg('Open PokerStars, then Settings, then Playing History, then Hand History.'),
      msg('Have them saved in English: choose English there if a language is offered, or else switch PokerStars itself to English.'),
      msg('Play a hand. Hands saved in English from then on are read; those saved before stay in their language.'),
    ],
    summaryLanguage: [
      msg(
        'In PokerStars, open Settings, then Playing History, then Tournament Summaries, and have them saved in English: choose English there if a language is offered, or else switch PokerStars itself to English.',
      ),
    ],
  },
};

const WINAMAX: SiteEntry = {
  key: 'winamax',
  name: 'Winamax',
  hud: true,
  hudTesting: false,
  hudSupported: true,
  readsHands: true,
  keepsOpponents: true,
  setupWaits: false,
  steps: {
    handHistories: [msg('Open Winamax and log in.'), msg('Play a hand: Winamax saves its hand histories on this computer by itself.')],
  },
};

// A site whose hands are read for review only: no HUD, no opponents kept.
const REVIEW_ONLY = {
  hud: false,
  hudTesting: false,
  hudSupported: false,
  readsHands: true,
  keepsOpponents: false,
  setupWaits: false,
} as const;

// Party Poker's rooms of Spain and of France, under which the catalogues list it.
export const PARTYPOKER_LISTED_AS = ['Party Poker Spain', 'Party Poker France'].join(', ');

const PARTYPOKER: SiteEntry = {
  key: 'partypoker',
  name: 'Party Poker',
  listedAs: PARTYPOKER_LISTED_AS,
  ...REVIEW_ONLY,
  steps: {
    handHistories: [msg('Open Party Poker and log in.'), msg('In its settings, turn on saving your hand histories on this computer.')],
  },
};

// Kept ready but left out of the registry until the site approves the program.
export const GGPOKER_SITE: SiteEntry = {
  key: 'ggpoker',
  name: 'GGPoker',
  ...REVIEW_ONLY,
  steps: {
    handHistories: [
      msg('In GGPoker, open PokerCraft and download your hand histories: a zip file.'),
      msg('Close GGPoker, then drop the zip on Import hands, or unzip it into a folder and choose that folder here.'),
      msg('For tournament places and prizes, download the tournament summaries from PokerCraft too, and add them the same way.'),
    ],
  },
};

export const siteRegistry: readonly SiteEntry[] = [POKERSTARS, WINAMAX, PARTYPOKER];

// The texts of the system permission that lets the program read window titles, where a system
// asks for one.
export const WINDOW_TITLES_PERMISSION = {
  name: msg('Accessibility'),
  reason: msg(
    'To read the titles of your table windows, which is how each HUD finds its table, and to notice when a table moves, resizes or closes. Nothing on your screen is captured or recorded.',
  ),
  stale: msg(
    'Already on in System Settings? After an update macOS may keep the switch of the old version: select Tarvo HUD there, remove it with −, then add it again with +.',
  ),
} as const;

export function siteEntry(site: string): SiteEntry | undefined {
  return siteRegistry.find((entry) => entry.key === site);
}

// A site's name; GGPoker's too, though it is kept out of the registry.
export function siteName(site: string): string {
  return siteEntry(site)?.name ?? (site === GGPOKER_SITE.key ? GGPOKER_SITE.name : site);
}

export function keepsOpponentsOf(site: string): boolean {
  return siteEntry(site)?.keepsOpponents ?? false;
}

export type SetupState = 'ok' | 'actionNeeded' | 'checking';

// What site detection says of one site (`detect_sites`): whether its client and its
// hand-history folder were found, and what else the Poker sites page shows.
export interface SiteDetection {
  site: string;
  status: SetupState | string;
  handHistory: SetupState | string;
  handHistoryPath?: string;
  tournamentSummaries?: SetupState | string;
  otherLanguage?: boolean;
  summariesOtherLanguage?: boolean;
}

// The site's hand histories are read: found, and the site's data not deleted.
export function handHistoriesRead(detection: SiteDetection, unreadSites: readonly string[]): boolean {
  return detection.handHistory === 'ok' && !unreadSites.includes(detection.site);
}

// The user's accounts on a site: the screen names whose account sites include it, or that
// apply to every site (no entry).
export function siteAccounts(
  screenNames: readonly string[],
  accountSites: Readonly<Record<string, readonly string[]>>,
  site: string,
): string[] {
  return screenNames.filter((name) => {
    const sites = accountSites[name];
    return !Array.isArray(sites) || sites.includes(site);
  });
}

const isOk = (detection: SiteDetection) => detection.status === 'ok' || detection.handHistory === 'ok';

// The detection entries of sites the HUD can be set up for; other sites' entries are left out.
export function hudCapable<T extends SiteDetection>(detections: readonly T[]): T[] {
  return detections.filter((d) => siteEntry(d.site)?.hudSupported === true);
}

// The detection entries the set-up lists: sites listed before they are found, and found ones.
export function setupSites<T extends SiteDetection>(detections: readonly T[]): T[] {
  return detections.filter((d) => {
    const entry = siteEntry(d.site);
    return entry !== undefined && (entry.setupWaits || isOk(d));
  });
}

// The sites the user plays at, in registry order, then the extra sites; PokerStars alone when none.
export function playedSites(detections: readonly SiteDetection[], extra: readonly string[] = []): string[] {
  const found = siteRegistry.filter((entry) => detections.some((d) => d.site === entry.key && isOk(d))).map((e) => e.key);
  const sites = [...found, ...extra.filter((site, index) => !found.includes(site) && extra.indexOf(site) === index)];
  return sites.length > 0 ? sites : ['pokerstars'];
}

export interface SetupSummary {
  state: 'checking' | 'actionNeeded' | 'ready';
  ok: number;
  total: number;
}

export function setupSummary(states: readonly string[]): SetupSummary {
  const ok = states.filter((state) => state === 'ok').length;
  const total = states.length;
  if (states.includes('checking')) return { state: 'checking', ok, total };
  return { state: ok < total ? 'actionNeeded' : 'ready', ok, total };
}

// Whether the set-up is done: every permission and every HUD-capable listed site ready; or,
// with every permission granted, at least one HUD-capable site fully found.
export function setupReadiness(permissions: readonly string[], detections: readonly SiteDetection[]): SetupSummary['state'] {
  const sites = hudCapable(setupSites(detections));
  const { state } = setupSummary([...permissions, ...sites.flatMap((d) => [d.status, d.handHistory])]);
  if (state !== 'actionNeeded') return state;
  const permitted = permissions.every((p) => p === 'ok');
  return permitted && sites.some((d) => d.status === 'ok' && d.handHistory === 'ok') ? 'ready' : state;
}
