import { describe, expect, it } from 'vitest';
import type { HandRow } from '../../../hands/handRows';
import { HAND_FILTER_DEFAULTS } from '../../../hands/filters/filterRules';
import { EMPTY_COUNTS, EMPTY_PAGE } from '../../../ideas/ideasRecords';
import type { PlayerRow } from '../../../players/playerRecords';
import { FIRST_CHOICES, playersQuery } from '../../../players/playersQuery';
import { readStatsRecord } from '../../../stats/statRecords';
import { bugCount, MY_BUGS_KEY } from './bugCount';
import { awakeAt, pandaFrame } from './pandaRules';
import { noteTime, recentNotes } from './recentNotesRules';
import { ofMoney, recentHandRows, recentHandsArgs } from './recentHandsRules';
import { regularColumns, regularRows, regularsArgs } from './regularsRules';

const t = (key: string) => key;
const row = (site: string, name: string): PlayerRow => ({ site, name, counters: readStatsRecord(null), lastSeen: null });
const ME = [
  { site: 'pokerstars', name: 'Me' },
  { site: 'winamax', name: 'MeToo' },
];

describe('the regulars asked and kept', () => {
  it.each([
    ['no site picked: the sites that keep opponents', 'cash', [], ['pokerstars', 'winamax'], 'cash'],
    ['one site picked', 'cash', ['winamax'], ['winamax'], 'cash'],
    ['both picked', 'tournaments', ['pokerstars', 'winamax'], ['pokerstars', 'winamax'], 'tournament'],
    ['play money counts as cash', 'playMoney', [], ['pokerstars', 'winamax'], 'cash'],
  ] as const)('%s', (_, game, sites, sent, format) => {
    expect(regularsArgs(game, sites, ME)).toEqual({
      query: playersQuery(FIRST_CHOICES, false, null, sent),
      format,
      seats: null,
      page: 0,
      size: 32,
    });
    expect(playersQuery(FIRST_CHOICES, false, null, sent)).toMatchObject({ site: null, sites: sent, sort: 'hands', descending: true });
  });

  it.each([
    [
      'the user is left out on the site of the name only',
      [row('pokerstars', 'Me'), row('winamax', 'Me'), row('winamax', 'Al')],
      ['winamax/Me', 'winamax/Al'],
    ],
    [
      'at most 30 kept, in the answer’s order',
      Array.from({ length: 32 }, (_, i) => row('pokerstars', `P${i}`)),
      Array.from({ length: 30 }, (_, i) => `pokerstars/P${i}`),
    ],
    ['nobody', [], []],
  ])('%s', (_, players, kept) => {
    expect(regularRows(players, ME).map((r) => `${r.site}/${r.name}`)).toEqual(kept);
  });

  it.each([
    [352, false, []],
    [384, true, []],
    [511, true, []],
    [512, true, ['vpip', 'pfr', 'threeBet']],
  ])('at %i px: last seen %s, stats %j', (width, lastSeen, stats) => {
    expect(regularColumns(width)).toEqual({ lastSeen, stats });
  });
});

describe('the recent notes', () => {
  const notes = {
    'pokerstars/Bo': { note: 'limps', updatedAt: '2026-12-10T10:00:00Z' },
    'pokerstars/Al': { note: 'tilts', updatedAt: '2026-12-10T10:00:00Z' },
    'winamax/Cy': { note: 'nit', updatedAt: '2026-12-12T08:00:00Z' },
    'pokerstars/Dee': { note: 'odd', updatedAt: 'not a time' },
    'partypoker/Ed': { note: 'not kept here', updatedAt: '2026-12-13T08:00:00Z' },
  };

  it.each([
    ['all sites: newest first, then by name, unreadable last', [], ['winamax/Cy', 'pokerstars/Al', 'pokerstars/Bo', 'pokerstars/Dee']],
    ['PokerStars only', ['pokerstars'], ['pokerstars/Al', 'pokerstars/Bo', 'pokerstars/Dee']],
    ['Winamax only', ['winamax'], ['winamax/Cy']],
  ])('%s', (_, sites, order) => {
    expect(recentNotes(notes, sites).map((n) => `${n.site}/${n.name}`)).toEqual(order);
  });

  it('Winamax picked with notes only on PokerStars players lists none', () => {
    expect(recentNotes({ 'pokerstars/Al': notes['pokerstars/Al'] }, ['winamax'])).toEqual([]);
  });

  it('keeps 30', () => {
    const many = Object.fromEntries(
      Array.from({ length: 35 }, (_, i) => [`pokerstars/P${String(i).padStart(2, '0')}`, { note: 'x', updatedAt: '2026-12-01T00:00:00Z' }]),
    );
    expect(recentNotes(many, [])).toHaveLength(30);
  });

  const clock = { nowMs: Date.parse('2026-12-17T12:00:00+01:00'), today: '2026-12-17' };
  it.each([
    ['00:30 of today on the user’s clock', '2026-12-16T23:30:00Z', 'Today'],
    ['late yesterday', '2026-12-16T22:59:00Z', 'Yesterday'],
    ['earlier this year', '2026-03-05T10:00:00Z', 'Mar 5'],
    ['31 December of last year', '2025-12-31T10:00:00Z', 'Dec 31, 2025'],
  ])('%s reads %s', (_, at, day) => {
    expect(noteTime(Date.parse(at), clock, 'Europe/Paris', 'en-US', t)?.day).toBe(day);
  });

  it('gives the full time as tooltip, and nothing for a time that cannot be read', () => {
    expect(noteTime(Date.parse('2025-12-31T10:05:00Z'), clock, 'Europe/Paris', 'en-US', t)?.full).toBe('Dec 31, 2025, 11:05 AM');
    expect(noteTime(Number.NaN, clock, 'Europe/Paris', 'en-US', t)).toBeNull();
  });
});

