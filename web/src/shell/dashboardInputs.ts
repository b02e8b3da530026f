// What the main window prepares for the Dashboard page about the set-up: the set-up steps, the
// account notices (a site whose folder holds hands of names not confirmed as the user's) and
// the country notices (a site whose rules allow no HUD in the user's country), each notice
// with the key it is dismissed by. The Dashboard reads `DashboardSetup`; the main window
// keeps the account notices' dismissed keys in local storage and the country notices' in the
// `country` settings section.
import { countryRule, hasCountryRules, ruleWarns, type CountryRule } from '../hud/countryRules';
import { handHistoriesRead, siteAccounts, type SiteDetection, WINDOW_TITLES_PERMISSION } from '../hud/sites';
import { msg } from '../i18n/msg';

// One entry of `check_permissions`.
export interface PermissionStatus {
  id: string;
  status: string;
}

export interface SetupStep {
  id: string;
  // Message keys; `values` go into the title.
  title: string;
  values?: Record<string, string>;
  text: string;
  // Added to the text while the step is not done.
  help?: string;
  done: boolean;
  // A blocking step not done means the HUD cannot work yet.
  blocking: boolean;
  // A page id, or "permission:" and the permission's id.
  target: string;
}

export interface AccountNotice {
  key: string;
  site: string;
  names: string[];
}

export interface CountryNotice {
  key: string;
  site: string;
  country: string;
  rule: CountryRule;
}

// The Dashboard's inputs about the set-up, and its requests.
export interface DashboardSetup {
  setupSteps: readonly SetupStep[];
  accountNotices: readonly AccountNotice[];
  countryNotices: readonly CountryNotice[];
  dismissAccountNotice: (key: string) => void;
  dismissCountryNotice: (key: string) => void;
}

// The texts of a system permission by its id.
export function permissionTexts(id: string): { name: string; reason: string; stale: string } | null {
  return id === 'accessibility' ? WINDOW_TITLES_PERMISSION : null;
}

// None while the permissions or whether any hand is stored are unknown.
export function setupSteps(
  permissions: readonly PermissionStatus[] | null,
  handsStored: boolean | null,
  detections: readonly SiteDetection[],
): SetupStep[] {
  if (permissions === null || handsStored === null) return [];
  const steps: SetupStep[] = permissions.map(({ id, status }) => {
    const texts = permissionTexts(id);
    const done = status === 'ok';
    return {
      id: `permission-${id}`,
      title: msg('Allow {{permission}}'),
      values: { permission: texts?.name ?? id },
      text: texts?.reason ?? '',
      help: done ? undefined : texts?.stale,
      done,
      blocking: true,
      target: `permission:${id}`,
    };
  });
  steps.push(
    {
      id: 'connect-site',
      title: msg('Connect a poker site'),
      text: msg('Point Tarvo HUD at the folder where your client saves hand histories.'),
      done: detections.some((d) => d.status === 'ok' && d.handHistory === 'ok'),
      blocking: false,
      target: 'sites',
    },
    {
      id: 'import-hands',
      title: msg('Import past hands'),
      text: msg('Optional. Bring in your history so opponents you know already have stats.'),
      done: handsStored,
      blocking: false,
      target: 'import',
    },
  );
  return steps;
}

export const ACCOUNT_NOTICES_DISMISSED_KEY = 'tarvo-hud.accountNoticesDismissed';

export function accountNoticeKey(site: string, names: readonly string[]): string {
  return [site, ...names].join('\n');
}

export interface AccountInputs {
  detections: readonly SiteDetection[];
  unreadSites: readonly string[];
  screenNames: readonly string[];
  accountSites: Readonly<Record<string, readonly string[]>>;
  suggestions: Readonly<Record<string, readonly string[]>>;
}

// A notice for each site whose hands are read, that suggests names and has no account yet,
// unless dismissed.
export function accountNotices(inputs: AccountInputs, dismissed: readonly string[]): AccountNotice[] {
  return inputs.detections.flatMap((detection) => {
    const { site } = detection;
    const names = inputs.suggestions[site] ?? [];
    if (!handHistoriesRead(detection, inputs.unreadSites) || names.length === 0) return [];
    if (siteAccounts(inputs.screenNames, inputs.accountSites, site).length > 0) return [];
    const key = accountNoticeKey(site, names);
    return dismissed.includes(key) ? [] : [{ key, site, names: [...names] }];
  });
}

// The dismissed keys as kept in local storage; anything unreadable reads as none.
export function readDismissedAccountNotices(storage: Pick<Storage, 'getItem'> | undefined): string[] {
  try {
    const kept: unknown = JSON.parse(storage?.getItem(ACCOUNT_NOTICES_DISMISSED_KEY) ?? '[]');
    return Array.isArray(kept) ? kept.filter((key): key is string => typeof key === 'string') : [];
  } catch {
    return [];
  }
}

export function keepDismissedAccountNotice(storage: Pick<Storage, 'getItem' | 'setItem'> | undefined, key: string): string[] {
  const kept = readDismissedAccountNotices(storage);
  const next = kept.includes(key) ? kept : [...kept, key];
  try {
    storage?.setItem(ACCOUNT_NOTICES_DISMISSED_KEY, JSON.stringify(next));
  } catch {
    // storage that cannot be written keeps the dismissal for this run only
  }
  return next;
}

export function countryNoticeKey(site: string, country: string): string {
  return `${site}:${country}`;
}

// The found sites that have rules by country (PokerStars alone when none has), each with its
// rule for the country; a notice for each rule that warns, unless dismissed.
export function countryNotices(
  detections: readonly SiteDetection[],
  country: string | null,
  dismissed: readonly string[],
): CountryNotice[] {
  if (!country) return [];
  const found = detections.filter((d) => d.status === 'ok' && hasCountryRules(d.site)).map((d) => d.site);
  const sites = found.length > 0 ? found : ['pokerstars'];
  return sites.flatMap((site) => {
    const rule = countryRule(site, country);
    const key = countryNoticeKey(site, country);
    return ruleWarns(rule) && !dismissed.includes(key) ? [{ key, site, country, rule }] : [];
  });
}
