// A parsed hand as the core sends it to the pages (`get_hand` and the other hand commands).

import type { Currency } from './money';
import type { PlayedAt } from './zones';

export type Street = 'preflop' | 'flop' | 'turn' | 'river';

export type ActionKind =
  | { kind: 'postAnte' | 'postSmallBlind' | 'postBigBlind' | 'call' | 'bet'; amount: number }
  | { kind: 'fold' | 'check' }
  | { kind: 'raise'; by: number; to: number };

export interface HandAction {
  street: Street;
  player: string;
  kind: ActionKind;
  allIn: boolean;
}

export interface HandSeat {
  number: number;
  player: string;
  stack: number;
  sittingOut: boolean;
}

export interface PlayerCards {
  player: string;
  cards: string[];
}

export interface PlayerAmount {
  player: string;
  amount: number;
}

export interface ParsedHand {
  id: number;
  site: string;
  siteNumber?: string;
  format: string;
  playedAt: PlayedAt;
  table: string;
  maxSeats: number;
  buttonSeat: number;
  smallBlind: number;
  bigBlind: number;
  currency: Currency | null;
  tournament: { id: number; level: number; buyIn: string; buyInCents: number | null; currency: Currency | null } | null;
  seats: HandSeat[];
  hero: PlayerCards | null;
  actions: HandAction[];
  board: string[];
  uncalled: PlayerAmount[];
  collected: PlayerAmount[];
  shown: PlayerCards[];
  totalPot: number;
  rake: number;
  cashDrop?: number;
  finishes: { player: string; place: number; prize: number | null }[];
  bounties: PlayerAmount[];
}
