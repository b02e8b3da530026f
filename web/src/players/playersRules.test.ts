import { describe, expect, it } from 'vitest';
import type { PlayerLabels } from '../hud/labels';
import { statDef } from '../hud/stats';
import { avatarColorIndex, avatarInitials } from './avatar';
import { barFill, barTop, KEY_STATS, keyStatTip, rangeOnBar } from './keyStats';
import { ListPages, rowAt } from './listPages';
import { drawnRows, movedRow, pagesOf, scrollToShow } from './listWindow';
import { keyAction, type KeyFacts } from './pageKeys';
import type { PlayerRow, PlayersPageAnswer } from './playerRecords';
import { readPlayersPage } from './playerRecords';
import { filtersSet, FIRST_CHOICES, labelSent, listChange, listKey, nextSort, notesFingerprint, playersQuery } from './playersQuery';
import { rowOfPlayer } from './rowPlace';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name]));

const LABELS: PlayerLabels = {
  colors: [
    { id: 1, name: null, preset: 'red', color: '#e5484d', position: 1 },
    { id: 8, name: 'Club', preset: null, color: '#123456', position: 8 },
  ],
  players: { 'pokerstars/Ann': 8 },
};

describe('the query the Players page sends', () => {
  it.each([
    ['a label that exists, labels shown', 8, true, LABELS, 8],
    ['labels hidden (a client open)', 8, false, LABELS, null],
    ['a label deleted in the editor', 5, true, LABELS, null],
    ['labels not read yet', 8, true, null, null],
    ['no label chosen', null, true, LABELS, null],
  ])('sends the label only while shown and existing: %s', (_, label, shown, labels, sent) => {
    expect(labelSent(label, shown, labels)).toBe(sent);
    expect(playersQuery({ ...FIRST_CHOICES, label }, shown, labels).label).toBe(sent);
  });

  it('names the sites that keep opponents when no site is chosen, and the one chosen otherwise', () => {
    const all = playersQuery(FIRST_CHOICES, true, LABELS);
    expect(all).toEqual({
      search: '',
      minHands: 0,
      sort: 'hands',
      descending: true,
      label: null,
      notes: 'any',
      notedSince: null,
      site: null,
      sites: ['pokerstars', 'winamax'],
    });
    const one = playersQuery({ ...FIRST_CHOICES, site: 'winamax', withNote: true }, true, LABELS);
    expect(one.site).toBe('winamax');
    expect(one.sites).toBeUndefined();
    expect(one.notes).toBe('with');
    expect(playersQuery(FIRST_CHOICES, true, LABELS, ['pokerstars']).sites).toEqual(['pokerstars']);
  });

  it('fingerprints the notes by key and time, sorted, U+0001 between them', () => {
    expect(
      notesFingerprint({ 'winamax/Bo': { note: 'x', updatedAt: '2026-01-02T00:00:00Z' }, 'pokerstars/Al': { note: 'y', updatedAt: 'T1' } }),
    ).toBe('pokerstars/Al\u0001T1\nwinamax/Bo\u00012026-01-02T00:00:00Z');
    expect(notesFingerprint(null)).toBe('');
  });

  const query = playersQuery(FIRST_CHOICES, true, LABELS);
  const before = listKey(query, null, { 'pokerstars/Al': { note: 'a', updatedAt: 'T1' } }, LABELS, 3);
  it.each([
    ['nothing changed', before, { restart: false, toTop: false }],
    [
      'an autosave (a note time)',
      listKey(query, null, { 'pokerstars/Al': { note: 'ab', updatedAt: 'T2' } }, LABELS, 3),
      { restart: true, toTop: false },
    ],
    [
      'a label put on a player',
      listKey(query, null, { 'pokerstars/Al': { note: 'a', updatedAt: 'T1' } }, { ...LABELS, players: {} }, 3),
      { restart: true, toTop: false },
    ],
    [
      'the hands changed',
      listKey(query, null, { 'pokerstars/Al': { note: 'a', updatedAt: 'T1' } }, LABELS, 4),
      { restart: true, toTop: false },
    ],
    [
      'a new search',
      listKey({ ...query, search: 'al' }, null, { 'pokerstars/Al': { note: 'a', updatedAt: 'T1' } }, LABELS, 3),
      { restart: true, toTop: true },
    ],
    ['a table size', listKey(query, 6, { 'pokerstars/Al': { note: 'a', updatedAt: 'T1' } }, LABELS, 3), { restart: true, toTop: true }],
  ])('a new key after %s asks page 0 again, and only a query change scrolls to the top', (_, after, change) => {
    expect(listChange(before, after)).toEqual(change);
  });

  it.each([
    ['hands', 'hands', { sort: 'hands', descending: false }],
    ['hands', 'vpip', { sort: 'vpip', descending: true }],
    ['hands', 'name', { sort: 'name', descending: false }],
    ['name', 'name', { sort: 'name', descending: true }],
  ])('a click on %s then %s sorts %j', (from, click, to) => {
    const sorted = from === 'name' ? { ...FIRST_CHOICES, sort: 'name', descending: false } : FIRST_CHOICES;
    expect(nextSort(sorted, click)).toEqual(to);
  });

  it('says a filter is set for any of the five that "Clear filters" clears, never for the table size', () => {
    expect(filtersSet(FIRST_CHOICES, '  ')).toBe(false);
    expect(filtersSet(FIRST_CHOICES, 'al')).toBe(true);
    for (const patch of [{ withNote: true }, { label: 1 }, { minHands: 10 }, { site: 'winamax' }])
      expect(filtersSet({ ...FIRST_CHOICES, ...patch }, '')).toBe(true);
  });
});

