import { describe, expect, it } from 'vitest';
import { createBoardStore, DEFAULT_FILTER, DEFAULT_LIST_KEYS, listKey, REFRESH_MS, type BoardStore } from './boardStore';
import { postSummary } from './testPosts';
import { EMPTY_COUNTS, type IdeasMe, type IdeaSummary, type IdeasPage, type IdeasQuery } from './ideasRecords';

// A call the test answers when it likes.
interface Pending<T> {
  resolve: (value: T) => void;
  reject: (error: unknown) => void;
}

const summary = (id: string, votes = 1): IdeaSummary => postSummary(id, { title: id, votes });
const pageOf = (...ideas: IdeaSummary[]): IdeasPage => ({ ideas, counts: { ...EMPTY_COUNTS, all: ideas.length }, nextCursor: null });
const ME: IdeasMe = { name: 'Ann', email: 'a@b.invalid', team: false };

// A store over commands that wait for the test, a timer the test fires and a window that is
// hidden when the test says.
function harness() {
  const available: Pending<boolean>[] = [];
  const me: Pending<IdeasMe>[] = [];
  const lists: { query: IdeasQuery; call: Pending<IdeasPage> }[] = [];
  const logged: string[] = [];
  const ticks: (() => void)[] = [];
  let hidden = false;
  const waiting = <T>(into: Pending<T>[]) => new Promise<T>((resolve, reject) => into.push({ resolve, reject }));
  const store = createBoardStore({
    commands: {
      available: () => waiting(available),
      me: () => waiting(me),
      list: (query) => new Promise((resolve, reject) => lists.push({ query, call: { resolve, reject } })),
    },
    log: (what) => logged.push(what),
    every: (ms, tick) => {
      expect(ms).toBe(REFRESH_MS);
      ticks.push(tick);
    },
    hidden: () => hidden,
  });
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  const loadsOf = (key: string) => lists.filter((l) => JSON.stringify({ ...l.query }) === key);
  return {
    store,
    available,
    me,
    lists,
    logged,
    ticks,
    settle,
    loadsOf,
    hide: (on: boolean) => {
      hidden = on;
    },
  };
}

async function started(h: ReturnType<typeof harness>): Promise<BoardStore> {
  const start = h.store.start();
  h.available[0].resolve(true);
  await start;
  return h.store;
}

const IDEAS = listKey('idea', DEFAULT_FILTER);
const MINE = listKey('bug', { ...DEFAULT_FILTER, mine: true });

