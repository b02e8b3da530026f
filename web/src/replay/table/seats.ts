// The replay table's seats and sizes: which place on the table each seat takes (the hero's at
// the bottom), how far the table is scaled and widened to its box, the chip pile of an amount,
// the word an action flashes and where a seat's bet lies.
import { msg } from '../../i18n/msg';
import type { ReplayStep } from '../../format/replaySteps';
import { insideRail, MAX_EXTRA_WIDTH, tableGeometry, type Point, type TableGeometry, type TableShape } from '../../table';

// A seat's place on the table, 0 at the bottom and then clockwise: the hero's seat (the first
// seat without a hero) goes to the bottom.
export function seatPlace(seat: number, heroSeat: number | null, size: number): number {
  if (!Number.isInteger(size) || size <= 0) return 0;
  const first = heroSeat ?? 1;
  return (((seat - first) % size) + size) % size;
}

// Room kept beside the table in its box.
export const SIDE_ROOM = 152;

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
  let extraWidth = 0;
  if (fill && box.height > 0) {
    const byHeight = Math.min(most, box.height / plain.height);
    extraWidth = Math.min(MAX_EXTRA_WIDTH, Math.max(0, Math.floor((room / byHeight - plain.width) / 10) * 10));
  }
  const width = plain.width + extraWidth;
  const scale = Math.min(most, room / width, fill && box.height > 0 ? box.height / plain.height : Infinity);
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
// of it.
export function dealerSpot(geometry: TableGeometry, place: number): Point {
  const seat = geometry.seats[place];
  if (!seat) return { ...geometry.centre };
  const inside = insideRail(geometry, place, 62);
  const dx = seat.ring.x - geometry.centre.x;
  const dy = seat.ring.y - geometry.centre.y;
  const length = Math.hypot(dx, dy) || 1;
  return { x: inside.x - (dy / length) * 96, y: inside.y + (dx / length) * 96 };
}
