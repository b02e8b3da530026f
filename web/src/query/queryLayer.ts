// The query layer of the data pages: each data query has a name and calls one command; its
// key is the JSON text of its arguments. Per name at most 16 answers are kept, the least
// recently stored dropped first; identical calls in flight under the same data version are
// joined; only a page's newest request is shown, while every answer still refreshes the cache.

export const QUERY_COMMANDS = {
  currenciesPlayed: 'currencies_played',
  sitesPlayed: 'sites_played',
  handsPage: 'hands_page',
  handIds: 'hand_ids',
  sessionsPage: 'sessions_page',
  session: 'get_session',
  sessionHandHistories: 'session_hand_histories',
  dashboard: 'dashboard',
  tournaments: 'tournaments',
  heroStatistics: 'hero_statistics',
  handMatrix: 'hand_matrix',
  reportBuilder: 'report_builder',
  resultsChart: 'results_chart',
  habits: 'habits',
  allInsPending: 'all_ins_pending',
  keepAllInEv: 'keep_all_in_ev',
  playersPage: 'players_page',
  player: 'get_player',
  playedTogether: 'played_together',
  playersCounters: 'players_counters',
  report: 'report',
} as const;

export type QueryName = keyof typeof QUERY_COMMANDS;
export type QueryArgs = Record<string, unknown>;

export const MAX_ANSWERS_PER_QUERY = 16;

export function queryKey(args: QueryArgs): string {
  return JSON.stringify(args);
}

export class AnswerCache {
  private readonly byName = new Map<string, Map<string, unknown>>();

  has(name: string, key: string): boolean {
    return this.byName.get(name)?.has(key) ?? false;
  }

  get(name: string, key: string): unknown {
    return this.byName.get(name)?.get(key);
  }

  store(name: string, key: string, answer: unknown): void {
    let answers = this.byName.get(name);
    if (!answers) {
      answers = new Map();
      this.byName.set(name, answers);
    }
    // Storing a key again makes it the newest.
    answers.delete(key);
    answers.set(key, answer);
    while (answers.size > MAX_ANSWERS_PER_QUERY) {
      const oldest = answers.keys().next().value as string;
      answers.delete(oldest);
    }
  }

  keys(name: string): string[] {
    return [...(this.byName.get(name)?.keys() ?? [])];
  }
}

export type CommandCaller = (command: string, args: QueryArgs) => Promise<unknown>;

export class QueryLayer {
  readonly cache = new AnswerCache();
  private readonly inFlight = new Map<string, Promise<unknown>>();
  // The moment until which a page that was just opened may wait for its first answers.
  navigationDeadline = 0;

  constructor(
    private readonly call: CommandCaller,
    private readonly now: () => number = () => Date.now(),
  ) {}

  // Starts the query's call, or joins the one in flight for the same name, key and data
  // version; its answer is stored in the cache whichever request asked for it.
  fetch(name: QueryName, args: QueryArgs, dataVersion: number): Promise<unknown> {
    const key = queryKey(args);
    const id = `${name}\u0000${dataVersion}\u0000${key}`;
    const running = this.inFlight.get(id);
    if (running) return running;
    const call = this.call(QUERY_COMMANDS[name], args)
      .then((answer) => {
        this.cache.store(name, key, answer);
        return answer;
      })
      .finally(() => this.inFlight.delete(id));
    this.inFlight.set(id, call);
    return call;
  }

  inFlightCount(): number {
    return this.inFlight.size;
  }

  openNavigationWindow(ms: number): void {
    this.navigationDeadline = this.now() + ms;
  }

  navigationRemaining(): number {
    return Math.max(0, this.navigationDeadline - this.now());
  }
}

// Numbers a page's requests so that only the newest one's answer is shown.
export class RequestSequence {
  private latest = 0;
  next(): number {
    this.latest += 1;
    return this.latest;
  }
  isLatest(request: number): boolean {
    return request === this.latest;
  }
}
