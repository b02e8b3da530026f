// The replay table's seats and sizes: which place on the table each seat takes (the hero's at
// the bottom), how far the table is scaled and widened to its box, the chip pile of an amount,
// the word an action flashes and where a seat's bet lies.
import { msg } from '../../i18n/msg';
import type { ReplayStep } from '../../format/replaySteps';
import { besideSeat, insideRail, MAX_EXTRA_WIDTH, tableGeometry, type Point, type TableGeometry, type TableShape } from '../../table';

// A seat's place on the table, 0 at the bottom and then clockwise: the hero's seat (the first
// seat without a hero) goes to the bottom.
export function seatPlace(seat: number, heroSeat: number | null, size: number): number {
  if (!Number.isInteger(size) || size <= 0) return 0;
  const first = heroSeat ?? 1;
  return (((seat - first) % size) + size) % size;
}

// The seats the table is drawn with: the hand's table size, or the highest seat number where
// the size is not a whole number or is too small for the seats, so that every seat has a place
// of its own.
export function seatCount(tableSize: number, seats: readonly { seat: number }[]): number {
  const highest = seats.reduce((most, s) => (Number.isInteger(s.seat) && s.seat > most ? s.seat : most), 0);
  return Number.isInteger(tableSize) && tableSize >= highest && tableSize > 0 ? tableSize : Math.max(highest, 2);
}

// Room kept beside the table in its box.
export const SIDE_ROOM = 152;

// A seat's plate, centred on the seat's place.
export const PLATE = { width: 150, height: 50 };

// The height the table is drawn in: the bottom seat's plate reaches below the geometry's own
// height on a table without room for HUD panels.
export function drawnHeight(geometry: TableGeometry): number {
  return geometry.seats.reduce((most, seat) => Math.max(most, seat.y + PLATE.height / 2), geometry.height);
}

export interface TableFit {
  scale: number;
  extraWidth: number;
}

// The scale of the table in a box: at most 1.5 (1 for a HUD preview), no wider than the box
// less the side room and, when filling, no taller than the box; a filling table is widened in
// steps of 10 pixels (up to 220) to use a wide box.
export function tableFit(
  box: { width: number; height: number },
  table: { size: number; shape: TableShape; hudRoom: boolean },
  fill: boolean,
  preview: boolean,
): TableFit {
  const most = preview ? 1 : 1.5;
  const room = Math.max(1, box.width - SIDE_ROOM);
  const plain = tableGeometry(table.size, table.shape, table.hudRoom);
  const height = drawnHeight(plain);
  let extraWidth = 0;
  if (fill && box.height > 0) {
    const byHeight = Math.min(most, box.height / height);
    extraWidth = Math.min(MAX_EXTRA_WIDTH, Math.max(0, Math.floor((room / byHeight - plain.width) / 10) * 10));
  }
  const width = plain.width + extraWidth;
  const scale = Math.min(most, room / width, fill && box.height > 0 ? box.height / height : Infinity);
  return { scale: Math.max(0.05, scale), extraWidth };
}

// The chip pile picture of an amount: by big blinds, under 5 the smallest, under 12 the next,
// under 25 the next, else the largest.
export function chipPile(amount: number, bigBlind: number): 0 | 1 | 2 | 3 {
  if (!(bigBlind > 0)) return 0;
  const bb = amount / bigBlind;
  return bb < 5 ? 0 : bb < 12 ? 1 : bb < 25 ? 2 : 3;
}

const BETTING_KINDS = new Set(['post', 'fold', 'check', 'call', 'bet', 'raise']);

// The player acts at this step: it is their post, fold, check, call, bet or raise.
export function actsAt(step: ReplayStep | undefined, player: string): boolean {
  return !!step && step.actor === player && BETTING_KINDS.has(step.event.kind);
}

export const FLASH_WORDS = {
  allIn: msg('all-in'),
  small: msg('small blind'),
  big: msg('big blind'),
  ante: msg('ante'),
  fold: msg('fold'),
  check: msg('check'),
  call: msg('call'),
  bet: msg('bet'),
  raise: msg('raise'),
} as const;

