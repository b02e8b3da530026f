import { describe, expect, it } from 'vitest';
import { countryRule, ruleWarns } from '../../hud/countryRules';
import type { SiteDetection } from '../../hud/sites';
import { withDefaults, type OverlaySettings } from '../../query/settings';
import { permissionBannerShown } from './PermissionBanner';
import { factColumns, otherEntries, supportedEntries } from './catalogueRules';
import { rowOpen, siteRow, sitesWithHudOn, type SitesInputs } from './siteRowRules';
import { proceedLabel } from './testingRules';

const overlay = (changes: Partial<OverlaySettings> = {}): OverlaySettings => ({ ...withDefaults({}).overlay, ...changes });

const found = (site: string, more: Partial<SiteDetection> = {}): SiteDetection => ({
  site,
  status: 'ok',
  handHistory: 'ok',
  handHistoryPath: `/home/me/${site}`,
  tournamentSummaries: 'ok',
  ...more,
});

const inputs = (changes: Partial<SitesInputs> = {}): SitesInputs => ({
  detections: [found('pokerstars'), found('winamax'), found('partypoker')],
  unreadSites: [],
  accounts: {},
  suggestions: {},
  overlay: overlay(),
  tables: null,
  winamaxPlayground: false,
  country: null,
  countryName: null,
  ...changes,
});

const rowOf = (site: string, changes: Partial<SitesInputs> = {}) => {
  const all = inputs(changes);
  const detection = all.detections.find((d) => d.site === site);
  const row = detection && siteRow(detection, all);
  if (!row) throw new Error(`no row for ${site}`);
  return row;
};

