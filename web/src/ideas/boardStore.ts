// The page-side store of the ideas board for the whole run (`boardStore`): whether this build
// has a board, the user's board account and every list some screen shows, each named by its
// `listKey`. The shell starts it; the board page and the dashboard watch the lists they show.
// While the board is there it refreshes the account, the watched lists and the two default
// lists every two minutes, skipping the turns while the window is hidden.
//
// Every load (of a list or of the account) takes the next number of one counter; an answer
// counts only while its number is still the newest started for what it loads, so a slow
// answer never undoes a newer one. `patch` and `setMe` move the newest number on too: what was
// in flight before a vote or a name change is dropped. A failed load leaves a list that has a
// page as it was; it records its error only on a list that never loaded.
import { logFailure } from '../platform/logging';
import { ideasCommands, type IdeasCommands } from './ideasCommands';
import type { IdeasMe, IdeaStatus, IdeaSummary, IdeasPage, IdeasQuery, IdeasSort, Kind } from './ideasRecords';

export const REFRESH_MS = 120_000;

// The filter of one side of the board.
export interface BoardFilter {
  status: IdeaStatus | null;
  sort: IdeasSort;
  query: string;
  mine: boolean;
}

export const DEFAULT_FILTER: BoardFilter = { status: null, sort: 'top', query: '', mine: false };

// The name of one list: the JSON text of kind, status, sort, query, mine and cursor (always
// null), in this order.
export function listKey(kind: Kind, filter: BoardFilter): string {
  return JSON.stringify({ kind, status: filter.status, sort: filter.sort, query: filter.query, mine: filter.mine, cursor: null });
}

export function queryOfKey(key: string): IdeasQuery {
  return JSON.parse(key) as IdeasQuery;
}

export const DEFAULT_LIST_KEYS: readonly string[] = [listKey('idea', DEFAULT_FILTER), listKey('bug', DEFAULT_FILTER)];

export interface ListEntry {
  page: IdeasPage | null;
  error: string | null;
}

export interface BoardSnapshot {
  // null while unknown; false when the build has none or the question failed.
  available: boolean | null;
  me: IdeasMe | null;
  meError: string | null;
  lists: Readonly<Record<string, ListEntry>>;
}

export interface BoardStore {
  start(): Promise<void>;
  readMe(): void;
  refresh(): void;
  setMe(me: IdeasMe): void;
  watch(key: string): () => void;
  patch(id: string, fields: Partial<IdeaSummary>): void;
  subscribe(listener: () => void): () => void;
  snapshot(): BoardSnapshot;
}

export interface BoardStoreDeps {
  commands: Pick<IdeasCommands, 'available' | 'me' | 'list'>;
  log: (what: string, error: unknown) => void;
  // Calls `tick` every `ms` for the rest of the run.
  every: (ms: number, tick: () => void) => void;
  hidden: () => boolean;
}

// The text of a refused call: the core's sentence, or the error's message.
export function errorText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

export function createBoardStore(deps: BoardStoreDeps): BoardStore {
  let state: BoardSnapshot = { available: null, me: null, meError: null, lists: {} };
  const listeners = new Set<() => void>();
  let counter = 0;
  let meTag = 0;
  const listTags = new Map<string, number>();
  const watchers = new Map<string, number>();
  let started: Promise<void> | null = null;

  const set = (next: Partial<BoardSnapshot>) => {
    state = { ...state, ...next };
    for (const listener of [...listeners]) listener();
  };
  const setEntry = (key: string, entry: ListEntry | null) => {
    const lists = { ...state.lists };
    if (entry) lists[key] = entry;
    else delete lists[key];
    set({ lists });
  };

  const readMe = () => {
    const tag = ++counter;
    meTag = tag;
    deps.commands.me().then(
      (me) => {
        if (meTag === tag) set({ me, meError: null });
      },
      (error) => {
        if (meTag === tag) set({ meError: errorText(error) });
      },
    );
  };

  const load = (key: string) => {
    const tag = ++counter;
    listTags.set(key, tag);
    deps.commands.list(queryOfKey(key)).then(
      (page) => {
        if (listTags.get(key) === tag) setEntry(key, { page, error: null });
      },
      (error) => {
        if (listTags.get(key) !== tag || state.lists[key]?.page) return;
        setEntry(key, { page: null, error: errorText(error) });
      },
    );
  };

  const refreshEverything = () => {
    readMe();
    for (const key of new Set([...watchers.keys(), ...DEFAULT_LIST_KEYS])) load(key);
  };

  return {
    start() {
      started ??= deps.commands.available().then(
        (available) => {
          if (available !== true) {
            set({ available: false });
            return;
          }
          set({ available: true });
          deps.every(REFRESH_MS, () => {
            if (!deps.hidden()) refreshEverything();
          });
          refreshEverything();
        },
        (error) => {
          deps.log('Could not ask whether this build has an ideas board', error);
          set({ available: false });
          started = null;
        },
      );
      return started;
    },
    readMe,
    refresh() {
      if (state.available === true) refreshEverything();
    },
    setMe(me) {
      meTag = ++counter;
      set({ me, meError: null });
    },
    watch(key) {
      watchers.set(key, (watchers.get(key) ?? 0) + 1);
      if (state.lists[key]?.error) setEntry(key, null);
      load(key);
      let watching = true;
      return () => {
        if (!watching) return;
        watching = false;
        const left = (watchers.get(key) ?? 1) - 1;
        if (left > 0) watchers.set(key, left);
        else watchers.delete(key);
      };
    },
    patch(id, fields) {
      let lists: Record<string, ListEntry> | null = null;
      for (const [key, entry] of Object.entries(state.lists)) {
        if (!entry.page?.ideas.some((idea) => idea.id === id)) continue;
        lists ??= { ...state.lists };
        lists[key] = {
          ...entry,
          page: { ...entry.page, ideas: entry.page.ideas.map((idea) => (idea.id === id ? { ...idea, ...fields } : idea)) },
        };
        // What was asked before the change must not undo it.
        listTags.set(key, ++counter);
      }
      if (lists) set({ lists });
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    snapshot: () => state,
  };
}

// The store of this window.
export const boardStore: BoardStore = createBoardStore({
  commands: ideasCommands,
  log: logFailure,
  every: (ms, tick) => {
    setInterval(tick, ms);
  },
  hidden: () => typeof document !== 'undefined' && document.hidden,
});
