// The hand lists' answers as the pages read them (`hands_page`): one page of hand summaries with
// the hero's part in each, the counts, the stakes met and the flags of the filter controls; and
// the orders the lists are sorted in.
import type { Position } from '../format/cards';
import type { Currency } from '../format/money';
import type { PlayedAt } from '../format/zones';
import type { HeroPlay } from '../equity/heroPlay';
import type { StakesRow } from './filters/filterChips';

export const HAND_ORDERS = [
  'newest',
  'oldest',
  'biggestWins',
  'biggestLosses',
  'siteAz',
  'siteZa',
  'tableAz',
  'tableZa',
  'cardsStrongest',
  'cardsWeakest',
  'seatEarly',
  'seatLate',
  'preflopMost',
  'preflopLeast',
  'flopHighest',
  'flopLowest',
  'flopSuited',
  'flopConnected',
  'turnHighest',
  'turnLowest',
  'riverHighest',
  'riverLowest',
] as const;

export type HandOrder = (typeof HAND_ORDERS)[number];

export interface HeroRow extends Partial<HeroPlay> {
  player: string;
  cards: string[];
  position: Position;
  // In the page's currency when the answer names one.
  net: number;
  showdown: boolean;
  sawFlop?: boolean;
  // The net in the hand's own currency when `net` was converted.
  netAsPlayed?: number;
}

export interface HandRow {
  id: number;
  site: string;
  playedAt: PlayedAt;
  table: string;
  format?: string;
  maxSeats: number;
  smallBlind: number;
  bigBlind: number;
  currency: Currency | null;
  players?: number;
  hero: HeroRow | null;
  source?: 'folder' | 'imported';
  importId?: number | null;
  tournament: { id: number; level: number; buyIn?: string } | null;
  board: string[];
}

export interface HandsPageAnswer {
  total: number;
  all: number;
  hands: HandRow[];
  shownCurrency: Currency | null;
  stakes: StakesRow[];
  anyImported: boolean;
  anyTournament: boolean;
  anyCash: boolean;
  tournamentTitle: { name?: string | null; game: string; players?: number | null } | null;
}

// The hero's play as the row helpers read it, its missing parts empty.
export function heroPlayOf(hero: HeroRow): HeroPlay {
  return {
    cards: hero.cards,
    showdown: hero.showdown,
    preflop: hero.preflop ?? { raises: 0, callers: 0, moves: [] },
    postflop: hero.postflop ?? { flop: [], turn: [], river: [] },
  };
}

// The title a tournament goes by in the filter bar: its name, else its game.
export function tournamentTitleOf(answer: Pick<HandsPageAnswer, 'tournamentTitle'> | undefined): string | null {
  const row = answer?.tournamentTitle;
  return row ? row.name || row.game || null : null;
}