describe('the windowed list', () => {
  it.each([
    [0, 600, 1000, { first: 0, last: 26 }],
    [0, null, 1000, { first: 0, last: 26 }],
    [440, 600, 1000, { first: 0, last: 36 }],
    [4400, 600, 1000, { first: 88, last: 126 }],
    [4400, 300, 1000, { first: 88, last: 119 }],
    [43_900, 600, 1000, { first: 985, last: 1000 }],
    [0, 600, 7, { first: 0, last: 7 }],
    [0, 600, 0, { first: 0, last: 0 }],
  ])('at scroll %i with a view %s high over %i rows draws %j', (scrollTop, height, total, rows) => {
    expect(drawnRows(scrollTop, height, total)).toEqual(rows);
  });

  it.each([
    [0, 26, [0]],
    [88, 126, [0, 1]],
    [985, 1000, [9]],
    [100, 200, [1]],
    [5, 5, []],
  ])('rows %i to %i need pages %j', (first, last, pages) => {
    expect(pagesOf(first, last, 100)).toEqual(pages);
  });

  it.each([
    ['a row shown', 5, 0, 600, null],
    ['a row below the view, 40 pixels kept free', 20, 0, 600, 20 * 44 + 44 + 40 + 36 - 600],
    ['a row above the view', 3, 400, 600, 132],
    ['a row under the sticky head', 9, 400, 600, 396],
  ])('scrolls to show %s', (_, index, scrollTop, height, to) => {
    expect(scrollToShow(index, scrollTop, height, 36)).toBe(to);
  });

  it.each([
    [null, 1, 10, 0],
    [null, -1, 10, 0],
    [4, 1, 10, 5],
    [9, 1, 10, 9],
    [0, -1, 10, 0],
    [3, 1, 0, null],
  ])('from row %s by %i of %i the arrow lands on %s', (from, by, total, to) => {
    expect(movedRow(from, by as 1 | -1, total)).toBe(to);
  });
});

const row = (name: string): PlayerRow => ({ site: 'pokerstars', name, counters: { hands: 1, counters: {} }, lastSeen: null });
const page = (total: number, names: string[]): PlayersPageAnswer => ({
  total,
  players: names.map(row),
  handsBySeats: [],
  shelves: { everyone: total, withNotes: 0, recentlyNoted: 0, labels: [] },
});

