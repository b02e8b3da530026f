// The key numbers' figures: for cash the net, the win rate in big blinds per 100 hands, the
// hands and the time played; for tournaments the counts (played, finished, won, re-entries,
// in the money) and the money, which, like the Reports page's, counts only the tournaments
// whose cost is known: a tournament of unknown cost would add its prizes without its cost.
import { msg } from '../../../i18n/msg';
import { knownCostTotals } from '../../../stats/reports/tournamentTotals';
import type { CashSession, TournamentPlayed } from './dashboardAnswer';

export interface CashFigures {
  net: number;
  sessions: number;
  // Null without hands.
  winRate: number | null;
  hands: number;
  minutes: number;
}

export function cashFigures(sessions: readonly CashSession[]): CashFigures {
  let net = 0;
  let netBb = 0;
  let hands = 0;
  let minutes = 0;
  for (const one of sessions) {
    net += one.net;
    netBb += one.netBb;
    hands += one.hands;
    minutes += one.durationMinutes;
  }
  return { net, sessions: sessions.length, winRate: hands > 0 ? (netBb / hands) * 100 : null, hands, minutes };
}

// The win rate's detail: nets in money and in big blinds can part ways across stakes.
export function winRateDetail(figures: Pick<CashFigures, 'net' | 'winRate'>): string {
  const opposite = figures.winRate !== null && Math.sign(figures.net) * Math.sign(figures.winRate) < 0;
  return opposite ? msg('bb per 100 hands · differs from net across stakes') : msg('big blinds per 100 hands');
}

export interface TournamentFigures {
  played: number;
  finished: number;
  won: number;
  reEntries: number;
  inTheMoney: number;
  // Over the tournaments whose cost is known.
  buyIns: number;
  cashed: number;
  net: number;
  // A fraction; none when the known costs add up to 0.
  roi: number | null;
  someCostUnknown: boolean;
}

export function tournamentFigures(tournaments: readonly TournamentPlayed[]): TournamentFigures {
  const totals = knownCostTotals(tournaments);
  const finished = tournaments.filter((one) => one.finished);
  const buyIns = totals.cost ?? 0;
  const net = totals.net ?? 0;
  return {
    played: tournaments.length,
    finished: finished.length,
    won: tournaments.filter((one) => one.place === 1).length,
    reEntries: tournaments.reduce((sum, one) => sum + one.entries - 1, 0),
    inTheMoney: finished.filter((one) => one.place === 1 || (one.prizeCents ?? 0) > 0).length,
    buyIns,
    cashed: buyIns + net,
    net,
    roi: totals.roi,
    someCostUnknown: totals.leftOut > 0,
  };
}

export function netDetail(figures: Pick<TournamentFigures, 'reEntries'>): string {
  return figures.reEntries > 0
    ? msg('{{cashed}} back on {{buyIns}} in buy-ins, {{count}} re-entries included')
    : msg('{{cashed}} back on {{buyIns}} in buy-ins');
}

export function roiDetail(figures: Pick<TournamentFigures, 'someCostUnknown'>): string {
  return figures.someCostUnknown ? msg('return on the buy-ins known, tournaments without one left out') : msg('return on the buy-ins');
}
