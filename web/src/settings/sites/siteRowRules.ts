// The rules of one site's row on the Poker sites page, pure: whether it opens by itself, its
// badge and one-line summary, the HUD switch with its tooltip and warnings, and the checklist
// of what was found (client, hand histories, tournament summaries, accounts, the HUD, the
// data kept of other players). Texts are message keys with their values.
import { countryRule, ruleWarns, type CountryRule } from '../../hud/countryRules';
import { handHistoriesRead, siteEntry, siteName, type SiteDetection, type SiteEntry } from '../../hud/sites';
import { msg } from '../../i18n/msg';
import type { OverlaySettings } from '../../query/settings';
import { siteHudOn } from '../../shell/hudStatus';

export type ItemStatus = 'checking' | 'ok' | 'actionNeeded' | 'off';

export interface Text {
  text: string;
  values?: Record<string, string | number>;
}

// What the main window knows that the rows read.
export interface SitesInputs {
  detections: readonly SiteDetection[];
  unreadSites: readonly string[];
  // The user's accounts and the suggested names, per site.
  accounts: Readonly<Record<string, readonly string[]>>;
  suggestions: Readonly<Record<string, readonly string[]>>;
  overlay: OverlaySettings;
  // Followed tables, none until the overlay status answered.
  tables: number | null;
  // Winamax runs in its Playground mode.
  winamaxPlayground: boolean;
  // The chosen or detected country, and its name in the page's language.
  country: string | null;
  countryName: string | null;
}

export type Badge = 'ready' | 'looking' | 'notRead' | 'needsSetup';

export const BADGE_LABELS: Record<Badge, string> = {
  ready: msg('Ready'),
  looking: msg('Looking…'),
  notRead: msg('Not read'),
  needsSetup: msg('Needs setting up'),
};

export type HudControl =
  { kind: 'switch'; on: boolean; disabled: boolean; tooltip: Text | null; warnings: Text[] } | { kind: 'label'; text: string };

export interface ChecklistItem {
  id: 'client' | 'handHistories' | 'summaries' | 'accounts' | 'hud' | 'opponents';
  status: ItemStatus;
  title: string;
  // Lines of the summary.
  summary: Text[];
  action?: { id: 'locateClient' | 'locateHandHistory' | 'tableLayout'; label: string };
  steps?: readonly string[];
}

export interface SiteRow {
  site: string;
  name: string;
  entry: SiteEntry;
  read: boolean;
  unread: boolean;
  opensByItself: boolean;
  badge: Badge;
  summary: Text | null;
  hud: HudControl;
  playground: boolean;
  // The site's rule for the country, when it warns and the site allows a HUD.
  countryWarning: CountryRule | null;
  checklist: ChecklistItem[];
}

export const PLAYGROUND_TITLE = msg('No HUD in Winamax’s Playground mode');
export const COUNTRY_WARNING = msg('{{site}}: no HUD in your country ({{country}})');

const CLIENT_TITLE = msg('Poker client');
const HISTORIES_TITLE = msg('Hand histories');
const SUMMARIES_TITLE = msg('Tournament summaries');
const ACCOUNTS_TITLE = msg('Your accounts');

const asStatus = (state: string | undefined): ItemStatus => (state === 'ok' || state === 'checking' ? state : 'actionNeeded');

function disabledSwitchTooltip(name: string, unread: boolean): Text {
  return unread
    ? { text: msg('Read {{site}} again first: its data was deleted, and its hand histories are not read.'), values: { site: name } }
    : { text: msg('Set {{site}} up first: the HUD is built from the hand histories it saves.'), values: { site: name } };
}

// The read sites whose HUD is on; a table count is given only when there is exactly one.
export function sitesWithHudOn(inputs: SitesInputs): string[] {
  return inputs.detections.filter((d) => handHistoriesRead(d, inputs.unreadSites) && siteHudOn(inputs.overlay, d.site)).map((d) => d.site);
}

function clientItem(detection: SiteDetection, name: string): ChecklistItem {
  const status = asStatus(detection.status);
  const summary: Text =
    status === 'ok'
      ? { text: msg('Installed on this computer.') }
      : status === 'checking'
        ? { text: msg('Looking for it…') }
        : { text: msg('Not found where {{site}} usually installs it. If it is somewhere else, show us where.'), values: { site: name } };
  return {
    id: 'client',
    status,
    title: CLIENT_TITLE,
    summary: [summary],
    action: status === 'actionNeeded' ? { id: 'locateClient', label: msg('Find the client…') } : undefined,
  };
}