// The word a plate flashes for the step's action, none for steps that are no action.
export function flashWord(step: ReplayStep | undefined): string | null {
  if (!step || !step.actor || !BETTING_KINDS.has(step.event.kind)) return null;
  if (step.allIn) return FLASH_WORDS.allIn;
  const event = step.event;
  if (event.kind === 'post') return FLASH_WORDS[event.blind];
  return FLASH_WORDS[event.kind as 'fold' | 'check' | 'call' | 'bet' | 'raise'];
}

// The share as the badge shows it, a whole percent: never 100 while below 1, never 0 while
// above 0.
export function sharePercent(share: number): number {
  const percent = Math.round(share * 100);
  if (percent >= 100 && share < 1) return 99;
  if (percent <= 0 && share > 0) return 1;
  return percent;
}

// The player with the highest share above 0 (the first of a tie), none when nobody has one.
export function leadingPlayer(equities: Readonly<Record<string, { share: number }>>): string | null {
  let best: string | null = null;
  for (const [player, { share }] of Object.entries(equities)) {
    if (share > 0 && (best === null || share > equities[best].share)) best = player;
  }
  return best;
}

// The widest equity badge, and its gap to the plate.
const BADGE = { width: 76, gap: 6 };

// Where a seat's equity badge goes: beside the plate on the side away from the table's centre;
// where the badge would leave the part of the table in view (`shown`, from left to right in
// table pixels), beside the plate's upper half on the side toward the centre, clear of the
// seat's bet.
export function badgePlace(
  geometry: TableGeometry,
  place: number,
  shown: { left: number; right: number },
): { side: 'left' | 'right'; raised: boolean } {
  const seat = geometry.seats[place];
  if (!seat) return { side: 'right', raised: false };
  const reach = PLATE.width / 2 + BADGE.gap + BADGE.width;
  const away = seat.x < geometry.centre.x - 1 ? 'left' : 'right';
  const fits = away === 'left' ? seat.x - reach >= shown.left : seat.x + reach <= shown.right;
  if (fits) return { side: away, raised: false };
  return { side: away === 'left' ? 'right' : 'left', raised: true };
}

// Board row clearance: half the board's width and the height it takes with the pot's label
// above and the pot's chips below it.
const BOARD_HALF_WIDTH = 180;
const BOARD_ABOVE = 42 + 6 + 24 + 22;
const BOARD_BELOW = 42 + 8 + 40 + 22;

// Where a seat's bet lies: between the seat and the centre, kept clear of the board row and
// the pot.
export function betSpot(geometry: TableGeometry, place: number): Point {
  const seat = geometry.seats[place];
  if (!seat) return { ...geometry.centre };
  const distance = Math.hypot(geometry.centre.x - seat.ring.x, geometry.centre.y - seat.ring.y);
  const spot = insideRail(geometry, place, Math.min(distance * 0.45, 150));
  const board = geometry.board;
  if (Math.abs(spot.x - board.x) < BOARD_HALF_WIDTH && spot.y > board.y - BOARD_ABOVE && spot.y < board.y + BOARD_BELOW) {
    return { x: spot.x, y: spot.y < board.y ? board.y - BOARD_ABOVE : board.y + BOARD_BELOW };
  }
  return spot;
}

// Where the dealer button lies: inside the rail beside the button's seat, a little clockwise
// along the rail, less far on a crowded table so that it stays short of the next seat.
export function dealerSpot(geometry: TableGeometry, place: number): Point {
  const seat = geometry.seats[place];
  if (!seat) return { ...geometry.centre };
  const next = geometry.seats[(place + 1) % geometry.seats.length];
  const gap = Math.hypot(next.ring.x - seat.ring.x, next.ring.y - seat.ring.y);
  return besideSeat(geometry, place, 62, Math.min(96, gap > 0 ? gap * 0.45 : 96));
}