describe('the ideas board store', () => {
  it('names a list by kind, status, sort, query, mine and a null cursor, in that order', () => {
    expect(listKey('bug', { status: 'fixed', sort: 'new', query: 'hud', mine: true })).toBe(
      '{"kind":"bug","status":"fixed","sort":"new","query":"hud","mine":true,"cursor":null}',
    );
    expect(DEFAULT_LIST_KEYS).toEqual([
      '{"kind":"idea","status":null,"sort":"top","query":"","mine":false,"cursor":null}',
      '{"kind":"bug","status":null,"sort":"top","query":"","mine":false,"cursor":null}',
    ]);
  });

  it('keeps the newer answer of two loads of one list answered out of order', async () => {
    const h = harness();
    h.store.watch(MINE);
    h.store.watch(MINE);
    const [first, second] = h.loadsOf(MINE);
    second.call.resolve(pageOf(summary('new')));
    first.call.resolve(pageOf(summary('old')));
    await h.settle();
    expect(h.store.snapshot().lists[MINE].page?.ideas.map((idea) => idea.id)).toEqual(['new']);
  });

  it('drops a refresh sent before a vote was patched in, until the next refresh', async () => {
    const h = harness();
    await started(h);
    h.loadsOf(IDEAS)[0].call.resolve(pageOf(summary('7', 3)));
    await h.settle();
    h.store.refresh();
    h.store.patch('7', { votes: 4, voted: true });
    h.loadsOf(IDEAS)[1].call.resolve(pageOf(summary('7', 3)));
    await h.settle();
    expect(h.store.snapshot().lists[IDEAS].page?.ideas[0]).toMatchObject({ votes: 4, voted: true });
    h.store.refresh();
    h.loadsOf(IDEAS)[2].call.resolve(pageOf(summary('7', 9)));
    await h.settle();
    expect(h.store.snapshot().lists[IDEAS].page?.ideas[0]).toMatchObject({ votes: 9, voted: false });
  });

  it('records a first load that failed, drops that error when watched again, and never blanks a shown page', async () => {
    const h = harness();
    h.store.watch(MINE);
    h.loadsOf(MINE)[0].call.reject('The ideas board could not be reached. Check your connection and try again.');
    await h.settle();
    expect(h.store.snapshot().lists[MINE]).toEqual({
      page: null,
      error: 'The ideas board could not be reached. Check your connection and try again.',
    });
    h.store.watch(MINE);
    expect(h.store.snapshot().lists[MINE]).toBeUndefined();
    h.loadsOf(MINE)[1].call.resolve(pageOf(summary('1')));
    await h.settle();
    h.store.watch(MINE);
    h.loadsOf(MINE)[2].call.reject('Too much at once: wait a minute and try again.');
    await h.settle();
    expect(h.store.snapshot().lists[MINE]).toEqual({ page: pageOf(summary('1')), error: null });
  });

  it('asks again after a start that failed, and never again after one answered false', async () => {
    const failing = harness();
    const first = failing.store.start();
    expect(failing.store.start()).toBe(first);
    failing.available[0].reject('no');
    await first;
    expect(failing.logged).toEqual(['Could not ask whether this build has an ideas board']);
    expect(failing.store.snapshot().available).toBe(false);
    const again = failing.store.start();
    expect(failing.available).toHaveLength(2);
    failing.available[1].resolve(true);
    await again;
    expect(failing.store.snapshot().available).toBe(true);

    const none = harness();
    const answered = none.store.start();
    none.available[0].resolve(false);
    await answered;
    expect(none.store.start()).toBe(answered);
    expect(none.available).toHaveLength(1);
    none.store.refresh();
    expect(none.me).toHaveLength(0);
    expect(none.lists).toHaveLength(0);
    expect(none.ticks).toHaveLength(0);
    // A watch still loads once when asked.
    none.store.watch(MINE);
    expect(none.loadsOf(MINE)).toHaveLength(1);
  });

  it('refreshes the account, the watched lists and the default lists, once each, while the window shows', async () => {
    const h = harness();
    await started(h);
    expect(h.me).toHaveLength(1);
    expect(h.lists.map((l) => JSON.stringify(l.query))).toEqual(DEFAULT_LIST_KEYS);
    const stopPage = h.store.watch(MINE);
    const stopWidget = h.store.watch(MINE);
    h.lists.length = 0;
    h.ticks[0]();
    expect(h.lists.map((l) => JSON.stringify(l.query)).sort()).toEqual([MINE, ...DEFAULT_LIST_KEYS].sort());
    stopPage();
    stopPage();
    h.lists.length = 0;
    h.ticks[0]();
    expect(h.loadsOf(MINE)).toHaveLength(1);
    stopWidget();
    h.lists.length = 0;
    h.hide(true);
    h.ticks[0]();
    expect(h.lists).toHaveLength(0);
    h.hide(false);
    h.ticks[0]();
    expect(h.lists.map((l) => JSON.stringify(l.query))).toEqual(DEFAULT_LIST_KEYS);
  });

  it('keeps the account through a failed read, and drops a read in flight when the name was set', async () => {
    const h = harness();
    h.store.readMe();
    h.me[0].resolve(ME);
    await h.settle();
    h.store.readMe();
    h.me[1].reject('The ideas board could not be reached. Check your connection and try again.');
    await h.settle();
    expect(h.store.snapshot()).toMatchObject({
      me: ME,
      meError: 'The ideas board could not be reached. Check your connection and try again.',
    });
    h.store.readMe();
    h.store.setMe({ ...ME, name: 'Annie' });
    h.me[2].resolve(ME);
    await h.settle();
    expect(h.store.snapshot()).toMatchObject({ me: { name: 'Annie' }, meError: null });
  });

  it('tells its listeners after each change, with the new snapshot in place', () => {
    const h = harness();
    const seen: (boolean | null)[] = [];
    const stop = h.store.subscribe(() => seen.push(h.store.snapshot().available));
    h.store.watch(MINE);
    h.store.setMe(ME);
    stop();
    h.store.setMe(ME);
    expect(seen).toEqual([null]);
  });
});
