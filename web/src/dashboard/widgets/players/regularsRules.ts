// What the "Regulars" widget asks `players_page` for and which rows it keeps: the Players
// page's first query over the widget's sites (the sites that keep opponents when none is
// picked, since elsewhere the core counts the user alone), one page of 30 rows plus one per
// screen name of the user, the user's own names left out, and the columns that fit its width.
import type { StatKey } from '../../../hud/stats';
import type { PlayerRow } from '../../../players/playerRecords';
import { FIRST_CHOICES, OPPONENT_SITES, playersQuery } from '../../../players/playersQuery';
import type { DashboardGame } from '../../scope';

export const REGULARS_SHOWN = 30;
export const REGULARS_MIN_ROWS = 6;

// Content widths (px) from which the "Last seen" column and the three statistics show.
export const LAST_SEEN_FROM = 24 * 16;
export const STATS_FROM = 32 * 16;
export const REGULAR_STATS: readonly StatKey[] = ['vpip', 'pfr', 'threeBet'];

export interface ScreenName {
  site: string;
  name: string;
}

export function regularsArgs(game: DashboardGame, sites: readonly string[], screenNames: readonly ScreenName[]): Record<string, unknown> {
  return {
    query: playersQuery(FIRST_CHOICES, false, null, sites.length > 0 ? sites : OPPONENT_SITES),
    format: game === 'tournaments' ? 'tournament' : 'cash',
    seats: null,
    page: 0,
    size: REGULARS_SHOWN + screenNames.length,
  };
}

export function isScreenName(row: Pick<PlayerRow, 'site' | 'name'>, screenNames: readonly ScreenName[]): boolean {
  return screenNames.some((own) => own.site === row.site && own.name === row.name);
}

// The answer's players in its order (most hands together first), without the user's own names.
export function regularRows(players: readonly PlayerRow[], screenNames: readonly ScreenName[]): PlayerRow[] {
  return players.filter((row) => !isScreenName(row, screenNames)).slice(0, REGULARS_SHOWN);
}

export interface RegularColumns {
  lastSeen: boolean;
  stats: readonly StatKey[];
}

export function regularColumns(width: number): RegularColumns {
  return { lastSeen: width >= LAST_SEEN_FROM, stats: width >= STATS_FROM ? REGULAR_STATS : [] };
}
