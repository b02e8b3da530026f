// What the calculator counts for a snapshot of the cards on the table: each playing seat's win
// and tie, whether it leads, the hand it makes, its outs on the flop and the turn, and the spot
// a practice hand keeps. A snapshot that cannot be counted (fewer than two playing seats, a
// board of one or two cards) counts nothing.
import { hitChance, outs as holdingOuts, winAndTieChances, type Outs } from '../equity/odds';
import { category } from '../equity/score';
import { boardReady, type OddsTable, boardCards, playingSeats, type PlayingSeat } from './oddsTable';
import type { PracticeSpot } from './practice/practiceRecords';

export interface OddsSnapshot {
  playing: PlayingSeat[];
  board: string[];
  // Names the snapshot: two snapshots with the same key hold the same cards.
  key: string;
}

export interface SeatResult {
  seat: number;
  cards: [string, string];
  win: number;
  tie: number;
  // Its win + tie/2 is the highest at the table, and above 0 (several may lead).
  leading: boolean;
  // The kind of hand made with the board (0 to 8); null before the flop.
  made: number | null;
  // Only with 3 or 4 board cards.
  outs: Outs | null;
}

export interface Counted {
  key: string;
  seats: SeatResult[];
  exact: boolean;
  deals: number;
  // 2 on the flop, else 1.
  cardsToCome: 1 | 2;
  spot: PracticeSpot;
}

export function snapshotOf(table: OddsTable): OddsSnapshot {
  const playing = playingSeats(table);
  const board = boardCards(table);
  return { playing, board, key: JSON.stringify([playing, board]) };
}

export function countable(snapshot: OddsSnapshot): boolean {
  return snapshot.playing.length >= 2 && boardReady(snapshot.board.length);
}

// Equal shares within a rounding error lead together.
const SAME_SHARE = 1e-12;

export function countOdds(snapshot: OddsSnapshot): Counted | null {
  if (!countable(snapshot)) return null;
  const { playing, board } = snapshot;
  const holdings = playing.map((p) => p.cards);
  const odds = winAndTieChances(holdings, board);
  const outs = board.length === 3 || board.length === 4 ? holdingOuts(holdings, board) : null;
  const shares = odds.players.map((p) => p.win + p.tie / 2);
  const best = Math.max(...shares);
  const seats = playing.map((p, i): SeatResult => ({
    seat: p.seat,
    cards: p.cards,
    win: odds.players[i].win,
    tie: odds.players[i].tie,
    leading: best > 0 && shares[i] >= best - SAME_SHARE,
    made: board.length >= 3 ? category([...p.cards, ...board]).index : null,
    outs: outs ? outs[i] : null,
  }));
  return {
    key: snapshot.key,
    seats,
    exact: odds.exact,
    deals: odds.deals,
    cardsToCome: board.length === 3 ? 2 : 1,
    spot: {
      seats: seats.map(({ seat, cards, win, tie, made }) => ({ seat, cards: [...cards], win, tie, made })),
      board: [...board],
      exact: odds.exact,
      deals: odds.deals,
    },
  };
}

// The chance of the winning outs on the next card, and on the flop by the river.
export function outsChances(outs: Outs, cardsToCome: 1 | 2): { next: number; river: number | null } {
  return {
    next: hitChance(outs.wins.length, outs.unseen, 1),
    river: cardsToCome === 2 ? hitChance(outs.wins.length, outs.unseen, 2) : null,
  };
}
