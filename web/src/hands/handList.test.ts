import { describe, expect, it } from 'vitest';
import { fitColumns, fullWidth, readHandListColumns, toggledColumns, type ChosenColumn } from './handColumns';
import { resultCell, streetCell, tableCell, whenCell } from './handCells';
import type { HandRow } from './handRows';
import { clampPage, lastPage, pageOfRow, pageRows, pagerItems } from './paging';
import { arrowOf, flopNote, nextOrder, showsBigBlinds, SORT_GROUPS, type SortGroup } from './sortGroups';

const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? `{{${name}}}`));

describe('paging', () => {
  it.each([
    [0, 10, 0],
    [10, 10, 0],
    [11, 10, 1],
    [25, 10, 2],
    [15, 10, 1],
  ])('%d rows at %d a page end on page %d', (total, size, last) => {
    expect(lastPage(total, size)).toBe(last);
  });

  it('shows rows 21 to 25 of 25 on the third page, and moves page 3 to page 2 when 15 remain', () => {
    expect(pageRows(2, 10, 25)).toEqual({ first: 21, last: 25 });
    expect(clampPage(2, 15, 10)).toBe(1);
    expect(clampPage(2, 25, 10)).toBe(2);
    expect(clampPage(4, 0, 20)).toBe(0);
    expect(pageRows(0, 20, 0)).toEqual({ first: 0, last: 0 });
  });

  it.each([
    [0, 1, [0]],
    [3, 7, [0, 1, 2, 3, 4, 5, 6]],
    [0, 8, [0, 1, 'gap', 7]],
    [1, 8, [0, 1, 2, 'gap', 7]],
    [2, 8, [0, 1, 2, 3, 'gap', 7]],
    [4, 10, [0, 'gap', 3, 4, 5, 'gap', 9]],
    [8, 10, [0, 'gap', 7, 8, 9]],
    [9, 10, [0, 'gap', 8, 9]],
  ])('page %d of %d shows %j', (page, pages, items) => {
    expect(pagerItems(page, pages)).toEqual(items);
  });

  it('finds the page of a row', () => {
    expect([0, 19, 20, 41].map((row) => pageOfRow(row, 20))).toEqual([0, 0, 1, 2]);
  });
});

describe('fitting the columns', () => {
  const all: ChosenColumn[] = ['preflop', 'finalHand', 'flop', 'turn', 'river'];

  it.each([
    ['the fixed columns alone', 300, ['preflop'], []],
    ['Seat, even unchosen', 414, [], ['seat']],
    ['Seat then Site', 492, [], ['seat', 'site']],
    ['Site only when it still fits after the chosen ones', 569, ['preflop'], ['seat', 'preflop']],
    ['everything', fullWidth(all), all, ['seat', 'preflop', 'finalHand', 'flop', 'turn', 'river', 'site']],
    ['the order stopped at the first that does not fit', 366 + 48 + 155 + 112 + 50, all, ['seat', 'preflop', 'finalHand']],
    ['unchosen columns passed over', 366 + 48 + 95 + 70 + 78, ['flop', 'river'], ['seat', 'flop', 'river', 'site']],
  ])('gives %s', (_, width, chosen, shown) => {
    expect([...fitColumns(width, chosen as ChosenColumn[])].sort()).toEqual([...shown].sort());
  });

  it('drops more from the end of the order when the table measured too wide', () => {
    expect([...fitColumns(fullWidth(all), all, 1)].sort()).toEqual(['finalHand', 'flop', 'preflop', 'seat', 'site', 'turn']);
    expect([...fitColumns(fullWidth(all), all, 9)]).toEqual(['site']);
  });

  it('reads the stored columns in their order, known ones once, the default otherwise', () => {
    expect(readHandListColumns(null)).toEqual(['preflop']);
    expect(readHandListColumns({ columns: 'flop' })).toEqual(['preflop']);
    expect(readHandListColumns({ columns: ['river', 'flop', 'x', 'flop'] })).toEqual(['flop', 'river']);
    expect(readHandListColumns({ columns: [] })).toEqual([]);
    expect(toggledColumns(['river'], 'preflop')).toEqual(['preflop', 'river']);
    expect(toggledColumns(['preflop', 'river'], 'preflop')).toEqual(['river']);
  });
});