describe('the pages of the list', () => {
  it('asks each page once per key, page 0 first, and again after a failure', () => {
    const pages = new ListPages(2);
    pages.setKey('a');
    expect(pages.toAsk([1, 2])).toEqual([0, 1, 2]);
    expect(pages.toAsk([0, 1, 2])).toEqual([]);
    pages.failed('a', 1);
    pages.failed('old', 2);
    expect(pages.toAsk([1, 2])).toEqual([1]);
    pages.setKey('b');
    expect(pages.toAsk([1])).toEqual([0, 1]);
  });

  it('holds a page that comes before the first and shows both with it; drops an older key', () => {
    const pages = new ListPages(2);
    pages.setKey('a');
    expect(pages.received('a', 1, page(4, ['C', 'D']))).toBe(false);
    expect(pages.shown).toBeNull();
    expect(pages.received('a', 0, page(4, ['A', 'B']))).toBe(true);
    expect([0, 1, 2, 3].map((i) => rowAt(pages.shown, i)?.name)).toEqual(['A', 'B', 'C', 'D']);
    pages.setKey('b');
    expect(pages.received('a', 0, page(9, ['X', 'Y']))).toBe(false);
    // The old list stays drawn until the new key's first page.
    expect(rowAt(pages.shown, 0)?.name).toBe('A');
    pages.received('b', 0, page(1, ['Z']));
    expect(pages.shown?.total).toBe(1);
    expect(rowAt(pages.shown, 0)?.name).toBe('Z');
    expect(rowAt(pages.shown, 1)).toBeNull();
  });

  it('keeps the list last shown for a page opened again, asking nothing it has', () => {
    const pages = new ListPages(2);
    pages.setKey('a');
    pages.toAsk([0]);
    pages.received('a', 0, page(3, ['A', 'B']));
    pages.setKey('other');
    pages.setKey('a');
    expect(pages.toAsk([0, 1])).toEqual([1]);
  });

  it.each([
    ['the active row when it holds the player', { site: 'pokerstars', name: 'B' }, 1, { first: 0, last: 0 }, 1],
    ['a drawn row when the active one is another', { site: 'pokerstars', name: 'C' }, 1, { first: 0, last: 4 }, 2],
    ['none when not drawn', { site: 'pokerstars', name: 'D' }, null, { first: 0, last: 3 }, null],
    ['none for the same name on another site', { site: 'winamax', name: 'A' }, 0, { first: 0, last: 4 }, null],
  ])('finds the place "In the list": %s', (_, player, active, drawn, place) => {
    const pages = new ListPages(100);
    pages.setKey('k');
    pages.received('k', 0, page(4, ['A', 'B', 'C', 'D']));
    expect(rowOfPlayer(pages.shown, player, active, drawn)).toBe(place);
  });

  it('reads an answer leniently', () => {
    const read = readPlayersPage({
      total: 2,
      players: [
        {
          site: 'pokerstars',
          name: 'A',
          counters: { hands: 3, vpip: { count: 1, total: 3 } },
          lastSeen: { local: '2026-01-02 10:00:00', zone: 'ET' },
        },
        { name: 7 },
      ],
      handsBySeats: [{ seats: 6, hands: 40 }, {}],
      shelves: { everyone: 5, withNotes: 1, recentlyNoted: 0, labels: [{ label: 1, players: 2 }] },
    });
    expect(read?.players.map((p) => p.name)).toEqual(['A']);
    expect(read?.players[0].counters.counters.vpip).toEqual({ count: 1, total: 3 });
    expect(read?.handsBySeats).toEqual([{ seats: 6, hands: 40 }]);
    expect(readPlayersPage({ total: 1 })).toBeNull();
  });
});

describe('the avatar', () => {
  it.each([
    ['ab12', 'A12'],
    ['Villain2', 'V2'],
    ['x2024', 'X24'],
    ['ab', 'AB'],
    ['élan vital', 'ÉL'],
    ['Борис', 'БО'],
    ['z', 'Z'],
    ['__', '?'],
    ['', '?'],
  ])('%j holds %j', (name, initials) => {
    expect(avatarInitials(name)).toBe(initials);
  });

  it('takes one of eight colours by the name, the same each time', () => {
    expect(avatarColorIndex('a')).toBe((97 % 8) + 1);
    expect(avatarColorIndex('ab')).toBe(((97 * 31 + 98) % 8) + 1);
    const many = Array.from({ length: 200 }, (_, i) => avatarColorIndex(`player${i}`));
    expect(Math.min(...many)).toBe(1);
    expect(Math.max(...many)).toBe(8);
  });
});

