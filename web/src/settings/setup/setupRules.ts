// The first-run set-up's rules, pure: the sites it lists, its state (the registry's set-up
// rule), the account sites (a site joins the first time it has no account and some suggested
// names, and stays), the steps in use, the button that resolves the first thing missing, and
// the line under a found client.
import { hudCapable, setupReadiness, setupSites, siteEntry, type SiteDetection } from '../../hud/sites';
import { msg } from '../../i18n/msg';
import type { PermissionStatus } from '../../shell/dashboardInputs';

export type SetupStepId = 'setup' | 'account' | 'hud';

// PokerStars always; Winamax once found; Party Poker never.
export function setupSitesOf(detections: readonly SiteDetection[]): SiteDetection[] {
  return hudCapable(setupSites(detections));
}

export function setupStateOf(permissions: readonly PermissionStatus[], detections: readonly SiteDetection[]) {
  return setupReadiness(
    permissions.map((p) => p.status),
    detections,
  );
}

// The account sites after the latest inputs: the sites already in, then those that now have
// no account and some suggestions, in detection order. The same list when nothing joins.
export function accountSitesAfter(
  current: readonly string[],
  detections: readonly SiteDetection[],
  accounts: Readonly<Record<string, readonly string[]>>,
  suggestions: Readonly<Record<string, readonly string[]>>,
): readonly string[] {
  const joining = detections
    .map((d) => d.site)
    .filter(
      (site) => !current.includes(site) && siteEntry(site) && (accounts[site] ?? []).length === 0 && (suggestions[site] ?? []).length > 0,
    );
  return joining.length === 0 ? current : [...current, ...joining];
}

export function stepsInUse(accountSites: readonly string[]): SetupStepId[] {
  return accountSites.length > 0 ? ['setup', 'account', 'hud'] : ['setup', 'hud'];
}

export function stepIndicator(step: SetupStepId, accountSites: readonly string[]): { current: number; total: number } {
  const steps = stepsInUse(accountSites);
  return { current: steps.indexOf(step) + 1, total: steps.length };
}

export type PrimaryAction = { kind: 'permission'; id: string } | { kind: 'locate'; site: string } | null;

// The first set-up status that needs action marks the button that resolves it: a permission's
// "Allow", or a site's "Locate" when it is the site's client; none when the set-up is ready.
export function primaryAction(permissions: readonly PermissionStatus[], detections: readonly SiteDetection[]): PrimaryAction {
  if (setupStateOf(permissions, detections) === 'ready') return null;
  const lacking = permissions.find((p) => p.status === 'actionNeeded');
  if (lacking) return { kind: 'permission', id: lacking.id };
  for (const site of setupSitesOf(detections)) {
    if (site.status === 'actionNeeded') return { kind: 'locate', site: site.site };
    if (site.handHistory === 'actionNeeded') return null;
  }
  return null;
}

export interface HandHistoryLine {
  text: string;
  // The accounts named after the line, when hand histories were found.
  names?: string;
}

export function handHistoryLine(detection: SiteDetection, accounts: readonly string[]): HandHistoryLine {
  if (detection.handHistory === 'checking') return { text: msg('Looking for hand histories…') };
  if (detection.handHistory === 'ok')
    return accounts.length > 0
      ? { text: msg('Hand history detected<more>, played by <name>{{names}}</name></more>'), names: accounts.join(', ') }
      : { text: msg('Hand history detected') };
  return { text: detection.otherLanguage ? msg('Hand histories saved in another language') : msg('Enable hand history') };
}

// The numbered steps that open under a found client whose hand histories still need action.
export function handHistorySteps(detection: SiteDetection): readonly string[] {
  const steps = siteEntry(detection.site)?.steps;
  if (!steps) return [];
  return detection.otherLanguage ? (steps.otherLanguage ?? []) : [...steps.handHistories, ...(steps.summaries ?? [])];
}

// Whether a found client's hand histories need action (the steps then open, 700 ms later).
export function historiesMissing(detection: SiteDetection): boolean {
  return detection.status === 'ok' && detection.handHistory === 'actionNeeded';
}

// Where "Next" (or "Skip for now") of a step goes; "Back" of the account and HUD steps.
export function afterSetup(accountSites: readonly string[]): { step: SetupStepId; account: number } {
  return accountSites.length > 0 ? { step: 'account', account: 0 } : { step: 'hud', account: 0 };
}

export function afterAccount(index: number, accountSites: readonly string[]): { step: SetupStepId; account: number } {
  return index + 1 < accountSites.length ? { step: 'account', account: index + 1 } : { step: 'hud', account: index };
}

export function backFromAccount(index: number): { step: SetupStepId; account: number } {
  return index > 0 ? { step: 'account', account: index - 1 } : { step: 'setup', account: 0 };
}

export function backFromHud(accountSites: readonly string[]): { step: SetupStepId; account: number } {
  return accountSites.length > 0 ? { step: 'account', account: accountSites.length - 1 } : { step: 'setup', account: 0 };
}
