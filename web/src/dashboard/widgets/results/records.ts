// The best-and-worst records over the entries of the period in start order: the best (highest
// net above 0) and worst (lowest below 0) entry, wins of unknown prize left out of both; each
// entry's outcome (such a win counts as won); the current run and the longest winning run.
// A tournament of unknown cost has no net and is left out.
import { msg } from '../../../i18n/msg';
import { tournamentNet, type CashSession, type TournamentPlayed } from './dashboardAnswer';

export interface RecordEntry {
  startMs: number;
  net: number;
  unknownWin: boolean;
  sessionId: number;
  session?: CashSession;
  tournament?: TournamentPlayed;
}

export type Outcome = 'won' | 'lost' | 'even';

// Oldest first.
export function recordEntries(sessions: readonly CashSession[], tournaments: readonly TournamentPlayed[]): RecordEntry[] {
  const cash = sessions.map((session) => ({
    startMs: session.startedMs,
    net: session.net,
    unknownWin: false,
    sessionId: session.id,
    session,
  }));
  const played = [...tournaments].reverse().flatMap((tournament) => {
    const net = tournamentNet(tournament);
    if (net === null && !tournament.prizeUnknown) return [];
    return [
      { startMs: tournament.startedMs, net: net ?? 0, unknownWin: tournament.prizeUnknown, sessionId: tournament.sessionId, tournament },
    ];
  });
  return [...cash, ...played];
}

export function outcomeOf(entry: Pick<RecordEntry, 'net' | 'unknownWin'>): Outcome {
  if (entry.unknownWin || entry.net > 0) return 'won';
  return entry.net < 0 ? 'lost' : 'even';
}

export interface Records {
  entries: number;
  // The only entry, when there is exactly one and it is not a win of unknown prize.
  only: RecordEntry | null;
  best: RecordEntry | null;
  worst: RecordEntry | null;
  unknownWins: number;
  longestWinning: number;
  current: { outcome: Outcome; count: number } | null;
}

export function records(entries: readonly RecordEntry[]): Records {
  let best: RecordEntry | null = null;
  let worst: RecordEntry | null = null;
  let longestWinning = 0;
  let winning = 0;
  for (const entry of entries) {
    if (!entry.unknownWin) {
      if (entry.net > 0 && (best === null || entry.net > best.net)) best = entry;
      if (entry.net < 0 && (worst === null || entry.net < worst.net)) worst = entry;
    }
    winning = outcomeOf(entry) === 'won' ? winning + 1 : 0;
    longestWinning = Math.max(longestWinning, winning);
  }
  let current: Records['current'] = null;
  if (entries.length) {
    const outcome = outcomeOf(entries[entries.length - 1]);
    let count = 0;
    for (let i = entries.length - 1; i >= 0 && outcomeOf(entries[i]) === outcome; i--) count += 1;
    current = { outcome, count };
  }
  return {
    entries: entries.length,
    only: entries.length === 1 && !entries[0].unknownWin ? entries[0] : null,
    best,
    worst,
    unknownWins: entries.filter((entry) => entry.unknownWin).length,
    longestWinning,
    current,
  };
}

const RUN_TEXTS: Record<Outcome, [string, string]> = {
  won: [msg('the latest, won'), msg('won in a row, up to the latest')],
  lost: [msg('the latest, lost'), msg('lost in a row, up to the latest')],
  even: [msg('the latest, even'), msg('even in a row, up to the latest')],
};

export function currentRunText(current: { outcome: Outcome; count: number }): string {
  return RUN_TEXTS[current.outcome][current.count === 1 ? 0 : 1];
}