describe('the key stats', () => {
  it.each([
    ['vpip', 60],
    ['pfr', 50],
    ['threeBet', 20],
    ['fourBet', 20],
    ['af', 6],
    ['cbet', 100],
    ['wtsd', 50],
    ['foldToCbet', 100],
    ['wsd', 100],
    ['afFlop', 6],
  ])('the bar of %s is full at %i', (key, top) => {
    expect(barTop(statDef(key)!)).toBe(top);
  });

  it.each([
    ['vpip', { count: 15, total: 50 }, 0.5],
    ['vpip', { count: 45, total: 50 }, 1],
    ['af', { count: 6, total: 2 }, 0.5],
    ['af', { count: 3, total: 0 }, 1],
    ['wtsd', { count: 0, total: 0 }, null],
  ])('%s at %j fills %s of its bar', (key, pair, fill) => {
    expect(barFill(statDef(key)!, pair)).toBe(fill);
  });

  it('shades the usual range on the bar', () => {
    expect(rangeOnBar(statDef('vpip')!, [21, 30])).toEqual({ from: 0.35, to: 0.5 });
  });

  it('lists the eight and writes their tooltips', () => {
    expect(KEY_STATS.map((k) => statDef(k)!.label)).toEqual(['VPIP', 'PFR', '3B', 'AF', 'CB', 'FCB', 'WTSD', 'W$SD']);
    expect(keyStatTip(statDef('vpip')!, { count: 12, total: 40 }, 'en-US', t)).toBe('VPIP: 30%, 12 of 40');
    expect(keyStatTip(statDef('af')!, { count: 5, total: 2 }, 'en-US', t)).toBe('AF: 2.5');
    expect(keyStatTip(statDef('vpip')!, { count: 0, total: 0 }, 'en-US', t)).toBe('VPIP: –');
  });
});

describe('the page keys', () => {
  const facts = (patch: Partial<KeyFacts>): KeyFacts => ({
    key: 'ArrowDown',
    handled: false,
    inDialog: false,
    modified: false,
    target: 'other',
    playerOpen: false,
    ...patch,
  });
  it.each<[string, Partial<KeyFacts>, ReturnType<typeof keyAction>]>([
    ['Escape with a player open', { key: 'Escape', playerOpen: true }, 'closePlayer'],
    ['Escape with a player open, in the search box', { key: 'Escape', playerOpen: true, target: 'search' }, 'closePlayer'],
    ['Escape in the note text area', { key: 'Escape', playerOpen: true, target: 'textArea' }, null],
    ['Escape in the search box, no player', { key: 'Escape', target: 'search' }, 'leaveSearch'],
    ['Escape elsewhere, no player', { key: 'Escape' }, null],
    ['Escape in a dialog', { key: 'Escape', playerOpen: true, inDialog: true }, null],
    ['a key already handled', { key: 'Escape', playerOpen: true, handled: true }, null],
    ['/ on the page', { key: '/' }, 'toSearch'],
    ['/ in the search box', { key: '/', target: 'search' }, null],
    ['/ in a text area', { key: '/', target: 'textArea' }, null],
    ['/ in the label editor', { key: '/', target: 'typing', inDialog: true }, null],
    ['ArrowDown on the page', {}, 'next'],
    ['ArrowUp in the search box', { key: 'ArrowUp', target: 'search' }, 'previous'],
    ['ArrowDown in a select', { target: 'typing' }, null],
    ['ArrowDown in a text area', { target: 'textArea' }, null],
    ['ArrowDown with Control', { modified: true }, null],
    ['Enter on the page', { key: 'Enter' }, 'open'],
    ['Enter in the search box', { key: 'Enter', target: 'search' }, 'open'],
    ['Enter on a button', { key: 'Enter', target: 'button' }, null],
    ['Enter in a text area', { key: 'Enter', target: 'textArea' }, null],
    ['another key', { key: 'a' }, null],
  ])('%s', (_, patch, action) => {
    expect(keyAction(facts(patch))).toBe(action);
  });
});
