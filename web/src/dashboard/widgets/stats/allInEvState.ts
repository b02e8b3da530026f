// Whether the all-in EV widget may show EV: the sites it counts (those picked, else those
// offered to it), the restriction on them (a client banning equity open, or Winamax alone),
// the readiness of the report (no all-in waiting), the text that says why EV is missing, and
// the last value of each line with the luck (net less EV) for the narrow list.
import { msg } from '../../../i18n/msg';
import { evReady, evRestriction } from '../../../stats/reports/evReadiness';
import { availableLines, type ChartPoint, type LineKey } from '../../../stats/reports/resultsChart';

export const WORKING_OUT = msg('Working out the all-ins…');

export interface EvState {
  ready: boolean;
  // Why EV is not shown: a restriction, or the all-ins still being worked out; none when ready
  // or before the report is in.
  reason: string | null;
  lines: LineKey[];
}

export function countedSites(picked: readonly string[], offered: readonly string[]): readonly string[] {
  return picked.length > 0 ? picked : offered;
}

export function allInEvState(sites: readonly string[], equityBanned: boolean, report: { pendingAllIns: number } | null): EvState {
  const restriction = evRestriction(sites, equityBanned);
  const ready = evReady(restriction, report);
  const reason = restriction ?? (report && !ready ? WORKING_OUT : null);
  return { ready, reason, lines: availableLines(ready) };
}

export interface LastValues {
  hands: number;
  values: { line: LineKey; bb: number }[];
  // The last net less the last EV; none while EV is not ready.
  luck: number | null;
}

export function lastValues(points: readonly ChartPoint[], state: Pick<EvState, 'ready' | 'lines'>): LastValues | null {
  const last = points[points.length - 1];
  if (!last) return null;
  return {
    hands: last.hands,
    values: state.lines.map((line) => ({ line, bb: last[line] })),
    luck: state.ready ? last.net - last.ev : null,
  };
}