describe('the recent hands', () => {
  const hand = (id: number, currency: string | null, tournament = false) =>
    ({ id, site: 'pokerstars', currency, tournament: tournament ? { id: 9, level: 1 } : null }) as HandRow;

  it.each([
    ['no money: everything', null, [true, true, true, true, true]],
    ['usd: no EUR cash hand, freeroll tournaments kept', 'usd', [true, false, false, true, false]],
    ['eur', 'eur', [false, true, false, true, true]],
    ['play money: hands without a currency', 'play', [false, false, true, true, false]],
  ] as const)('%s', (_, money, kept) => {
    const hands = [hand(1, 'usd'), hand(2, 'eur'), hand(3, null), hand(4, null, true), hand(5, 'eur', true)];
    expect(hands.map((h) => ofMoney(h, money))).toEqual(kept);
  });

  it('asks 40 of the newest without money and keeps 30 of them', () => {
    const clock = { nowMs: 1, today: '2026-12-17' };
    const filter = { ...HAND_FILTER_DEFAULTS, game: 'cash' as const, money: 'usd' as const, period: '7d' as const };
    expect(recentHandsArgs(filter, clock)).toEqual({ filter: { ...filter, money: null }, order: 'newest', page: 0, size: 40, clock });
    const hands = Array.from({ length: 40 }, (_, i) => hand(i, i % 4 === 0 ? 'eur' : 'usd'));
    const rows = recentHandRows(hands, 'usd');
    expect(rows).toHaveLength(30);
    expect(rows.every((r) => r.currency === 'usd')).toBe(true);
  });
});

describe('the pandas of the feedback card', () => {
  it.each([
    ['14 bugs, before any wakes', 14, 0, false, { awake: 0, wakes: 6, shown: 0, patted: false }],
    ['14 bugs, the first awake', 14, 500, false, { awake: 1, wakes: 6, shown: 2, patted: false }],
    ['14 bugs, three awake', 14, 1400, false, { awake: 3, wakes: 6, shown: 7, patted: false }],
    ['14 bugs, all six awake', 14, 2750, false, { awake: 6, wakes: 6, shown: 14, patted: true }],
    ['14 bugs, reduced motion', 14, 0, true, { awake: 6, wakes: 6, shown: 14, patted: true }],
    ['two bugs, long after', 2, 10_000, false, { awake: 2, wakes: 2, shown: 2, patted: true }],
    ['no bug', 0, 10_000, false, { awake: 0, wakes: 0, shown: 0, patted: false }],
    ['no count', null, 10_000, false, { awake: 0, wakes: 0, shown: null, patted: false }],
  ])('%s', (_, count, elapsed, reduced, frame) => {
    expect(pandaFrame(count, elapsed, reduced)).toEqual(frame);
  });

  it.each([
    [499, 0],
    [949, 1],
    [950, 2],
    [99_999, 6],
  ])('at %i ms %i of six are awake', (elapsed, awake) => {
    expect(awakeAt(6, elapsed, false)).toBe(awake);
  });

  const page = { ...EMPTY_PAGE, counts: { ...EMPTY_COUNTS, all: 14 } };
  it.each([
    ['board there, list read', true, { [MY_BUGS_KEY]: { page, error: null } }, 14],
    ['board there, list not read', true, {}, null],
    ['board there, list failed', true, { [MY_BUGS_KEY]: { page: null, error: 'down' } }, null],
    ['no board', false, { [MY_BUGS_KEY]: { page, error: null } }, null],
    ['not known yet', null, {}, null],
  ])('bug count: %s', (_, available, lists, count) => {
    expect(bugCount({ available, lists })).toBe(count);
  });

  it('watches the default bug list with mine on', () => {
    expect(JSON.parse(MY_BUGS_KEY)).toEqual({ kind: 'bug', status: null, sort: 'top', query: '', mine: true, cursor: null });
  });
});
