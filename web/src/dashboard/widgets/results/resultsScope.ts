// The part of a `dashboard` answer a results widget shows: the cash sessions or tournaments of
// its sites and money that start in its period, and the text it shows when there are none
// (no play of the game at all, or none in the period, on the picked sites or anywhere).
import type { PeriodBounds } from '../../../format/period';
import type { Sentence } from '../../../format/translate';
import { msg } from '../../../i18n/msg';
import type { ScopeMoney, WidgetScope } from '../../scope';
import { periodWindow, startsInWindow } from '../common/scopeFilters';
import type { CashSession, DashboardAnswer, TournamentPlayed } from './dashboardAnswer';

export interface ResultsFilter {
  sites: readonly string[];
  money: ScopeMoney;
  // None: any start.
  window: PeriodBounds | null;
}

export function resultsFilter(scope: Pick<WidgetScope, 'sites' | 'money' | 'period' | 'clock' | 'zone'>, withPeriod = true): ResultsFilter {
  return { sites: scope.sites, money: scope.money, window: withPeriod ? periodWindow(scope.period, scope.clock, scope.zone) : null };
}

const ofSites = (sites: readonly string[], site: string) => sites.length === 0 || sites.includes(site);
const inWindow = (filter: ResultsFilter, startMs: number) => filter.window === null || startsInWindow(startMs, filter.window);

// Oldest first, as the answer has them. A session's money is the currency its net is in, play
// money read as "play".
export function scopeSessions(cash: readonly CashSession[], filter: ResultsFilter): CashSession[] {
  return cash.filter(
    (one) =>
      ofSites(filter.sites, one.site) &&
      (filter.money === null || (one.netCurrency ?? 'play') === filter.money) &&
      inWindow(filter, one.startedMs),
  );
}

// Newest first, as the answer has them: those without a currency, and those in the scope's.
export function scopeTournaments(tournaments: readonly TournamentPlayed[], filter: ResultsFilter): TournamentPlayed[] {
  return tournaments.filter(
    (one) => ofSites(filter.sites, one.site) && (one.currency === null || one.currency === filter.money) && inWindow(filter, one.startedMs),
  );
}

export function noPlayOfGame(answer: Pick<DashboardAnswer, 'anyCash' | 'anyTournaments'>, game: WidgetScope['game']): boolean {
  return game === 'tournaments' ? !answer.anyTournaments : !answer.anyCash;
}

// `sites`: the picked sites' names as one list ("PokerStars or Winamax"), none without a choice.
export function emptySentence(noPlay: boolean, game: WidgetScope['game'], sites: string | null): Sentence {
  const tournaments = game === 'tournaments';
  if (noPlay) return { key: tournaments ? msg('No tournaments yet.') : msg('No cash games yet.') };
  if (sites)
    return {
      key: tournaments ? msg('No tournaments on {{site}} in this period.') : msg('No sessions on {{site}} in this period.'),
      values: { site: sites },
    };
  return { key: tournaments ? msg('No tournaments in this period.') : msg('No sessions in this period.') };
}
