// What the "Recent hands" widget asks `hands_page` for and which hands it keeps: the newest 40
// hands of the widget's filter asked without money, then on the page only those of the
// scope's money (a tournament hand when its tournament has no currency or that one, another
// hand when its currency, none read as play money, is it), at most 30; and its empty text.
import type { HandFilter } from '../../../hands/filters/filterRules';
import type { HandRow } from '../../../hands/handRows';
import { msg } from '../../../i18n/msg';
import type { DayClock } from '../../../query/clock';
import type { HandRef } from '../../../shell/handRefs';
import { isHandSite } from '../../../shell/handRefs';
import type { DashboardGame, ScopeMoney } from '../../scope';

export const HANDS_ASKED = 40;
export const HANDS_SHOWN = 30;
export const HANDS_MIN_ROWS = 8;

export function recentHandsArgs(filter: HandFilter, clock: DayClock): Record<string, unknown> {
  return { filter: { ...filter, money: null }, order: 'newest', page: 0, size: HANDS_ASKED, clock };
}

export function ofMoney(row: Pick<HandRow, 'currency' | 'tournament'>, money: ScopeMoney): boolean {
  if (money === null) return true;
  if (row.tournament) return row.currency === null || row.currency === money;
  return (row.currency ?? 'play') === money;
}

export function recentHandRows(hands: readonly HandRow[], money: ScopeMoney): HandRow[] {
  return hands.filter((row) => ofMoney(row, money)).slice(0, HANDS_SHOWN);
}

export function handRefs(rows: readonly HandRow[]): HandRef[] {
  return rows.map((row) => ({ site: isHandSite(row.site) ? row.site : null, id: row.id }));
}

export function noHandsText(game: DashboardGame): string {
  return game === 'tournaments' ? msg('No tournament hands in this period.') : msg('No hands in this period.');
}
