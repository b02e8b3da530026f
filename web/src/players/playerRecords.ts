// The players commands' answers as the pages read them, defensively: `players_page` (a page of
// rows with the total, the user's hands by table size and the shelves), `get_player` (one row
// or none) and `played_together` (tables and tournaments). What cannot be read is left out.
import type { PlayedAt } from '../format/zones';
import { isPlainObject } from '../query/jsonValues';
import { readStatsRecord, type StatsRecord } from '../stats/statRecords';

export interface PlayerRow {
  site: string;
  name: string;
  counters: StatsRecord;
  lastSeen: PlayedAt | null;
}

export interface SeatsHands {
  seats: number;
  hands: number;
}

export interface PlayersShelves {
  everyone: number;
  withNotes: number;
  recentlyNoted: number;
  labels: { label: number; players: number }[];
}

export interface PlayersPageAnswer {
  total: number;
  players: PlayerRow[];
  handsBySeats: SeatsHands[];
  shelves: PlayersShelves;
}

export interface TogetherTable {
  format: 'cash' | 'tournament';
  seats: number;
  hands: number;
}

export interface TournamentTitle {
  name: string | null;
  game: string;
  players: number | null;
}

export interface TogetherTournament {
  tournamentId: number;
  hands: number;
  buyIn: string | null;
  startedAt: string | null;
  title: TournamentTitle | null;
}

export interface PlayedTogether {
  tables: TogetherTable[];
  tournaments: TogetherTournament[];
}

const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : 0);
const textOrNull = (value: unknown): string | null => (typeof value === 'string' ? value : null);
const numberOrNull = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

function listOf<T>(value: unknown, read: (item: Record<string, unknown>) => T | null): T[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item) => {
    const got = isPlainObject(item) ? read(item) : null;
    return got === null ? [] : [got];
  });
}

function readPlayedAt(value: unknown): PlayedAt | null {
  if (!isPlainObject(value) || typeof value.local !== 'string' || typeof value.zone !== 'string') return null;
  return { local: value.local, zone: value.zone as PlayedAt['zone'] };
}

export function readPlayerRow(value: unknown): PlayerRow | null {
  if (!isPlainObject(value) || typeof value.site !== 'string' || typeof value.name !== 'string') return null;
  return { site: value.site, name: value.name, counters: readStatsRecord(value.counters), lastSeen: readPlayedAt(value.lastSeen) };
}

export function readPlayersPage(value: unknown): PlayersPageAnswer | null {
  if (!isPlainObject(value) || !isPlainObject(value.shelves)) return null;
  const shelves = value.shelves;
  return {
    total: count(value.total),
    players: listOf(value.players, readPlayerRow),
    handsBySeats: listOf(value.handsBySeats, (item) =>
      typeof item.seats === 'number' ? { seats: item.seats, hands: count(item.hands) } : null,
    ),
    shelves: {
      everyone: count(shelves.everyone),
      withNotes: count(shelves.withNotes),
      recentlyNoted: count(shelves.recentlyNoted),
      labels: listOf(shelves.labels, (item) =>
        typeof item.label === 'number' ? { label: item.label, players: count(item.players) } : null,
      ),
    },
  };
}

function readTitle(value: unknown): TournamentTitle | null {
  if (!isPlainObject(value)) return null;
  return { name: textOrNull(value.name), game: typeof value.game === 'string' ? value.game : '', players: numberOrNull(value.players) };
}

export function readPlayedTogether(value: unknown): PlayedTogether | null {
  if (!isPlainObject(value)) return null;
  return {
    tables: listOf(value.tables, (item) =>
      (item.format === 'cash' || item.format === 'tournament') && typeof item.seats === 'number'
        ? { format: item.format, seats: item.seats, hands: count(item.hands) }
        : null,
    ),
    tournaments: listOf(value.tournaments, (item) =>
      typeof item.tournamentId === 'number'
        ? {
            tournamentId: item.tournamentId,
            hands: count(item.hands),
            buyIn: textOrNull(item.buyIn),
            startedAt: textOrNull(item.startedAt),
            title: readTitle(item.title),
          }
        : null,
    ),
  };
}
