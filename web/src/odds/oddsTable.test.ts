import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  BOARD_PLACES,
  cardAt,
  clickPlace,
  dropCard,
  emptyTable,
  nextSelection,
  pickCard,
  placeId,
  placeOfId,
  SEAT_COUNT,
  streetOf,
  tableOfSpot,
  usedCards,
  withFirstSelected,
  type DragSource,
  type OddsTable,
  type Place,
} from './oddsTable';

const seat = (s: number, index: 0 | 1): Place => ({ kind: 'seat', seat: s, index });
const board = (index: number): Place => ({ kind: 'board', index });
const picked = (...cards: string[]) => cards.reduce(pickCard, emptyTable());
const selectedId = (table: OddsTable) => (table.selected ? placeId(table.selected) : null);

const RANKS = '23456789TJQKA';
const SUITS = 'shdc';
const CARDS = [...RANKS].flatMap((rank) => [...SUITS].map((suit) => rank + suit));

describe('the selection', () => {
  it.each([
    // Picked cards, in turn, from the empty table, and where the selection stands after.
    [[], 'seat-0-0'],
    [['As'], 'seat-0-1'],
    [['As', 'Kd'], 'seat-1-0'],
    [['As', 'Kd', '7h'], 'seat-1-1'],
    // Player 2's two cards done: the board's first place, not player 3.
    [['As', 'Kd', '7h', '7c'], 'board-0'],
    [['As', 'Kd', '7h', '7c', '2c', 'Td', 'Jh'], 'board-3'],
    [['As', 'Kd', '7h', '7c', '2c', 'Td', 'Jh', '4s', '9s'], null],
  ])('after %j stands on %s', (cards, id) => {
    expect(selectedId(picked(...cards))).toBe(id);
  });

  it('moves from a seat to its second card, else to the first empty board place', () => {
    let table = clickPlace(emptyTable(), seat(4, 0));
    table = pickCard(table, 'Qs');
    expect(selectedId(table)).toBe('seat-4-1');
    table = pickCard(table, 'Qh');
    expect(selectedId(table)).toBe('board-0');
    // A seat's second card with its first taken: on to the board, past a filled place.
    table = pickCard(table, '5d');
    table = clickPlace(table, seat(6, 1));
    table = pickCard(table, '8c');
    expect(selectedId(table)).toBe('board-1');
    expect(nextSelection(table, board(4))).toBeNull();
  });

  it('takes no card twice and none without a selected place', () => {
    const table = picked('As');
    expect(pickCard(table, 'As')).toBe(table);
    const full = picked(...CARDS.slice(0, 9));
    expect(full.selected).toBeNull();
    expect(pickCard(full, 'Ac')).toBe(full);
  });

  it('a click on a card sends it back and selects its place', () => {
    const table = clickPlace(picked('As', 'Kd'), seat(0, 0));
    expect(cardAt(table, seat(0, 0))).toBeNull();
    expect(cardAt(table, seat(0, 1))).toBe('Kd');
    expect(selectedId(table)).toBe('seat-0-0');
    expect(usedCards(table).has('As')).toBe(false);
  });
});

describe('a drop', () => {
  const table = picked('As', 'Kd', '7h', '7c');
  const from = (place: Place): DragSource => ({ kind: 'place', place });

  it.each<[string, DragSource, Place | null, string | null, Record<string, string | null>]>([
    // What is dragged, where to, the selection after, and the places after.
    ['a picker card onto an empty place', { kind: 'picker', card: '2c' }, seat(5, 0), 'board-0', { 'seat-5-0': '2c' }],
    ['a picker card onto a filled place', { kind: 'picker', card: '2c' }, seat(0, 0), 'board-0', { 'seat-0-0': '2c' }],
    ['a card onto an empty place', from(seat(0, 0)), board(2), 'board-0', { 'seat-0-0': null, 'board-2': 'As' }],
    ['a card onto another card: they swap', from(seat(0, 0)), seat(1, 1), 'board-0', { 'seat-0-0': '7c', 'seat-1-1': 'As' }],
    ['a card off the table', from(seat(1, 0)), null, 'board-0', { 'seat-1-0': null }],
  ])('%s', (_, source, to, selected, after) => {
    const dropped = dropCard(table, source, to)!;
    expect(selectedId(dropped)).toBe(selected);
    for (const [id, card] of Object.entries(after)) expect(cardAt(dropped, placeOfId(id)!)).toBe(card);
  });

  it.each<[string, DragSource, Place | null]>([
    ['a picker card off every place', { kind: 'picker', card: '2c' }, null],
    ['a picker card already on the table', { kind: 'picker', card: 'As' }, board(0)],
    ['a card onto its own place', from(seat(0, 0)), seat(0, 0)],
    ['from an empty place', from(seat(3, 0)), board(0)],
  ])('is refused: %s', (_, source, to) => {
    expect(dropCard(table, source, to)).toBeNull();
  });

  it('moves the selection on when a card lands on the selected place', () => {
    const onSelected = dropCard(table, { kind: 'picker', card: '2c' }, board(0))!;
    expect(selectedId(onSelected)).toBe('board-1');
  });
});

