// The odds calculator's table: ten seats of two card places, five board places, the place the
// next picked card goes to, and the rules of clicks, drops and the selection that moves on.
// Every change answers a new table; a card is never on the table twice.

export const SEAT_COUNT = 10;
export const BOARD_PLACES = 5;

export type Place = { kind: 'seat'; seat: number; index: 0 | 1 } | { kind: 'board'; index: number };

export interface OddsTable {
  // Ten seats, each its two places: a card text or null.
  seats: readonly (readonly [string | null, string | null])[];
  board: readonly (string | null)[];
  selected: Place | null;
}

export interface PlayingSeat {
  seat: number;
  cards: [string, string];
}

export type Street = 'Preflop' | 'Flop' | 'Turn' | 'River' | 'Finish the flop';

const FIRST_PLACE: Place = { kind: 'seat', seat: 0, index: 0 };

export function emptyTable(): OddsTable {
  return {
    seats: Array.from({ length: SEAT_COUNT }, () => [null, null] as const),
    board: Array.from({ length: BOARD_PLACES }, () => null),
    selected: FIRST_PLACE,
  };
}

// The identity a place's element carries (`data-odds-slot`), by which a drop finds it.
export function placeId(place: Place): string {
  return place.kind === 'seat' ? `seat-${place.seat}-${place.index}` : `board-${place.index}`;
}

export function placeOfId(id: string | null | undefined): Place | null {
  const seat = /^seat-(\d)-([01])$/.exec(id ?? '');
  if (seat) return { kind: 'seat', seat: Number(seat[1]), index: Number(seat[2]) as 0 | 1 };
  const board = /^board-([0-4])$/.exec(id ?? '');
  return board ? { kind: 'board', index: Number(board[1]) } : null;
}

export function samePlace(a: Place | null, b: Place | null): boolean {
  if (!a || !b) return a === b;
  return placeId(a) === placeId(b);
}

export function cardAt(table: OddsTable, place: Place): string | null {
  return place.kind === 'seat' ? table.seats[place.seat][place.index] : table.board[place.index];
}

function withCard(table: OddsTable, place: Place, card: string | null): OddsTable {
  if (place.kind === 'board') {
    const board = [...table.board];
    board[place.index] = card;
    return { ...table, board };
  }
  const seats = table.seats.map((s, i) => {
    if (i !== place.seat) return s;
    return place.index === 0 ? ([card, s[1]] as const) : ([s[0], card] as const);
  });
  return { ...table, seats };
}

export function usedCards(table: OddsTable): Set<string> {
  const used = new Set<string>();
  for (const [first, second] of table.seats) {
    if (first) used.add(first);
    if (second) used.add(second);
  }
  for (const card of table.board) if (card) used.add(card);
  return used;
}

// The seats whose two places are both filled, in seat order.
export function playingSeats(table: OddsTable): PlayingSeat[] {
  const out: PlayingSeat[] = [];
  table.seats.forEach(([first, second], seat) => {
    if (first && second) out.push({ seat, cards: [first, second] });
  });
  return out;
}

export function boardCards(table: OddsTable): string[] {
  return table.board.filter((card): card is string => card !== null);
}

export function boardReady(count: number): boolean {
  return count === 0 || count === 3 || count === 4 || count === 5;
}

export function streetOf(count: number): Street {
  if (count === 0) return 'Preflop';
  if (count === 3) return 'Flop';
  if (count === 4) return 'Turn';
  if (count === 5) return 'River';
  return 'Finish the flop';
}

function firstEmptyBoard(table: OddsTable, after = -1): Place | null {
  for (let index = after + 1; index < BOARD_PLACES; index++) if (!table.board[index]) return { kind: 'board', index };
  return null;
}

// Where the selection goes once `filled` took a card.
export function nextSelection(table: OddsTable, filled: Place): Place | null {
  if (filled.kind === 'board') return firstEmptyBoard(table, filled.index);
  if (filled.index === 0 && !table.seats[filled.seat][1]) return { kind: 'seat', seat: filled.seat, index: 1 };
  if (filled.seat === 0 && !table.seats[1][0]) return { kind: 'seat', seat: 1, index: 0 };
  return firstEmptyBoard(table);
}

// A card of the picker clicked: it goes to the selected place, and the selection moves on.
// Nothing happens without a selected place or with a card already on the table.
export function pickCard(table: OddsTable, card: string): OddsTable {
  const place = table.selected;
  if (!place || usedCards(table).has(card)) return table;
  const placed = withCard(table, place, card);
  return { ...placed, selected: nextSelection(placed, place) };
}

// A place clicked: a card there goes back to the picker; the place becomes the selected one.
export function clickPlace(table: OddsTable, place: Place): OddsTable {
  const cleared = cardAt(table, place) ? withCard(table, place, null) : table;
  return { ...cleared, selected: place };
}

export function resetCards(): OddsTable {
  return emptyTable();
}

// Where a dragged card came from: a picker card or a place of the table.
export type DragSource = { kind: 'picker'; card: string } | { kind: 'place'; place: Place };

// The table after a drop, or null when the drop would change nothing (it is refused and the
// card glides back). `to` is the place under the pointer, or null off every place.
export function dropCard(table: OddsTable, from: DragSource, to: Place | null): OddsTable | null {
  let dropped: OddsTable;
  if (from.kind === 'picker') {
    if (!to || usedCards(table).has(from.card)) return null;
    dropped = withCard(table, to, from.card);
  } else {
    const moving = cardAt(table, from.place);
    if (!moving) return null;
    if (!to) return withCard(table, from.place, null);
    if (samePlace(from.place, to)) return null;
    const there = cardAt(table, to);
    dropped = withCard(withCard(table, from.place, there), to, moving);
  }
  if (dropped.selected && cardAt(dropped, dropped.selected)) return { ...dropped, selected: nextSelection(dropped, to) };
  return dropped;
}

// The table of a kept spot: each seat's two cards on its seat number (below 10), the board on
// its first places, the selection on seat 0's first card.
export function tableOfSpot(spot: { seats: readonly { seat: number; cards: readonly string[] }[]; board: readonly string[] }): OddsTable {
  let table = emptyTable();
  const seen = new Set<string>();
  const put = (place: Place, card: string | undefined) => {
    if (!card || seen.has(card)) return;
    seen.add(card);
    table = withCard(table, place, card);
  };
  for (const { seat, cards } of spot.seats) {
    if (!Number.isInteger(seat) || seat < 0 || seat >= SEAT_COUNT) continue;
    put({ kind: 'seat', seat, index: 0 }, cards[0]);
    put({ kind: 'seat', seat, index: 1 }, cards[1]);
  }
  spot.board.slice(0, BOARD_PLACES).forEach((card, index) => put({ kind: 'board', index }, card));
  return { ...table, selected: FIRST_PLACE };
}

// The same cards with the selection back on seat 0's first card (another design mounted).
export function withFirstSelected(table: OddsTable): OddsTable {
  return { ...table, selected: FIRST_PLACE };
}
