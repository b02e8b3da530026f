import { afterEach, describe, expect, it } from 'vitest';
import { defaultHudSettings } from '../../hud/settings';
import type { SiteDetection } from '../../hud/sites';
import { setLogSender } from '../../platform/logging';
import { hudWithChoices, saveFirstRun } from './finishSetup';
import {
  accountSitesAfter,
  afterAccount,
  afterSetup,
  backFromAccount,
  backFromHud,
  handHistoryLine,
  handHistorySteps,
  historiesMissing,
  primaryAction,
  setupSitesOf,
  setupStateOf,
  stepIndicator,
} from './setupRules';

const site = (key: string, status = 'ok', handHistory = 'ok'): SiteDetection => ({ site: key, status, handHistory });
const permission = (status: string) => ({ id: 'accessibility', status });

describe('the set-up check', () => {
  it('lists PokerStars always, Winamax once found, Party Poker never', () => {
    const missing = [
      site('pokerstars', 'actionNeeded', 'actionNeeded'),
      site('winamax', 'actionNeeded', 'actionNeeded'),
      site('partypoker'),
    ];
    expect(setupSitesOf(missing).map((d) => d.site)).toEqual(['pokerstars']);
    expect(setupSitesOf([site('pokerstars'), site('winamax'), site('partypoker')]).map((d) => d.site)).toEqual(['pokerstars', 'winamax']);
  });

  it.each<[string, { id: string; status: string }[], SiteDetection[], string]>([
    ['no permissions asked, both sites found', [], [site('pokerstars'), site('winamax')], 'ready'],
    [
      'no permissions asked, Winamax found and PokerStars not',
      [],
      [site('pokerstars', 'actionNeeded', 'actionNeeded'), site('winamax')],
      'ready',
    ],
    ['no permissions asked, nothing found', [], [site('pokerstars', 'actionNeeded', 'actionNeeded')], 'actionNeeded'],
    ['a permission lacking', [permission('actionNeeded')], [site('pokerstars'), site('winamax')], 'actionNeeded'],
    ['a permission still asked', [permission('checking')], [site('pokerstars')], 'checking'],
    ['a site still looked for', [], [site('pokerstars', 'checking', 'checking')], 'checking'],
  ])('is "%s" with %s', (_, permissions, detections, state) => {
    expect(setupStateOf(permissions, detections)).toBe(state);
  });

  it.each<[string, { id: string; status: string }[], SiteDetection[], ReturnType<typeof primaryAction>]>([
    [
      'the permission first',
      [permission('actionNeeded')],
      [site('pokerstars', 'actionNeeded', 'actionNeeded')],
      { kind: 'permission', id: 'accessibility' },
    ],
    ['a client not found', [], [site('pokerstars', 'actionNeeded', 'actionNeeded')], { kind: 'locate', site: 'pokerstars' }],
    ['nothing when hand histories come first', [], [site('pokerstars', 'ok', 'actionNeeded')], null],
    ['nothing when ready', [], [site('winamax')], null],
  ])('marks as the main button %s', (_, permissions, detections, action) => {
    expect(primaryAction(permissions, detections)).toEqual(action);
  });

  it('tells under a found client whether hand histories were found, and by whom', () => {
    expect(handHistoryLine(site('pokerstars', 'ok', 'checking'), [])).toEqual({ text: 'Looking for hand histories…' });
    expect(handHistoryLine(site('pokerstars'), [])).toEqual({ text: 'Hand history detected' });
    expect(handHistoryLine(site('pokerstars'), ['Hero1', 'Hero2'])).toEqual({
      text: 'Hand history detected<more>, played by <name>{{names}}</name></more>',
      names: 'Hero1, Hero2',
    });
    expect(handHistoryLine(site('pokerstars', 'ok', 'actionNeeded'), []).text).toBe('Enable hand history');
    expect(handHistoryLine({ ...site('pokerstars', 'ok', 'actionNeeded'), otherLanguage: true }, []).text).toBe(
      'Hand histories saved in another language',
    );
  });

  it('opens the steps to save hand histories under a found client only', () => {
    expect(historiesMissing(site('pokerstars', 'ok', 'actionNeeded'))).toBe(true);
    expect(historiesMissing(site('pokerstars', 'actionNeeded', 'actionNeeded'))).toBe(false);
    expect(handHistorySteps(site('pokerstars', 'ok', 'actionNeeded'))).toHaveLength(5);
    expect(handHistorySteps({ ...site('pokerstars', 'ok', 'actionNeeded'), otherLanguage: true })[0]).toBe(
      'Open PokerStars, then Settings, then Playing History, then Hand History.',
    );
    expect(handHistorySteps(site('winamax', 'ok', 'actionNeeded'))).toHaveLength(2);
  });
});