describe('a site row', () => {
  it('opens by itself when its hands are read, it has no account and names are suggested', () => {
    expect(rowOf('winamax', { suggestions: { winamax: ['Hero1'] } }).opensByItself).toBe(true);
    expect(rowOf('winamax', { suggestions: { winamax: ['Hero1'] }, accounts: { winamax: ['Hero1'] } }).opensByItself).toBe(false);
    expect(rowOf('winamax').opensByItself).toBe(false);
    expect(rowOf('winamax', { suggestions: { winamax: ['Hero1'] }, unreadSites: ['winamax'] }).opensByItself).toBe(false);
  });

  it('keeps the state the user clicked over its own rule', () => {
    expect(rowOpen({ opensByItself: true }, undefined)).toBe(true);
    expect(rowOpen({ opensByItself: true }, false)).toBe(false);
    expect(rowOpen({ opensByItself: false }, true)).toBe(true);
  });

  it.each<[string, Partial<SiteDetection>, Partial<SitesInputs>, string]>([
    ['read, with an account', {}, { accounts: { winamax: ['Hero1'] } }, 'ready'],
    ['read, no account and no names', {}, {}, 'ready'],
    ['read and opening for its accounts', {}, { suggestions: { winamax: ['Hero1'] } }, 'needsSetup'],
    ['still looked for', { status: 'checking', handHistory: 'checking' }, {}, 'looking'],
    ['not read since its data was deleted', {}, { unreadSites: ['winamax'] }, 'notRead'],
    ['without hand histories', { handHistory: 'actionNeeded' }, {}, 'needsSetup'],
  ])('is badged when %s', (_, detection, changes, badge) => {
    expect(rowOf('winamax', { ...changes, detections: [found('winamax', detection)] }).badge).toBe(badge);
  });

  it.each<[string, Partial<SiteDetection>, Partial<SitesInputs>, string | null, Record<string, unknown> | undefined]>([
    ['lists the accounts', {}, { accounts: { winamax: ['Hero1', 'Hero2'] } }, 'Hero1, Hero2', undefined],
    ['says no account', {}, {}, 'No account yet', undefined],
    ['asks for the accounts', {}, { suggestions: { winamax: ['Hero1'] } }, 'Next: {{step}}', { step: 'Your accounts' }],
    ['names the client first', { status: 'actionNeeded', handHistory: 'actionNeeded' }, {}, 'Next: {{step}}', { step: 'Poker client' }],
    ['names the hand histories', { handHistory: 'actionNeeded' }, {}, 'Next: {{step}}', { step: 'Hand histories' }],
    ['is empty while looking', { status: 'checking', handHistory: 'checking' }, {}, null, undefined],
    ['says it is not read', {}, { unreadSites: ['winamax'] }, 'Not read since its data was deleted', undefined],
  ])('summary %s', (_, detection, changes, text, values) => {
    const summary = rowOf('winamax', { ...changes, detections: [found('winamax', detection)] }).summary;
    expect(summary?.text ?? null).toBe(text);
    expect(summary?.values).toEqual(values);
  });

  it('shows a switch for Winamax, on by default, and a label for the review-only site', () => {
    expect(rowOf('winamax').hud).toEqual({ kind: 'switch', on: true, disabled: false, tooltip: null, warnings: [] });
    expect(rowOf('partypoker').hud).toEqual({ kind: 'label', text: 'Review only' });
  });

  it('shows PokerStars’ switch off, with its testing warning, until its testing is turned on', () => {
    const off = rowOf('pokerstars').hud;
    expect(off).toMatchObject({ kind: 'switch', on: false, disabled: false });
    expect(off.kind === 'switch' && off.warnings.map((w) => w.text)).toEqual(['For PokerStars’ internal testing only']);
    expect(rowOf('pokerstars', { overlay: overlay({ pokerstarsTesting: true }) }).hud).toMatchObject({ on: true });
  });

  it('disables the switch of a site not read, with the sentence why', () => {
    expect(rowOf('winamax', { detections: [found('winamax', { handHistory: 'actionNeeded' })] }).hud).toEqual({
      kind: 'switch',
      on: false,
      disabled: true,
      tooltip: { text: 'Set {{site}} up first: the HUD is built from the hand histories it saves.', values: { site: 'Winamax' } },
      warnings: [],
    });
    const unread = rowOf('winamax', { unreadSites: ['winamax'] }).hud;
    expect(unread.kind === 'switch' && unread.tooltip?.text).toBe(
      'Read {{site}} again first: its data was deleted, and its hand histories are not read.',
    );
  });

  it('warns of the Playground mode on Winamax only', () => {
    const row = rowOf('winamax', { winamaxPlayground: true });
    expect(row.playground).toBe(true);
    expect(row.hud.kind === 'switch' && row.hud.warnings.map((w) => w.text)).toEqual(['No HUD in Winamax’s Playground mode']);
    expect(rowOf('pokerstars', { winamaxPlayground: true }).playground).toBe(false);
  });

  it('counts the tables when exactly one read site has its HUD on', () => {
    const hud = (changes: Partial<SitesInputs>) => rowOf('winamax', changes).checklist.find((item) => item.id === 'hud')?.summary[0];
    expect(hud({ tables: 3 })).toEqual({ text: 'On, over {{count}} tables now.', values: { count: 3 } });
    expect(hud({ tables: null })?.text).toBe('On: it shows over every {{site}} table you open.');
    // Two sites with the HUD on: the count cannot be told apart.
    const both = { tables: 3, overlay: overlay({ pokerstarsTesting: true }) };
    expect(sitesWithHudOn(inputs(both))).toEqual(['pokerstars', 'winamax']);
    expect(hud(both)?.text).toBe('On: it shows over every {{site}} table you open.');
    expect(hud({ tables: 3, overlay: overlay({ hudSites: [] }) })?.text).toBe(
      'Off until you turn it on: {{site}} sees the software running beside it, so this is yours to decide.',
    );
  });

  it('lists the data kept of other players only for the review-only site', () => {
    expect(rowOf('partypoker').checklist.map((item) => item.id)).toEqual([
      'client',
      'handHistories',
      'summaries',
      'accounts',
      'hud',
      'opponents',
    ]);
    expect(rowOf('winamax').checklist.map((item) => item.id)).not.toContain('opponents');
  });

  it('offers to find the client or the folder, and opens the steps to save hand histories', () => {
    const row = rowOf('pokerstars', { detections: [found('pokerstars', { status: 'actionNeeded', handHistory: 'actionNeeded' })] });
    const [client, histories] = row.checklist;
    expect(client.action).toEqual({ id: 'locateClient', label: 'Find the client…' });
    expect(histories.action).toEqual({ id: 'locateHandHistory', label: 'Choose the folder…' });
    expect(histories.steps?.[0]).toBe('Open PokerStars and log in.');
    expect(rowOf('pokerstars').checklist[1].action?.label).toBe('Change folder…');
    const otherLanguage = rowOf('pokerstars', {
      detections: [found('pokerstars', { handHistory: 'actionNeeded', otherLanguage: true })],
    }).checklist[1];
    expect(otherLanguage.summary[0].text).toBe('{{site}} saves them in a language other than English, which Tarvo HUD cannot read yet.');
    expect(otherLanguage.action?.label).toBe('Change folder…');
  });
});

