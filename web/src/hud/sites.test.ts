import { describe, expect, it } from 'vitest';
import type { OverlaySettings } from '../query/settings';
import { HUD_SITES, hudIsOn } from '../shell/hudStatus';
import { siteRules, siteUses } from './siteRules';
import {
  hudCapable,
  keepsOpponentsOf,
  playedSites,
  setupReadiness,
  setupSites,
  setupSummary,
  siteName,
  siteRegistry,
  type SiteDetection,
} from './sites';

const found = (site: string, status = 'ok', handHistory = 'ok'): SiteDetection => ({ site, status, handHistory });

describe('the site registry', () => {
  it('lists three sites in their order, GGPoker left out', () => {
    expect(siteRegistry.map((s) => s.key)).toEqual(['pokerstars', 'winamax', 'partypoker']);
  });

  it.each([
    ['pokerstars', 'PokerStars', true],
    ['winamax', 'Winamax', true],
    ['partypoker', 'Party Poker', false],
    ['ggpoker', 'GGPoker', false],
    ['unknown', 'unknown', false],
  ])('names %s "%s"; opponents kept: %s', (key, name, keeps) => {
    expect(siteName(key)).toBe(name);
    expect(keepsOpponentsOf(key)).toBe(keeps);
  });

  it('feeds the HUD sites of the status line', () => {
    expect(HUD_SITES).toEqual([
      { site: 'pokerstars', hud: false, hudTesting: true },
      { site: 'winamax', hud: true, hudTesting: false },
      { site: 'partypoker', hud: false, hudTesting: false },
    ]);
    const live: OverlaySettings = {
      live: true,
      hudSites: ['pokerstars'],
      pokerstarsTesting: false,
      positions: {},
      heroSeats: {},
      panelSize: 'm',
      barAt: null,
      tableOnlyPositions: false,
    };
    const status = { tables: 1, canReadTitles: true, simulated: false, open: [], winamaxPlayground: false };
    expect(hudIsOn(live, status)).toBe(false);
    expect(hudIsOn({ ...live, pokerstarsTesting: true }, status)).toBe(true);
    expect(hudIsOn({ ...live, hudSites: ['winamax'] }, status)).toBe(true);
  });
});

describe('the set-up lists', () => {
  const detections = [
    found('pokerstars', 'actionNeeded', 'actionNeeded'),
    found('winamax', 'actionNeeded', 'actionNeeded'),
    found('partypoker', 'actionNeeded', 'ok'),
    found('ggpoker'),
  ];

  it('keep HUD-capable registry sites only', () => {
    expect(hudCapable(detections).map((d) => d.site)).toEqual(['pokerstars', 'winamax']);
  });

  it('list sites that wait for detection and sites found', () => {
    expect(setupSites(detections).map((d) => d.site)).toEqual(['pokerstars', 'partypoker']);
  });

  it.each([
    ['PokerStars alone when nothing is found', [], [], ['pokerstars']],
    ['found sites in registry order', [found('partypoker', 'ok', 'actionNeeded'), found('winamax')], [], ['winamax', 'partypoker']],
    ['found sites, then the extra ones, once each', [found('winamax')], ['ggpoker', 'winamax', 'ggpoker'], ['winamax', 'ggpoker']],
    ['the extra sites alone', [found('winamax', 'actionNeeded', 'actionNeeded')], ['ggpoker'], ['ggpoker']],
    ['no sites outside the registry from detection', [found('ggpoker')], [], ['pokerstars']],
  ])('played sites: %s', (_, given, extra, expected) => {
    expect(playedSites(given, extra)).toEqual(expected);
  });
});

describe('set-up readiness', () => {
  it.each([
    [['ok', 'checking', 'actionNeeded'], { state: 'checking', ok: 1, total: 3 }],
    [['ok', 'actionNeeded'], { state: 'actionNeeded', ok: 1, total: 2 }],
    [['ok', 'ok'], { state: 'ready', ok: 2, total: 2 }],
    [[], { state: 'ready', ok: 0, total: 0 }],
  ])('of %j is %j', (states, summary) => {
    expect(setupSummary(states)).toEqual(summary);
  });

  it.each([
    [
      'ready when one HUD site is fully found and every permission granted',
      ['ok'],
      [found('pokerstars', 'actionNeeded', 'actionNeeded'), found('winamax')],
      'ready',
    ],
    ['needs action while a permission is missing', ['actionNeeded'], [found('winamax')], 'actionNeeded'],
    ['needs action when no HUD site is fully found', ['ok'], [found('pokerstars', 'ok', 'actionNeeded')], 'actionNeeded'],
    ['is still checking while detection runs', ['ok'], [found('pokerstars', 'checking', 'checking')], 'checking'],
    ['ignores sites the HUD cannot serve', ['ok'], [found('pokerstars'), found('partypoker', 'actionNeeded', 'ok')], 'ready'],
  ])('%s', (_, permissions, detections, state) => {
    expect(setupReadiness(permissions, detections)).toBe(state);
  });
});

describe('the site rules', () => {
  it('list every other site with four facts, or none where nothing is known', () => {
    expect(siteRules).toHaveLength(21);
    expect(siteRules.filter((rule) => rule.facts === null).map((rule) => rule.name.text)).toEqual(['Betfair, Paddy Power, Sky Poker']);
    expect(siteRules.filter((rule) => rule.plan === 'approval').map((rule) => rule.name.text)).toEqual(['BetMGM, Borgata, Party Poker US']);
    expect(siteRules.filter((rule) => rule.name.translated).map((rule) => rule.name.text)).toEqual([
      'iPoker network',
      'Chico network',
      'Poker apps',
    ]);
  });

  it('give the read sites what the program does there', () => {
    expect(siteUses.map((use) => [use.key, use.use])).toEqual([
      ['pokerstars', 'Review; HUD after its approval'],
      ['winamax', 'HUD and review'],
      ['partypoker', 'Review only'],
      ['ggpoker', 'Review only'],
    ]);
  });
});
