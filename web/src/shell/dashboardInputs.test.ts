import { describe, expect, it } from 'vitest';
import type { SiteDetection } from '../hud/sites';
import {
  ACCOUNT_NOTICES_DISMISSED_KEY,
  accountNoticeKey,
  accountNotices,
  countryNotices,
  keepDismissedAccountNotice,
  readDismissedAccountNotices,
  setupSteps,
  type AccountInputs,
} from './dashboardInputs';

const site = (key: string, status = 'ok', handHistory = 'ok'): SiteDetection => ({ site: key, status, handHistory });

describe('the set-up steps', () => {
  it('are none while the permissions or whether a hand is stored are unknown', () => {
    expect(setupSteps(null, true, [site('winamax')])).toEqual([]);
    expect(setupSteps([], null, [site('winamax')])).toEqual([]);
  });

  it('connect a site and import past hands where no permission is asked', () => {
    const steps = setupSteps([], false, [site('pokerstars', 'ok', 'actionNeeded')]);
    expect(steps.map((s) => [s.id, s.done, s.blocking, s.target])).toEqual([
      ['connect-site', false, false, 'sites'],
      ['import-hands', false, false, 'import'],
    ]);
    expect(setupSteps([], true, [site('winamax')]).map((s) => s.done)).toEqual([true, true]);
  });

  it('start with each permission, blocking, with its help while it lacks', () => {
    const [lacking] = setupSteps([{ id: 'accessibility', status: 'actionNeeded' }], false, []);
    expect(lacking).toMatchObject({
      id: 'permission-accessibility',
      title: 'Allow {{permission}}',
      values: { permission: 'Accessibility' },
      done: false,
      blocking: true,
      target: 'permission:accessibility',
    });
    expect(lacking.help).toMatch(/^Already on in System Settings\?/);
    const [granted] = setupSteps([{ id: 'accessibility', status: 'ok' }], false, []);
    expect(granted.done).toBe(true);
    expect(granted.help).toBeUndefined();
  });
});

describe('the account notices', () => {
  const inputs = (changes: Partial<AccountInputs> = {}): AccountInputs => ({
    detections: [site('pokerstars'), site('winamax')],
    unreadSites: [],
    screenNames: [],
    accountSites: {},
    suggestions: { winamax: ['Hero1', 'Hero2'] },
    ...changes,
  });

  it('name each read site that suggests names and has no account', () => {
    expect(accountNotices(inputs(), [])).toEqual([{ key: 'winamax\nHero1\nHero2', site: 'winamax', names: ['Hero1', 'Hero2'] }]);
  });

  it('are none for a site with an account, an unread site, or one dismissed with the same names', () => {
    expect(accountNotices(inputs({ screenNames: ['Hero1'], accountSites: { Hero1: ['winamax'] } }), [])).toEqual([]);
    // A name of every site (no entry) is an account on Winamax too.
    expect(accountNotices(inputs({ screenNames: ['Anyone'] }), [])).toEqual([]);
    expect(accountNotices(inputs({ screenNames: ['Star1'], accountSites: { Star1: ['pokerstars'] } }), [])).toHaveLength(1);
    expect(accountNotices(inputs({ unreadSites: ['winamax'] }), [])).toEqual([]);
    expect(accountNotices(inputs(), [accountNoticeKey('winamax', ['Hero1', 'Hero2'])])).toEqual([]);
    // New names make a new notice.
    expect(accountNotices(inputs({ suggestions: { winamax: ['Hero3'] } }), [accountNoticeKey('winamax', ['Hero1'])])).toHaveLength(1);
  });

  it('keep their dismissed keys in local storage, anything unreadable read as none', () => {
    const kept = new Map<string, string>();
    const storage = { getItem: (k: string) => kept.get(k) ?? null, setItem: (k: string, v: string) => void kept.set(k, v) };
    expect(readDismissedAccountNotices(storage)).toEqual([]);
    expect(keepDismissedAccountNotice(storage, 'a')).toEqual(['a']);
    expect(keepDismissedAccountNotice(storage, 'a')).toEqual(['a']);
    expect(keepDismissedAccountNotice(storage, 'b')).toEqual(['a', 'b']);
    expect(JSON.parse(kept.get(ACCOUNT_NOTICES_DISMISSED_KEY) ?? '')).toEqual(['a', 'b']);
    kept.set(ACCOUNT_NOTICES_DISMISSED_KEY, '{not json');
    expect(readDismissedAccountNotices(storage)).toEqual([]);
    kept.set(ACCOUNT_NOTICES_DISMISSED_KEY, '["c", 4, null]');
    expect(readDismissedAccountNotices(storage)).toEqual(['c']);
    const full = {
      ...storage,
      setItem: () => {
        throw new Error('quota');
      },
    };
    expect(keepDismissedAccountNotice(full, 'd')).toEqual(['c', 'd']);
    expect(readDismissedAccountNotices(undefined)).toEqual([]);
  });
});

describe('the country notices', () => {
  it('warn of PokerStars in Colombia, keyed by site and country', () => {
    const [notice] = countryNotices([site('pokerstars')], 'CO', []);
    expect(notice).toMatchObject({ key: 'pokerstars:CO', site: 'pokerstars', country: 'CO' });
    expect(notice.rule.verdict).toBe('unavailable');
    expect(notice.rule.reason).toBe('PokerStars left Colombia in 2017.');
  });

  it('read PokerStars’ rules when no site with rules was found', () => {
    expect(countryNotices([site('winamax')], 'CO', []).map((n) => n.site)).toEqual(['pokerstars']);
    expect(countryNotices([], 'US', []).map((n) => n.rule.verdict)).toEqual(['notRead']);
  });

  it('are none where the rules allow a HUD, with no country, or once dismissed', () => {
    expect(countryNotices([site('pokerstars')], 'DE', [])).toEqual([]);
    expect(countryNotices([site('pokerstars')], null, [])).toEqual([]);
    expect(countryNotices([site('pokerstars')], 'CO', ['pokerstars:CO'])).toEqual([]);
    expect(countryNotices([site('pokerstars')], 'CO', ['pokerstars:US'])).toHaveLength(1);
  });
});
