// The `dashboard` answer as the results widgets read it: the cash sessions (oldest first) and
// the user's tournaments (newest first) with the two flags of any play at all; malformed
// entries are passed over. A tournament's own net is known only with its cost, as the Reports
// page counts it.
import { amount, type Currency } from '../../../format/money';
import type { SessionRow } from '../../../hands/sessions/sessionRows';
import { isPlainObject } from '../../../query/jsonValues';

export type CashSession = SessionRow;

export interface TournamentTitle {
  name?: string | null;
  game: string;
  players?: number | null;
}

export interface TournamentPlayed {
  id: string;
  sessionId: number;
  tournamentId: number;
  site: string;
  buyIn: string;
  buyInCents: number | null;
  currency: Currency | null;
  entries: number;
  costCents: number | null;
  startedMs: number;
  durationMinutes: number;
  hands: number;
  place: number | null;
  finished: boolean;
  prizeCents: number | null;
  bountiesCents: number;
  prizeUnknown: boolean;
  title: TournamentTitle | null;
}

export interface DashboardAnswer {
  cash: CashSession[];
  tournaments: TournamentPlayed[];
  anyCash: boolean;
  anyTournaments: boolean;
}

const CURRENCIES: readonly string[] = ['eur', 'usd', 'gbp', 'cad'];

const num = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const currencyOf = (value: unknown): Currency | null =>
  typeof value === 'string' && CURRENCIES.includes(value) ? (value as Currency) : null;
const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : []);

function readSession(item: unknown): CashSession[] {
  if (!isPlainObject(item) || num(item.id) === null || typeof item.site !== 'string' || num(item.startedMs) === null) return [];
  const stakes = Array.isArray(item.stakes)
    ? item.stakes.flatMap((s) =>
        isPlainObject(s) && num(s.smallBlind) !== null && num(s.bigBlind) !== null
          ? [{ smallBlind: s.smallBlind as number, bigBlind: s.bigBlind as number }]
          : [],
      )
    : [];
  const startedMs = item.startedMs as number;
  return [
    {
      id: item.id as number,
      site: item.site,
      format: 'cash',
      currency: currencyOf(item.currency),
      tournament: null,
      startedMs,
      endedMs: num(item.endedMs) ?? startedMs,
      durationMinutes: num(item.durationMinutes) ?? 0,
      hands: num(item.hands) ?? 0,
      tables: texts(item.tables),
      stakes,
      maxSeats: Array.isArray(item.maxSeats) ? item.maxSeats.filter((v): v is number => num(v) !== null) : [],
      net: num(item.net) ?? 0,
      netCurrency: currencyOf(item.netCurrency),
      // Null (not finite) counts as no big blinds won.
      netBb: num(item.netBb) ?? 0,
    },
  ];
}

function readTitle(value: unknown): TournamentTitle | null {
  if (!isPlainObject(value) || typeof value.game !== 'string') return null;
  return { name: typeof value.name === 'string' ? value.name : null, game: value.game, players: num(value.players) };
}

function readTournament(item: unknown): TournamentPlayed[] {
  if (!isPlainObject(item) || num(item.sessionId) === null || typeof item.site !== 'string' || num(item.startedMs) === null) return [];
  return [
    {
      id: typeof item.id === 'string' ? item.id : String(item.id),
      sessionId: item.sessionId as number,
      tournamentId: num(item.tournamentId) ?? 0,
      site: item.site,
      buyIn: typeof item.buyIn === 'string' ? item.buyIn : '',
      buyInCents: num(item.buyInCents),
      currency: currencyOf(item.currency),
      entries: Math.max(1, num(item.entries) ?? 1),
      costCents: num(item.costCents),
      startedMs: item.startedMs as number,
      durationMinutes: num(item.durationMinutes) ?? 0,
      hands: num(item.hands) ?? 0,
      place: num(item.place),
      finished: item.finished === true,
      prizeCents: num(item.prizeCents),
      bountiesCents: num(item.bountiesCents) ?? 0,
      prizeUnknown: item.prizeUnknown === true,
      title: readTitle(item.title),
    },
  ];
}

export function readDashboardAnswer(value: unknown): DashboardAnswer | null {
  if (!isPlainObject(value) || !Array.isArray(value.cash) || !Array.isArray(value.tournaments)) return null;
  return {
    cash: value.cash.flatMap(readSession),
    tournaments: value.tournaments.flatMap(readTournament),
    anyCash: value.anyCash === true,
    anyTournaments: value.anyTournaments === true,
  };
}

// Prize (none: 0) plus bounties less the cost; unknown without a cost.
export function tournamentNet(one: Pick<TournamentPlayed, 'costCents' | 'prizeCents' | 'bountiesCents'>): number | null {
  return one.costCents === null ? null : (one.prizeCents ?? 0) + one.bountiesCents - one.costCents;
}

// The buy-in as money when its cents are known, else as the site wrote it.
export function buyInText(one: Pick<TournamentPlayed, 'buyIn' | 'buyInCents' | 'currency'>, locale: string): string {
  return one.buyInCents !== null ? amount(one.buyInCents, locale, one.currency) : one.buyIn;
}