describe('the country rules', () => {
  it.each([
    ['CO', 'unavailable', true],
    ['co', 'unavailable', true],
    ['US', 'notRead', true],
    ['DE', 'allowed', false],
  ])('of PokerStars in %s read %s', (country, verdict, warns) => {
    const rule = countryRule('pokerstars', country);
    expect(rule?.verdict).toBe(verdict);
    expect(ruleWarns(rule)).toBe(warns);
  });

  it('know nothing of Winamax, nor of a country unknown', () => {
    expect(countryRule('winamax', 'CO')).toBeNull();
    expect(countryRule('pokerstars', 'AQ')).toBeNull();
    expect(countryRule('pokerstars', null)).toBeNull();
  });

  it('warn on no row of a site without a HUD approved: PokerStars’ rows wait, Winamax has no rules', () => {
    const stars = rowOf('pokerstars', { country: 'CO', countryName: 'Colombia', overlay: overlay({ pokerstarsTesting: true }) });
    expect(stars.countryWarning).toBeNull();
    expect(stars.hud.kind === 'switch' && stars.hud.warnings.map((w) => w.text)).toEqual(['For PokerStars’ internal testing only']);
    expect(rowOf('winamax', { country: 'CO', countryName: 'Colombia' }).countryWarning).toBeNull();
  });
});

describe('the catalogue', () => {
  it('lists the detected sites as supported, in detection order', () => {
    expect(supportedEntries(['winamax', 'pokerstars']).map((use) => use.key)).toEqual(['winamax', 'pokerstars']);
  });

  it('leaves out of the other sites the registry’s names and the detected sites’ other names', () => {
    const names = (detected: string[]) => otherEntries(detected).map((rule) => rule.name.text);
    expect(names([])).not.toContain('Winamax');
    // The registry's Party Poker is listed under its rooms' names: the catalogue's own Party Poker stays.
    expect(names(['partypoker'])).toContain('Party Poker');
    expect(names([])).toContain('Party Poker Spain, Party Poker France');
    expect(names(['partypoker'])).not.toContain('Party Poker Spain, Party Poker France');
    expect(names(['partypoker'])).toContain('GGPoker');
  });

  it('orders the other sites by plan', () => {
    const plans = otherEntries([]).map((rule) => rule.plan);
    const order = ['planned', 'approval', 'afterSession', 'never'];
    expect([...plans].sort((a, b) => order.indexOf(a) - order.indexOf(b))).toEqual(plans);
  });

  it.each([
    [40, ['hands', 'opponents']],
    [49, ['hands', 'opponents', 'review']],
    [58, ['hands', 'opponents', 'review', 'import']],
  ])('shows at %i rem the columns %j', (width, shown) => {
    expect(factColumns(width).shown.map((column) => column.id)).toEqual(shown);
  });
});

describe('the testing warning', () => {
  it('counts down before "Proceed"', () => {
    expect([3, 2, 1, 0].map(proceedLabel)).toEqual([
      { text: 'Proceed in {{seconds}}…', values: { seconds: 3 } },
      { text: 'Proceed in {{seconds}}…', values: { seconds: 2 } },
      { text: 'Proceed in {{seconds}}…', values: { seconds: 1 } },
      { text: 'Proceed' },
    ]);
  });
});

describe('the permission banner', () => {
  it.each([
    [null, false],
    [[], false],
    [[{ id: 'accessibility', status: 'ok' }], false],
    [[{ id: 'accessibility', status: 'checking' }], false],
    [[{ id: 'accessibility', status: 'actionNeeded' }], true],
  ])('for %j shows: %s', (permissions, shown) => {
    expect(permissionBannerShown(permissions)).toBe(shown);
  });
});
