// The Reports page's choices made from what the user has: the game (the saved one when the user
// has both kinds of hands, else the kind the user has), the money of cash (the saved one, else
// the preferred currency, when it is among the report's kinds of money, else the first kind),
// the tab shown, the scope sent to `report` and `results_chart`, whether an answer may be shown
// (cash over several kinds of money with none picked waits) and the lists the filters offer,
// kept from the last report whose lists differ so that the filters do not flicker.
import type { Period } from '../../format/period';
import { isPlainObject } from '../../query/jsonValues';
import type { ReportAnswer } from './reportRows';
import type { ReportsGame, ReportsTab, ReportsView } from './reportsSettings';

export interface PlayedKinds {
  anyCash: boolean;
  anyTournaments: boolean;
}

// The dashboard's counts, the only part of its answer the page reads.
export function readPlayedKinds(value: unknown): PlayedKinds | null {
  if (!isPlainObject(value)) return null;
  return { anyCash: value.anyCash === true, anyTournaments: value.anyTournaments === true };
}

export function chosenGame(saved: ReportsGame | null, kinds: PlayedKinds): ReportsGame {
  if (kinds.anyCash && kinds.anyTournaments) return saved ?? 'cash';
  return kinds.anyTournaments ? 'tournament' : 'cash';
}

// The money picked among `kinds`; with the kinds not known yet, the saved or preferred one is
// asked for as it is (the answer tells the kinds, and it is taken only when it agrees).
export function chosenMoney(saved: string | null, preferred: string | null, kinds: readonly string[] | null): string | null {
  if (kinds === null) return saved ?? preferred;
  if (saved !== null && kinds.includes(saved)) return saved;
  if (preferred !== null && kinds.includes(preferred)) return preferred;
  return kinds[0] ?? null;
}

// Whether a cash answer asked with `money` may be shown: the money is the one its own kinds
// give, or none was asked and there is at most one kind.
export function moneyAgrees(asked: string | null, saved: string | null, preferred: string | null, kinds: readonly string[]): boolean {
  if (asked === null) return kinds.length <= 1;
  return asked === chosenMoney(saved, preferred, kinds);
}

// A saved "tournaments" tab shows Results while the game is cash.
export function shownTab(tab: ReportsTab, game: ReportsGame): ReportsTab {
  return tab === 'tournaments' && game === 'cash' ? 'results' : tab;
}

export interface ReportScope {
  game: ReportsGame;
  period: Period;
  seats: number | null;
  money: string | null;
  site: string | null;
}

export function reportScope(view: ReportsView, game: ReportsGame, money: string | null, tableSizes: readonly number[] | null): ReportScope {
  const size = view.tableSize === 'all' ? null : Number(view.tableSize);
  return {
    game,
    period: view.period,
    seats: size !== null && tableSizes?.includes(size) ? size : null,
    money: game === 'cash' ? money : null,
    site: view.site,
  };
}

export interface ReportLists {
  tableSizes: number[];
  moneyKinds: string[];
}

const sameList = <T>(a: readonly T[], b: readonly T[]) => a.length === b.length && a.every((item, i) => item === b[i]);

// The lists of a new answer, or the ones kept when they are the same.
export function keptLists(previous: ReportLists | null, answer: ReportAnswer): ReportLists {
  if (previous && sameList(previous.tableSizes, answer.tableSizes) && sameList(previous.moneyKinds, answer.moneyKinds)) return previous;
  return { tableSizes: answer.tableSizes, moneyKinds: answer.moneyKinds };
}

// The money of the Leak finder's `hero_statistics`: cash counts the money picked, else the
// preferred currency, else play money; tournaments none.
export function leakMoney(game: ReportsGame, money: string | null, preferred: string | null): string | null {
  return game === 'cash' ? (money ?? preferred ?? 'play') : null;
}
