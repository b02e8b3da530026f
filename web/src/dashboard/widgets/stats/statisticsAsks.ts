// What the statistics widgets ask: `hero_statistics` for the key stats (the table size chosen,
// else the one played most), for the top leaks (every table size; nothing while advice is
// banned) and for today beside all time (with the scope's currency preferred, not play money),
// and `hand_matrix` for every position.
import type { DayClock } from '../../../query/clock';
import type { WidgetScope } from '../../scope';

export type StatisticsGame = 'tournament' | 'cash';

// A type, not an interface, so that it passes as the query's arguments.
export type StatisticsAsk = {
  game: StatisticsGame;
  seats: number | null;
  most: boolean;
  preferred: string | null;
  money: string | null;
  sites: string[];
  clock: DayClock;
};

type AskScope = Pick<WidgetScope, 'game' | 'money' | 'sites' | 'clock'>;

export function statisticsGame(scope: Pick<WidgetScope, 'game'>): StatisticsGame {
  return scope.game === 'tournaments' ? 'tournament' : 'cash';
}

export function keyStatsAsk(scope: AskScope, seats: number | null): StatisticsAsk {
  const game = statisticsGame(scope);
  return {
    game,
    seats,
    most: seats === null,
    preferred: null,
    money: game === 'tournament' ? null : scope.money,
    sites: [...scope.sites],
    clock: scope.clock,
  };
}

export function leaksAsk(scope: AskScope, adviceBanned: boolean): StatisticsAsk | null {
  return adviceBanned ? null : { ...keyStatsAsk(scope, null), most: false };
}

export function todayAsk(scope: AskScope): StatisticsAsk {
  return { ...keyStatsAsk(scope, null), most: false, preferred: scope.money === 'play' ? null : scope.money };
}

export function handMatrixAsk(scope: Pick<WidgetScope, 'game' | 'sites'>): { game: StatisticsGame; position: 'all'; sites: string[] } {
  return { game: statisticsGame(scope), position: 'all', sites: [...scope.sites] };
}
