// The sessions as the pages read them (`sessions_page`, `get_session`) and what their cells
// show: where they were played (the table, or the tournament's title), the stakes or the
// buy-in, the time span, bb/100 for cash and the result.
import { timeAndDay } from '../../format/dates';
import { amount, signedAmount, tableSize, type Currency } from '../../format/money';
import { signed } from '../../format/numbers';
import type { Translate } from '../../format/translate';
import type { StakesRow } from '../filters/filterChips';

export interface SessionTournament {
  id: number;
  buyIn: string;
  buyInCents?: number | null;
  currency?: Currency | null;
  level?: number;
  title?: { name?: string | null; game: string; players?: number | null } | null;
}

export interface SessionRow {
  id: number;
  site: string;
  format?: string;
  currency: Currency | null;
  tournament: SessionTournament | null;
  startedMs: number;
  endedMs: number;
  durationMinutes: number;
  hands: number;
  tables: string[];
  stakes: { smallBlind: number; bigBlind: number }[];
  maxSeats: number[];
  net: number;
  netCurrency: Currency | null;
  netBb: number;
}

export interface SessionsPageAnswer {
  total: number;
  all: number;
  sessions: SessionRow[];
  stakes: StakesRow[];
  buyIns: string[];
  anyTournament: boolean;
  anyCash: boolean;
}

export const SESSION_SORTS = ['when', 'result', 'stakes', 'hands', 'time'] as const;
export type SessionSort = (typeof SESSION_SORTS)[number];

export interface SessionOrder {
  sort: SessionSort;
  descending: boolean;
}

export const FIRST_SESSION_ORDER: SessionOrder = { sort: 'when', descending: true };

// A click on a column's header: the sorted column turns round, another sorts descending.
export function nextSessionOrder(current: SessionOrder, sort: SessionSort): SessionOrder {
  return current.sort === sort ? { sort, descending: !current.descending } : { sort, descending: true };
}

// Where the session was played: its table (and "+N" more), or the tournament's title.
export function sessionPlace(row: SessionRow, t: Translate): string {
  if (row.tournament) {
    const title = row.tournament.title;
    if (title?.name) return title.name;
    if (title?.game) return title.players ? t('{{game}}, {{count}} players', { game: title.game, count: title.players }) : title.game;
    return t('Tournament #{{id}}', { id: String(row.tournament.id) });
  }
  const [first = '', ...more] = row.tables;
  return more.length > 0 ? `${first} +${more.length}` : first;
}

// The stakes played, joined by ", ", or the tournament's buy-in.
export function sessionStakes(row: SessionRow, locale: string): string {
  if (row.tournament) return row.tournament.buyIn;
  return row.stakes.map((s) => `${amount(s.smallBlind, locale, row.currency)}/${amount(s.bigBlind, locale, row.currency)}`).join(', ');
}

export function sessionSizes(row: SessionRow, t: Translate): string {
  return row.maxSeats.map((seats) => tableSize(seats, t)).join(', ');
}

// Big blinds won per 100 hands, for cash sessions only.
export function bbPer100(row: SessionRow): number | null {
  if (row.tournament || row.hands === 0) return null;
  return (row.netBb / row.hands) * 100;
}

export function bbPer100Text(row: SessionRow, locale: string): string {
  const value = bbPer100(row);
  return value === null ? '' : signed(value, locale);
}

export function resultText(row: SessionRow, locale: string): { text: string; sign: number } {
  return { text: signedAmount(row.net, locale, row.netCurrency), sign: Math.sign(row.net) };
}

// The start day and time, an en dash and the end time, with the end day before it when it
// differs.
export function timeSpan(row: SessionRow, locale: string, zone: string): string {
  const start = timeAndDay(row.startedMs, locale, zone);
  const end = timeAndDay(row.endedMs, locale, zone);
  return `${start.day} ${start.time} – ${end.day === start.day ? end.time : `${end.day} ${end.time}`}`;
}
