import { describe, expect, it } from 'vitest';
import { HAND_FILTER_DEFAULTS } from '../../../hands/filters/filterRules';
import { startOfDay } from '../../../format/zones';
import { minimumListPx, shownRows } from './fittingRows';
import { periodWindow, startsInWindow, widgetHandFilter, widgetReportScope } from './scopeFilters';
import { flippedChoice, offeredSites, siteChoiceShown, sitesList } from './siteChoice';
import { scopeCurrency } from './widgetMoney';

const clock = { nowMs: Date.UTC(2026, 5, 30, 12), today: '2026-06-30' };
const DAY = 86_400_000;

describe('the site choice', () => {
  it.each([
    ['one site offered: hidden', ['pokerstars'], [], 'all', ['pokerstars'], false],
    ['two available, in the site list order', ['winamax', 'pokerstars'], [], 'all', ['pokerstars', 'winamax'], true],
    ['a picked site no longer available is still offered', ['pokerstars'], ['winamax'], 'all', ['pokerstars', 'winamax'], true],
    ['players widgets offer only sites that keep names', ['pokerstars', 'partypoker', 'ggpoker'], [], 'players', ['pokerstars'], false],
    ['no choice for widgets without sites', ['pokerstars', 'winamax'], [], 'none', [], false],
  ] as const)('%s', (_, available, picked, kind, offered, shown) => {
    const sites = offeredSites(available, picked, kind);
    expect(sites).toEqual(offered);
    expect(siteChoiceShown(sites)).toBe(shown);
  });

  const offered = ['pokerstars', 'winamax', 'partypoker'];
  it.each([
    ['from all, a click picks that site', [], 'winamax', ['winamax']],
    ['a second site is added in the list order', ['winamax'], 'pokerstars', ['pokerstars', 'winamax']],
    ['un-picking the last picked site stores nothing', ['winamax'], 'winamax', []],
    ['picking every offered site stores nothing', ['pokerstars', 'winamax'], 'partypoker', []],
    ['un-picking one of two leaves the other', ['pokerstars', 'winamax'], 'pokerstars', ['winamax']],
  ] as const)('%s', (_, picked, clicked, next) => {
    expect(flippedChoice(picked, clicked, offered)).toEqual(next);
  });

  it('names picked sites as a list with "or"', () => {
    expect(sitesList(['pokerstars'], 'en')).toBe('PokerStars');
    expect(sitesList(['pokerstars', 'winamax'], 'en')).toBe('PokerStars or Winamax');
    expect(sitesList(['pokerstars', 'winamax'], 'de')).toBe('PokerStars oder Winamax');
  });
});

describe('fitting rows', () => {
  it.each([
    ['not measured yet: the minimum', { total: 30, min: 6, rowPx: 36, availablePx: 0 }, 6],
    ['as many as fit', { total: 30, min: 6, rowPx: 36, availablePx: 36 * 10 + 20 }, 10],
    ['never more than the list holds', { total: 8, min: 6, rowPx: 36, availablePx: 2000 }, 8],
    ['fewer than the minimum: all of them', { total: 3, min: 6, rowPx: 36, availablePx: 0 }, 3],
  ])('%s', (_, fit, shown) => {
    expect(shownRows(fit)).toBe(shown);
  });

  it('keeps the list as tall as the minimum rows need', () => {
    expect(minimumListPx(30, 6, 36)).toBe(216);
    expect(minimumListPx(2, 6, 36)).toBe(72);
  });
});

describe('the derived filters', () => {
  const base = { period: '30d' as const, money: 'usd' as const };
  it.each([
    ['no site', [], { site: null }],
    ['one site alone', ['winamax'], { site: 'winamax' }],
    ['two sites in sites', ['pokerstars', 'winamax'], { site: null, sites: ['pokerstars', 'winamax'] }],
  ] as const)('hand filter with %s', (_, sites, expected) => {
    const filter = widgetHandFilter({ ...base, game: 'cash', sites });
    expect(filter).toEqual({ ...HAND_FILTER_DEFAULTS, game: 'cash', period: '30d', money: 'usd', ...expected });
  });

  it('tournaments: no money in the hand filter nor the report scope', () => {
    const scope = { ...base, game: 'tournaments' as const, sites: ['pokerstars'] };
    expect(widgetHandFilter(scope)).toMatchObject({ game: 'tournament', money: null, site: 'pokerstars' });
    expect(widgetReportScope(scope)).toEqual({
      game: 'tournament',
      period: '30d',
      seats: null,
      money: null,
      site: null,
      sites: ['pokerstars'],
    });
  });

  it('cash report scope carries the money, the sites and no single site', () => {
    expect(widgetReportScope({ ...base, game: 'playMoney', money: 'play', sites: ['pokerstars', 'winamax'] })).toEqual({
      game: 'cash',
      period: '30d',
      seats: null,
      money: 'play',
      site: null,
      sites: ['pokerstars', 'winamax'],
    });
  });

  it('a day of the hand filter replaces the period', () => {
    expect(widgetHandFilter({ ...base, game: 'cash', sites: [] }, { from: '2026-06-01', to: '2026-06-01' }).period).toEqual({
      from: '2026-06-01',
      to: '2026-06-01',
    });
  });
});

describe('the period window', () => {
  const zone = 'Europe/Paris';
  it.each([
    ['7d: from a week ago, no upper bound', '7d', clock.nowMs - 7 * DAY, null],
    ['30d: from 30 days ago, no upper bound', '30d', clock.nowMs - 30 * DAY, null],
    ['today: local midnight to the next', 'today', startOfDay('2026-06-30', zone), startOfDay('2026-07-01', zone)],
    ['year: from 1 January', 'year', startOfDay('2026-01-01', zone), null],
    ['all: no bounds', 'all', null, null],
  ] as const)('%s', (_, period, start, end) => {
    expect(periodWindow(period, clock, zone)).toEqual({ start, end });
  });

  it.each([
    ['a start after a lagging clock still counts for 7d', '7d', clock.nowMs + DAY, true],
    ['the lower bound is inside', '7d', clock.nowMs - 7 * DAY, true],
    ['before the lower bound is out', '7d', clock.nowMs - 7 * DAY - 1, false],
    ['the upper bound is outside', { from: '2026-06-01', to: '2026-06-02' }, startOfDay('2026-06-03', zone), false],
    ['the last ms of a range is inside', { from: '2026-06-01', to: '2026-06-02' }, startOfDay('2026-06-03', zone) - 1, true],
  ] as const)('%s', (_, period, startMs, inside) => {
    expect(startsInWindow(startMs, periodWindow(period, clock, zone))).toBe(inside);
  });
});

describe('the shown currency', () => {
  it.each([
    ['tournaments without a currency: euros', 'tournaments', null, 'eur'],
    ['tournaments in dollars', 'tournaments', 'usd', 'usd'],
    ['cash play money: chips', 'cash', 'play', null],
    ['cash in pounds', 'cash', 'gbp', 'gbp'],
  ] as const)('%s', (_, game, money, currency) => {
    expect(scopeCurrency({ game, money })).toBe(currency);
  });
});
