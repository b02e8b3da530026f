// What every results widget starts from: the number locale, the shown currency and the answer
// with the scope's sessions or tournaments, plus the empty text of the scope.
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { numberLocale } from '../../../i18n/languages';
import type { Sentence } from '../../../format/translate';
import type { Period } from '../../../format/period';
import type { WidgetScope } from '../../scope';
import { sitesList } from '../common/siteChoice';
import type { CashSession, DashboardAnswer, TournamentPlayed } from './dashboardAnswer';
import { emptySentence, noPlayOfGame, resultsFilter, scopeSessions, scopeTournaments } from './resultsScope';
import { useDashboardAnswer } from './useDashboardAnswer';

export interface ResultsView {
  answer: DashboardAnswer;
  sessions: CashSession[];
  // Newest first.
  tournaments: TournamentPlayed[];
  tournamentsShown: boolean;
  noPlay: boolean;
  empty: Sentence;
}

export function useLocale() {
  const { i18n } = useTranslation();
  return { locale: numberLocale(i18n.language), language: i18n.language };
}

// `asked`: the period to ask `dashboard` with (the page's by default); `withPeriod`: whether
// the scope's period narrows the lists.
export function useResultsView(scope: WidgetScope, asked?: Period, withPeriod = true): ResultsView | undefined {
  const { language } = useLocale();
  const answer = useDashboardAnswer(scope, asked);
  const { game, sites, money, period, clock, zone } = scope;
  return useMemo(() => {
    if (!answer) return undefined;
    const filter = resultsFilter({ sites, money, period, clock, zone }, withPeriod);
    const tournamentsShown = game === 'tournaments';
    const noPlay = noPlayOfGame(answer, game);
    return {
      answer,
      sessions: tournamentsShown ? [] : scopeSessions(answer.cash, filter),
      tournaments: tournamentsShown ? scopeTournaments(answer.tournaments, filter) : [],
      tournamentsShown,
      noPlay,
      empty: emptySentence(noPlay, game, sites.length ? sitesList(sites, language) : null),
    };
  }, [answer, game, sites, money, period, clock, zone, withPeriod, language]);
}