function historiesItem(detection: SiteDetection, entry: SiteEntry, name: string): ChecklistItem {
  const status = detection.status === 'checking' ? 'checking' : asStatus(detection.handHistory);
  const summary: Text =
    status === 'ok'
      ? { text: msg('Saved in <path>{{path}}</path>'), values: { path: detection.handHistoryPath ?? '' } }
      : status === 'checking'
        ? { text: msg('Looking for them…') }
        : detection.otherLanguage
          ? { text: msg('{{site}} saves them in a language other than English, which Tarvo HUD cannot read yet.'), values: { site: name } }
          : {
              text: msg('{{site}} is not saving them where we can read them yet. Without them there is nothing to build stats from.'),
              values: { site: name },
            };
  const found = status === 'ok' || detection.otherLanguage === true;
  return {
    id: 'handHistories',
    status,
    title: HISTORIES_TITLE,
    summary: [summary],
    action:
      status === 'checking' ? undefined : { id: 'locateHandHistory', label: found ? msg('Change folder…') : msg('Choose the folder…') },
    steps: status === 'actionNeeded' ? (detection.otherLanguage ? entry.steps.otherLanguage : entry.steps.handHistories) : undefined,
  };
}

function summariesItem(detection: SiteDetection, entry: SiteEntry, historiesStatus: ItemStatus): ChecklistItem {
  const status = historiesStatus === 'checking' ? 'checking' : asStatus(detection.tournamentSummaries);
  const summary: Text =
    status === 'ok'
      ? { text: msg('Saved too: tournament names, places and prizes are read from them.') }
      : status === 'checking'
        ? { text: msg('Looking for them…') }
        : detection.summariesOtherLanguage
          ? {
              text: msg(
                'Saved in a language other than English, which Tarvo HUD cannot read yet: tournament names and prizes are not read from them.',
              ),
            }
          : {
              text: msg(
                'None found yet. Cash games do not need them; without them a tournament has no name, and a win counts as nothing won.',
              ),
            };
  return {
    id: 'summaries',
    status,
    title: SUMMARIES_TITLE,
    summary: [summary],
    steps: status === 'actionNeeded' ? (detection.summariesOtherLanguage ? entry.steps.summaryLanguage : entry.steps.summaries) : undefined,
  };
}

function accountsItem(accounts: readonly string[], name: string): ChecklistItem {
  return {
    id: 'accounts',
    status: accounts.length > 0 ? 'ok' : 'actionNeeded',
    title: ACCOUNTS_TITLE,
    summary: [
      accounts.length > 0
        ? {
            text: msg('Only hands you played are kept, as {{site}} requires: a hand counts as yours when one of these played it.'),
            values: { site: name },
          }
        : {
            text: msg('None confirmed yet. Only hands you played are kept, as {{site}} requires, so tell us which screen names are yours.'),
            values: { site: name },
          },
    ],
  };
}

function hudItem(entry: SiteEntry, name: string, read: boolean, unread: boolean, on: boolean, tables: number | null): ChecklistItem {
  if (entry.hud || (entry.hudTesting && on)) {
    let summary: Text;
    if (!read) summary = disabledSwitchTooltip(name, unread);
    else if (entry.hudTesting)
      summary = {
        text: msg(
          'On, for PokerStars’ internal testing only. PokerStars has not approved Tarvo HUD yet: if you play on PokerStars, turn it off.',
        ),
      };
    else if (on && tables !== null) summary = { text: msg('On, over {{count}} tables now.'), values: { count: tables } };
    else if (on) summary = { text: msg('On: it shows over every {{site}} table you open.'), values: { site: name } };
    else
      summary = {
        text: msg('Off until you turn it on: {{site}} sees the software running beside it, so this is yours to decide.'),
        values: { site: name },
      };
    return {
      id: 'hud',
      status: on && read ? 'ok' : 'off',
      title: msg('HUD over its tables'),
      summary: [summary],
      action: { id: 'tableLayout', label: msg('Table layout') },
    };
  }
  if (entry.hudWaits) {
    const summary: Text[] = [{ text: entry.hudWaits }];
    if (entry.hudTesting) summary.push({ text: msg('Its switch is for PokerStars’ internal testing only: leave it off.') });
    return { id: 'hud', status: 'off', title: msg('No HUD over its tables yet'), summary };
  }
  return {
    id: 'hud',
    status: 'off',
    title: msg('No HUD over its tables'),
    summary: [
      entry.keepsOpponents
        ? {
            text: msg(
              'No HUD over {{site}} tables yet: its hands are read for the replayer, your hands and your stats. While {{site}} is open, the odds calculator, the equity in the replayer and the strategy advice are hidden, as its rules require.',
            ),
            values: { site: name },
          }
        : {
            text: msg(
              'No HUD over {{site}} tables, as its rules require. Its hands are for review after play, with {{site}} closed: the replayer, the odds calculator and your own results. Your opponents show as Seat 1, Seat 2 and so on, and are never kept on Players. While {{site}} is open, the odds calculator, the equity and the advice are hidden.',
            ),
            values: { site: name },
          },
    ],
  };
}