describe('the account steps', () => {
  const detections = [site('pokerstars'), site('winamax')];

  it('take in a site without an account that suggests names, and keep it once confirmed', () => {
    const first = accountSitesAfter([], detections, {}, { winamax: ['Hero1'] });
    expect(first).toEqual(['winamax']);
    // Confirmed: the site keeps its step, so that "Back" finds it.
    expect(accountSitesAfter(first, detections, { winamax: ['Hero1'] }, { winamax: [] })).toBe(first);
    expect(accountSitesAfter(first, detections, { winamax: ['Hero1'] }, { winamax: [], pokerstars: ['Star1'] })).toEqual([
      'winamax',
      'pokerstars',
    ]);
  });

  it('leave out a site with an account, one without names and one outside the registry', () => {
    expect(accountSitesAfter([], detections, { pokerstars: ['Star1'] }, { pokerstars: ['Star2'] })).toEqual([]);
    expect(accountSitesAfter([], [...detections, site('ggpoker')], {}, { ggpoker: ['Gg1'] })).toEqual([]);
  });

  it('number the steps in use and go forward and back through them', () => {
    expect(stepIndicator('setup', [])).toEqual({ current: 1, total: 2 });
    expect(stepIndicator('hud', ['winamax', 'pokerstars'])).toEqual({ current: 3, total: 3 });
    expect(afterSetup([])).toEqual({ step: 'hud', account: 0 });
    expect(afterSetup(['winamax'])).toEqual({ step: 'account', account: 0 });
    expect(afterAccount(0, ['winamax', 'pokerstars'])).toEqual({ step: 'account', account: 1 });
    expect(afterAccount(1, ['winamax', 'pokerstars'])).toEqual({ step: 'hud', account: 1 });
    expect(backFromAccount(1)).toEqual({ step: 'account', account: 0 });
    expect(backFromAccount(0)).toEqual({ step: 'setup', account: 0 });
    expect(backFromHud(['winamax', 'pokerstars'])).toEqual({ step: 'account', account: 1 });
    expect(backFromHud([])).toEqual({ step: 'setup', account: 0 });
  });
});

describe('the end of the set-up', () => {
  const startedFrom = { ...defaultHudSettings(), fontSize: 14 };
  const chosen = { ...startedFrom, format: 'compact' as const };

  it('keeps the HUD settings stored meanwhile and puts the step’s changes on top', () => {
    const stored = { fontSize: 16, coldColor: '#000000', templates: [{ id: 'mine' }] };
    expect(hudWithChoices(stored, startedFrom, chosen)).toEqual({ ...stored, format: 'compact' });
  });

  it('changes nothing of the stored section when the step changed nothing', () => {
    const stored = { fontSize: 16, unknownKey: 1 };
    expect(hudWithChoices(stored, startedFrom, startedFrom)).toEqual(stored);
  });

  it('saves onboarded and the HUD in one patch over the settings read then', async () => {
    const calls: [string, unknown][] = [];
    const call = async (command: string, args?: Record<string, unknown>) => {
      calls.push([command, args]);
      return command === 'get_settings' ? { hud: { fontSize: 16 } } : { onboarded: true, hud: { fontSize: 16, format: 'compact' } };
    };
    const saved = await saveFirstRun(call, startedFrom, chosen);
    expect(calls).toEqual([
      ['get_settings', undefined],
      ['update_settings', { patch: { onboarded: true, hud: { fontSize: 16, format: 'compact' } } }],
    ]);
    expect(saved?.onboarded).toBe(true);
  });

  afterEach(() => setLogSender(undefined));

  it('answers none when the settings cannot be saved, and logs why', async () => {
    const logged: string[] = [];
    setLogSender((_level, what) => logged.push(what));
    const call = async (command: string) => {
      if (command === 'update_settings') throw new Error('disk full');
      return {};
    };
    expect(await saveFirstRun(call, startedFrom, chosen)).toBeNull();
    expect(logged).toEqual(['Could not save the first-run settings']);
  });
});