describe('the places', () => {
  it('are named by ids a drop reads back, and nothing else is a place', () => {
    for (let s = 0; s < SEAT_COUNT; s++)
      for (const index of [0, 1] as const) expect(placeOfId(placeId(seat(s, index)))).toEqual(seat(s, index));
    for (let index = 0; index < BOARD_PLACES; index++) expect(placeOfId(placeId(board(index)))).toEqual(board(index));
    for (const id of ['seat-10-0', 'seat-1-2', 'board-5', '', null, undefined, 'seat-1-0x']) expect(placeOfId(id)).toBeNull();
  });

  it.each([
    [0, 'Preflop'],
    [1, 'Finish the flop'],
    [2, 'Finish the flop'],
    [3, 'Flop'],
    [4, 'Turn'],
    [5, 'River'],
  ])('%d board cards make the street %s', (count, street) => {
    expect(streetOf(count)).toBe(street);
  });
});

describe('a kept spot on the table', () => {
  it('puts each seat on its number and the board on its first places, selection on seat 0', () => {
    const table = tableOfSpot({
      seats: [
        { seat: 3, cards: ['Kc', 'Qc'] },
        { seat: 9, cards: ['9s', '9d'] },
      ],
      board: ['Jc', '9c', '2h'],
    });
    expect(table.seats[3]).toEqual(['Kc', 'Qc']);
    expect(table.seats[9]).toEqual(['9s', '9d']);
    expect(table.board).toEqual(['Jc', '9c', '2h', null, null]);
    expect(selectedId(table)).toBe('seat-0-0');
  });

  it('leaves out a seat off the table and a card seen before', () => {
    const table = tableOfSpot({
      seats: [
        { seat: 12, cards: ['Ah', 'Ad'] },
        { seat: -1, cards: ['Ks', 'Kd'] },
        { seat: 1.5, cards: ['Qs', 'Qd'] },
        { seat: 0, cards: ['As', 'As'] },
      ],
      board: ['As', '2c', '3c', '4c', '5c', '6c'],
    });
    expect([...usedCards(table)].sort()).toEqual(['2c', '3c', '4c', '5c', 'As']);
    expect(table.seats[0]).toEqual(['As', null]);
  });

  it('keeps its cards when another design takes over', () => {
    const table = picked('As', 'Kd', '7h');
    expect(withFirstSelected(table)).toEqual({ ...table, selected: seat(0, 0) });
  });
});

describe('whatever is clicked, picked and dropped', () => {
  const anyPlace = fc.oneof(
    fc.record({ kind: fc.constant('seat' as const), seat: fc.integer({ min: 0, max: 9 }), index: fc.constantFrom(0 as const, 1 as const) }),
    fc.record({ kind: fc.constant('board' as const), index: fc.integer({ min: 0, max: 4 }) }),
  );
  const step = fc.oneof(
    fc.record({ act: fc.constant('pick' as const), card: fc.constantFrom(...CARDS) }),
    fc.record({ act: fc.constant('click' as const), place: anyPlace }),
    fc.record({ act: fc.constant('dropPicker' as const), card: fc.constantFrom(...CARDS), to: fc.option(anyPlace) }),
    fc.record({ act: fc.constant('dropPlace' as const), from: anyPlace, to: fc.option(anyPlace) }),
  );

  it('no card is ever on the table twice, and the selection is an empty place or none', () => {
    fc.assert(
      fc.property(fc.array(step, { maxLength: 80 }), (steps) => {
        let table = emptyTable();
        for (const s of steps) {
          if (s.act === 'pick') table = pickCard(table, s.card);
          else if (s.act === 'click') table = clickPlace(table, s.place);
          else if (s.act === 'dropPicker') table = dropCard(table, { kind: 'picker', card: s.card }, s.to) ?? table;
          else table = dropCard(table, { kind: 'place', place: s.from }, s.to) ?? table;
          const cards = [...table.seats.flat(), ...table.board].filter((card): card is string => card !== null);
          expect(new Set(cards).size).toBe(cards.length);
          expect(usedCards(table).size).toBe(cards.length);
          if (s.act === 'pick' && table.selected) expect(cardAt(table, table.selected)).toBeNull();
        }
      }),
    );
  });
});