function opponentsItem(name: string): ChecklistItem {
  return {
    id: 'opponents',
    status: 'off',
    title: msg('No data on other players'),
    summary: [
      {
        text: msg(
          'Nothing about other players at {{site}} is collected: no names, no stats, no notes, no labels. Only your own hands and results are kept, as its rules ask.',
        ),
        values: { site: name },
      },
    ],
  };
}

export function siteRow(detection: SiteDetection, inputs: SitesInputs): SiteRow | null {
  const entry = siteEntry(detection.site);
  if (!entry) return null;
  const site = detection.site;
  const name = siteName(site);
  const read = handHistoriesRead(detection, inputs.unreadSites);
  const unread = inputs.unreadSites.includes(site);
  const accounts = inputs.accounts[site] ?? [];
  const suggestions = inputs.suggestions[site] ?? [];
  const opensByItself = read && accounts.length === 0 && suggestions.length > 0;
  const checking = detection.status === 'checking';
  const on = siteHudOn(inputs.overlay, site);
  const hudOnSites = sitesWithHudOn(inputs);
  const tables = hudOnSites.length === 1 ? inputs.tables : null;

  const histories = historiesItem(detection, entry, name);
  const checklist = [
    clientItem(detection, name),
    histories,
    summariesItem(detection, entry, histories.status),
    accountsItem(accounts, name),
    hudItem(entry, name, read, unread, on, tables),
    ...(entry.keepsOpponents ? [] : [opponentsItem(name)]),
  ];

  const badge: Badge = read && !opensByItself ? 'ready' : checking ? 'looking' : unread ? 'notRead' : 'needsSetup';
  let summary: Text | null;
  if (checking) summary = null;
  else if (unread) summary = { text: msg('Not read since its data was deleted') };
  else if (opensByItself) summary = { text: msg('Next: {{step}}'), values: { step: ACCOUNTS_TITLE } };
  else if (!read) {
    const next = checklist.slice(0, 4).find((item) => item.status === 'actionNeeded');
    summary = next ? { text: msg('Next: {{step}}'), values: { step: next.title } } : null;
  } else summary = accounts.length > 0 ? { text: accounts.join(', ') } : { text: msg('No account yet') };

  const rule = countryRule(site, inputs.country);
  const countryWarning = entry.hud && ruleWarns(rule) ? rule : null;
  const playground = site === 'winamax' && inputs.winamaxPlayground;
  let hud: HudControl;
  if (entry.hud || entry.hudTesting) {
    const warnings: Text[] = [];
    if (entry.hudTesting) warnings.push({ text: msg('For PokerStars’ internal testing only') });
    if (playground) warnings.push({ text: PLAYGROUND_TITLE });
    if (countryWarning && inputs.countryName) warnings.push({ text: COUNTRY_WARNING, values: { site: name, country: inputs.countryName } });
    hud = read
      ? { kind: 'switch', on, disabled: false, tooltip: null, warnings }
      : { kind: 'switch', on: false, disabled: true, tooltip: disabledSwitchTooltip(name, unread), warnings };
  } else if (entry.hudWaits) hud = { kind: 'label', text: msg('HUD waits for approval') };
  else hud = { kind: 'label', text: msg('Review only') };

  return { site, name, entry, read, unread, opensByItself, badge, summary, hud, playground, countryWarning, checklist };
}

// Whether a row is open: the user's click wins over the row's own rule.
export function rowOpen(row: Pick<SiteRow, 'opensByItself'>, clicked: boolean | undefined): boolean {
  return clicked ?? row.opensByItself;
}
