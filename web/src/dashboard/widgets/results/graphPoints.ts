// The points of the net-won graph: a first point at 0, then one per session (x: hands so far)
// or per tournament in start order (x: tournaments so far), y the net so far. Each later point
// has its label (date and stakes, or date, site and buy-in), its own result and the session it
// opens. A tournament of unknown cost adds nothing to the net and has no result of its own,
// nor has a win whose prize is unknown.
import { shortDay } from '../../../format/dates';
import { dayKey } from '../../../format/zones';
import { sessionStakes } from '../../../hands/sessions/sessionRows';
import { siteName } from '../../../hud/sites';
import { tournamentNet, type CashSession, type TournamentPlayed } from './dashboardAnswer';

export interface GraphPoint {
  x: number;
  y: number;
  // The start's day ("2026-03-09") on the user's clock; none for the first point.
  day: string | null;
  label: string;
  result: number | null;
  sessionId: number | null;
}

const START: GraphPoint = { x: 0, y: 0, day: null, label: '', result: null, sessionId: null };

export function cashPoints(sessions: readonly CashSession[], locale: string, zone: string): GraphPoint[] {
  const points = [START];
  let hands = 0;
  let net = 0;
  for (const one of sessions) {
    hands += one.hands;
    net += one.net;
    points.push({
      x: hands,
      y: net,
      day: dayKey(one.startedMs, zone),
      label: [shortDay(one.startedMs, locale, zone), sessionStakes(one, locale)].join(' · '),
      result: one.net,
      sessionId: one.id,
    });
  }
  return points;
}

// `tournaments`: newest first, as the answer lists them.
export function tournamentPoints(tournaments: readonly TournamentPlayed[], locale: string, zone: string): GraphPoint[] {
  const points = [START];
  let net = 0;
  [...tournaments].reverse().forEach((one, index) => {
    const own = tournamentNet(one);
    net += own ?? 0;
    points.push({
      x: index + 1,
      y: net,
      day: dayKey(one.startedMs, zone),
      label: [shortDay(one.startedMs, locale, zone), siteName(one.site), one.buyIn].join(' · '),
      result: one.prizeUnknown ? null : own,
      sessionId: one.sessionId,
    });
  });
  return points;
}