describe('sorting', () => {
  it('cycles Result: biggest wins, biggest losses, biggest wins', () => {
    const first = nextOrder('result', 'newest');
    const second = nextOrder('result', first);
    expect([first, second, nextOrder('result', second)]).toEqual(['biggestWins', 'biggestLosses', 'biggestWins']);
  });

  it('walks the Flop group through its four orders', () => {
    const seen = ['newest' as const];
    for (let i = 0; i < 4; i++) seen.push(nextOrder('flop', seen[seen.length - 1]) as never);
    expect(seen.slice(1)).toEqual(['flopHighest', 'flopLowest', 'flopSuited', 'flopConnected']);
    expect(nextOrder('flop', 'flopConnected')).toBe('flopHighest');
    expect([flopNote('flopSuited'), flopNote('flopConnected'), flopNote('flopHighest')]).toEqual(['suits', 'straight', null]);
  });

  it.each(Object.entries(SORT_GROUPS))('gives %s an ascending arrow on its second order only', (group, orders) => {
    expect(orders.map((order) => arrowOf(group as SortGroup, order))).toEqual(orders.map((_, i) => (i === 1 ? 'asc' : 'desc')));
    expect(arrowOf(group as SortGroup, group === 'when' ? 'biggestWins' : 'newest')).toBeNull();
  });

  it('shows big blinds under Result for the result orders only', () => {
    expect(['biggestWins', 'biggestLosses', 'newest', 'cardsStrongest'].map((o) => showsBigBlinds(o as never))).toEqual([
      true,
      true,
      false,
      false,
    ]);
  });
});

describe('the cells of a row', () => {
  const row: HandRow = {
    id: 7,
    site: 'pokerstars',
    playedAt: { local: '2026-09-20T09:08:36', zone: 'UTC' },
    table: 'Vega II',
    maxSeats: 6,
    smallBlind: 5,
    bigBlind: 10,
    currency: 'usd',
    source: 'imported',
    tournament: null,
    board: ['Ah', '7c', '2d', 'Ks', '3h'],
    hero: {
      player: 'Me',
      cards: ['Kd', 'Kh'],
      position: 'btn',
      net: -230,
      netAsPlayed: -250,
      showdown: false,
      preflop: { raises: 1, callers: 0, moves: [{ kind: 'call' }] },
      postflop: { flop: [{ kind: 'check' }], turn: [{ kind: 'fold' }], river: [] },
    },
  };

  it('give the table with stakes, size and "Imported"; the time over the day', () => {
    expect(tableCell(row, 'en-US', t)).toEqual({ name: 'Vega II', details: '$0.05/$0.10 · 6-max · Imported' });
    expect(whenCell(row, 'en-US', 'UTC')).toEqual({ time: '9:08 AM', day: 'Sep 20' });
  });

  it('give the result in the page’s currency, in big blinds of the hand’s own for the result orders', () => {
    expect(resultCell(row, 'eur', 'en-US', true)).toEqual({ text: '-€2.30', sign: -1, showdown: false, bigBlinds: '-25 bb' });
    expect(resultCell(row, null, 'en-US', false)).toMatchObject({ text: '-$2.30', bigBlinds: null });
    const chips = { ...row, currency: null, bigBlind: 0, hero: { ...row.hero!, net: 1500, netAsPlayed: undefined } };
    expect(resultCell(chips, 'eur', 'en-US', true)).toEqual({ text: '+1,500', sign: 1, showdown: false, bigBlinds: null });
  });

  it('fade the streets dealt after the hero folded', () => {
    expect(streetCell(row, 'flop', t)).toEqual({ cards: ['Ah', '7c', '2d'], faded: false, moves: 'Check' });
    expect(streetCell(row, 'turn', t)).toEqual({ cards: ['Ks'], faded: false, moves: 'Fold' });
    expect(streetCell(row, 'river', t)).toEqual({ cards: ['3h'], faded: true, moves: '' });
  });
});
