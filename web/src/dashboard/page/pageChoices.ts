// The Dashboard's three choices in force, worked out from one `dashboard` answer and what the
// user picked: the game (tournaments, cash or play money), the currency of the figures and the
// period. The page asks `dashboard` for "all" until a period is picked, so the period in
// force ("30d" when something of the game started in the last 30 days) comes from that answer.
import type { Currency } from '../../format/money';
import type { Period } from '../../format/period';
import type { DayClock } from '../../query/clock';
import { CURRENCIES } from '../../settings/generalRules';
import type { DashboardGame, ScopeMoney } from '../scope';

const THIRTY_DAYS_MS = 2_592_000_000;

// What the page itself reads of the answer; the widgets read the rest.
export interface PageAnswer {
  cash: readonly { netCurrency: Currency | null; startedMs: number }[];
  tournaments: readonly { currency: Currency | null; startedMs: number }[];
  anyCash: boolean;
  anyTournaments: boolean;
}

const isCurrency = (value: unknown): value is Currency => CURRENCIES.includes(value as Currency);

function entries<T>(value: unknown, read: (entry: Record<string, unknown>) => T | null): T[] | null {
  if (!Array.isArray(value)) return null;
  return value.flatMap((entry) => {
    if (!entry || typeof entry !== 'object') return [];
    const item = read(entry as Record<string, unknown>);
    return item === null ? [] : [item];
  });
}

// None for an answer that is not the command's shape; entries without a start are skipped.
export function readPageAnswer(value: unknown): PageAnswer | null {
  if (!value || typeof value !== 'object') return null;
  const answer = value as Record<string, unknown>;
  const started = (entry: Record<string, unknown>) => (Number.isFinite(entry.startedMs) ? (entry.startedMs as number) : null);
  const cash = entries(answer.cash, (entry) => {
    const startedMs = started(entry);
    return startedMs === null ? null : { netCurrency: isCurrency(entry.netCurrency) ? entry.netCurrency : null, startedMs };
  });
  const tournaments = entries(answer.tournaments, (entry) => {
    const startedMs = started(entry);
    return startedMs === null ? null : { currency: isCurrency(entry.currency) ? entry.currency : null, startedMs };
  });
  if (cash === null || tournaments === null) return null;
  return { cash, tournaments, anyCash: answer.anyCash === true, anyTournaments: answer.anyTournaments === true };
}

export interface PageChoices {
  // Picked on the page, or kept by the shell for the game; none until picked.
  game: DashboardGame | null;
  currency: Currency | null;
  period: Period | null;
  // The `money` settings' currency; none for "auto".
  preferred: Currency | null;
}

export interface ChoicesInForce {
  game: DashboardGame;
  gamesOffered: readonly DashboardGame[];
  // The currencies the "Currency" select offers; it shows only with two or more.
  currencies: readonly Currency[];
  currencyShown: boolean;
  // The currency the select shows as chosen.
  currency: Currency | null;
  money: ScopeMoney;
  period: Period;
  // Nothing of the game at all, whatever the period.
  noPlay: boolean;
}

// The distinct currencies, the one met most first; equal counts keep the order they are met.
function byCount(currencies: readonly (Currency | null)[]): Currency[] {
  const counts = new Map<Currency, number>();
  for (const currency of currencies) if (currency) counts.set(currency, (counts.get(currency) ?? 0) + 1);
  return [...counts.keys()].sort((a, b) => (counts.get(b) as number) - (counts.get(a) as number));
}

const among = (wanted: Currency | null, offered: readonly Currency[]): Currency | null =>
  wanted !== null && offered.includes(wanted) ? wanted : (offered[0] ?? null);

export function choicesInForce(answer: PageAnswer, choices: PageChoices, clock: DayClock): ChoicesInForce {
  const wanted = choices.currency ?? choices.preferred;
  const cashCurrencies = byCount(answer.cash.map((s) => s.netCurrency));
  const tournamentCurrencies = byCount(answer.tournaments.map((t) => t.currency));
  const cashCurrency = among(wanted, cashCurrencies);
  const realMoney = answer.cash.filter((s) => cashCurrency !== null && s.netCurrency === cashCurrency);
  const playMoney = answer.cash.filter((s) => s.netCurrency === null);
  const playOffered = realMoney.length > 0 && playMoney.length > 0;
  const gamesOffered: DashboardGame[] = playOffered ? ['tournaments', 'cash', 'playMoney'] : ['tournaments', 'cash'];

  let game: DashboardGame;
  if (choices.game === 'playMoney' && !playOffered) game = 'cash';
  else if (choices.game !== null) game = choices.game;
  else game = answer.anyCash && !answer.anyTournaments ? 'cash' : 'tournaments';

  const currencies = game === 'tournaments' ? tournamentCurrencies : cashCurrencies;
  let money: ScopeMoney;
  let counted: readonly { startedMs: number }[];
  if (game === 'tournaments') {
    money = among(wanted, tournamentCurrencies);
    counted = answer.tournaments;
  } else if (game === 'cash') {
    money = realMoney.length > 0 ? cashCurrency : playMoney.length > 0 ? 'play' : cashCurrency;
    counted = realMoney.length > 0 ? realMoney : playMoney;
  } else {
    money = playMoney.length > 0 ? 'play' : cashCurrency;
    counted = playMoney;
  }

  const since = clock.nowMs - THIRTY_DAYS_MS;
  const period = choices.period ?? (counted.some((entry) => entry.startedMs >= since) ? '30d' : 'all');
  return {
    game,
    gamesOffered,
    currencies,
    currencyShown: currencies.length > 1 && game !== 'playMoney',
    currency: game === 'tournaments' ? (money as Currency | null) : cashCurrency,
    money,
    period,
    noPlay: game === 'tournaments' ? !answer.anyTournaments : !answer.anyCash,
  };
}

// What stands below the set-up steps: nothing until the answer is in; "No hands yet" without
// any play; then the choices row over the text for a game never played, the text for an empty
// layout, or the grid (edit mode shows the grid whatever it holds).
export type PageBody = 'waiting' | 'noHands' | 'noGamePlay' | 'noWidgets' | 'grid';

export function pageBody(answer: PageAnswer | null, inForce: ChoicesInForce | null, editing: boolean, widgets: number): PageBody {
  if (answer === null || inForce === null) return 'waiting';
  if (!answer.anyCash && !answer.anyTournaments) return 'noHands';
  if (editing) return 'grid';
  if (inForce.noPlay) return 'noGamePlay';
  return widgets === 0 ? 'noWidgets' : 'grid';
}
