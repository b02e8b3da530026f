import { afterEach, describe, expect, it, vi } from 'vitest';
import { setLogSender } from '../../platform/logging';
import { queryLayer } from '../../query/useAsk';
import { jumpTarget } from '../../shell/jumps';
import { WINAMAX_BLOCKED, WINAMAX_LEFT_OUT } from '../exportRules';
import { exportFileName } from '../fileNames';
import { sessionColumns } from './sessionColumns';
import {
  bbPer100,
  FIRST_SESSION_ORDER,
  nextSessionOrder,
  sessionPlace,
  sessionStakes,
  timeSpan,
  type SessionOrder,
  type SessionRow,
  type SessionSort,
} from './sessionRows';
import {
  SAVE_TITLE,
  saveButton,
  savedWords,
  shownTicks,
  stillTheSession,
  tickOf,
  toggleTick,
  togglePage,
  withoutStale,
  type SessionTick,
} from './sessionTicks';
import { staleTicks } from './useSessionTicks';

const t = (key: string, values?: Record<string, unknown>) => key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name]));

function session(parts: Partial<SessionRow> = {}): SessionRow {
  return {
    id: 1,
    site: 'pokerstars',
    currency: 'usd',
    tournament: null,
    startedMs: Date.UTC(2026, 10, 20, 18, 0),
    endedMs: Date.UTC(2026, 10, 20, 18, 40),
    durationMinutes: 40,
    hands: 50,
    tables: ['Kaus IV'],
    stakes: [{ smallBlind: 25, bigBlind: 50 }],
    maxSeats: [6],
    net: 1250,
    netCurrency: 'usd',
    netBb: 25,
    ...parts,
  };
}

afterEach(() => {
  setLogSender(undefined);
  vi.restoreAllMocks();
});

describe('the sessions list', () => {
  it.each([
    [29.5, []],
    [30.5, ['hands']],
    [35.5, ['time', 'hands']],
    [40.5, ['bb100', 'time', 'hands']],
    [46.4, ['bb100', 'time', 'hands']],
    [46.5, ['site', 'bb100', 'time', 'hands']],
  ])('%d rem wide shows %j', (rem, columns) => expect([...sessionColumns(rem * 16)]).toEqual(columns));

  it('sorts by a column descending, and turns the sorted one round', () => {
    const clicks: SessionSort[] = ['result', 'result', 'result', 'hands', 'when'];
    const orders: SessionOrder[] = [];
    clicks.reduce((order, sort) => {
      const next = nextSessionOrder(order, sort);
      orders.push(next);
      return next;
    }, FIRST_SESSION_ORDER);
    expect(orders).toEqual([
      { sort: 'result', descending: true },
      { sort: 'result', descending: false },
      { sort: 'result', descending: true },
      { sort: 'hands', descending: true },
      { sort: 'when', descending: true },
    ]);
    expect(nextSessionOrder(FIRST_SESSION_ORDER, 'when')).toEqual({ sort: 'when', descending: false });
  });

  it.each<[string, Partial<SessionRow>, string, string]>([
    ['one table', {}, 'Kaus IV', '$0.25/$0.50'],
    [
      'three tables at two stakes',
      {
        tables: ['Kaus IV', 'Altair', 'Vega'],
        stakes: [
          { smallBlind: 25, bigBlind: 50 },
          { smallBlind: 50, bigBlind: 100 },
        ],
      },
      'Kaus IV +2',
      '$0.25/$0.50, $0.50/$1',
    ],
    [
      'a named tournament',
      {
        currency: null,
        tournament: { id: 77, buyIn: '$10+$1', title: { name: 'Sunday Warm-Up', game: "Hold'em No Limit", players: 300 } },
      },
      'Sunday Warm-Up',
      '$10+$1',
    ],
    [
      'a tournament known by its game',
      { currency: null, tournament: { id: 77, buyIn: '€5', title: { name: null, game: "Hold'em No Limit", players: 9 } } },
      "Hold'em No Limit, 9 players",
      '€5',
    ],
    ['a tournament without its summary', { currency: null, tournament: { id: 77, buyIn: '€5', title: null } }, 'Tournament #77', '€5'],
  ])('the Game of %s', (_, parts, place, stakes) => {
    const row = session(parts);
    expect([sessionPlace(row, t), sessionStakes(row, 'en-US')]).toEqual([place, stakes]);
  });

  it('gives bb/100 for cash sessions only', () => {
    expect(bbPer100(session())).toBe(50);
    expect(bbPer100(session({ tournament: { id: 1, buyIn: '$1' }, netBb: 10 }))).toBeNull();
    expect(bbPer100(session({ hands: 0 }))).toBeNull();
  });

  it('writes the time span with the end day only when it differs', () => {
    expect(timeSpan(session(), 'en-US', 'UTC')).toBe('Nov 20 6:00 PM – 6:40 PM');
    expect(timeSpan(session({ endedMs: Date.UTC(2026, 10, 21, 0, 30) }), 'en-US', 'UTC')).toBe('Nov 20 6:00 PM – Nov 21 12:30 AM');
  });
});

describe('the ticked sessions', () => {
  const stars = (id: number) => tickOf(session({ id, startedMs: id * 1000 }));
  const of = (site: string, id: number): SessionTick => ({ id, site, startedMs: id * 1000 });

  it('tick and untick rows, and the page’s box ticks the rest of the page or, all ticked, none of it', () => {
    const rows = [1, 2, 3].map((id) => session({ id, startedMs: id * 1000 }));
    let ticks = toggleTick([], rows[0]);
    ticks = toggleTick(ticks, rows[2]);
    expect(ticks.map((tick) => tick.id)).toEqual([1, 3]);
    ticks = togglePage([stars(40), ...ticks], rows);
    expect(ticks.map((tick) => tick.id)).toEqual([40, 1, 3, 2]);
    expect(togglePage(ticks, rows).map((tick) => tick.id)).toEqual([40]);
    expect(toggleTick(ticks, rows[0]).map((tick) => tick.id)).toEqual([40, 3, 2]);
  });

  it.each<[string, SessionTick[], ReturnType<typeof saveButton>]>([
    ['nothing ticked', [], null],
    [
      'one PokerStars session',
      [of('pokerstars', 1)],
      { ids: [1], label: { key: 'Save hand history' }, disabled: false, title: [{ key: SAVE_TITLE }] },
    ],
    [
      'a Winamax session beside two PokerStars ones',
      [of('pokerstars', 1), of('winamax', 2), of('pokerstars', 3)],
      {
        ids: [1, 3],
        label: { key: 'Save hand histories of {{count}} sessions', count: 2 },
        disabled: false,
        title: [{ key: SAVE_TITLE }, { key: WINAMAX_LEFT_OUT }],
      },
    ],
    [
      'only Winamax sessions',
      [of('winamax', 2), of('winamax', 4)],
      { ids: [], label: { key: 'Save hand histories of {{count}} sessions', count: 2 }, disabled: true, title: [{ key: WINAMAX_BLOCKED }] },
    ],
    ['a GGPoker session among them', [of('pokerstars', 1), of('ggpoker', 5)], null],
    [
      'a Party Poker session',
      [of('partypoker', 6)],
      { ids: [6], label: { key: 'Save hand history' }, disabled: false, title: [{ key: SAVE_TITLE }] },
    ],
  ])('the save button with %s', (_, ticks, button) => expect(saveButton(ticks)).toEqual(button));

  it('hides the sessions of a site whose client forbids review while it runs, and gives them back after', () => {
    const ticks = [of('pokerstars', 1), of('ggpoker', 2), of('partypoker', 3)];
    expect(shownTicks(ticks, ['ggpoker']).map((tick) => tick.id)).toEqual([1, 3]);
    expect(shownTicks(ticks, ['ggpoker', 'partypoker']).map((tick) => tick.id)).toEqual([1]);
    expect(saveButton(shownTicks(ticks, ['ggpoker']))?.ids).toEqual([1, 3]);
    expect(shownTicks(ticks, [])).toEqual(ticks);
  });

  it.each<[string, Partial<SessionRow> | null, boolean]>([
    ['the same session', { site: 'pokerstars', startedMs: 3000 }, true],
    ['gone (merged into another, or removed)', null, false],
    ['its id given to a later session', { site: 'pokerstars', startedMs: 9000 }, false],
    ['its id given to a session of another site', { site: 'winamax', startedMs: 3000 }, false],
  ])('a tick whose id now reads as %s is kept: %s', (_, read, kept) => {
    expect(stillTheSession(of('pokerstars', 3), read as SessionRow | null)).toBe(kept);
  });

  it('drops, after the data changed, the ticks gone or changed, and keeps those made meanwhile', async () => {
    const logged: string[] = [];
    setLogSender((level, what) => logged.push(`${level}: ${what}`));
    const ticks = [of('pokerstars', 1), of('pokerstars', 2), of('pokerstars', 3), of('pokerstars', 4)];
    // 1 stays; 2 merged away; 3's id was freed and given again; reading 4 fails.
    const reads: Record<number, unknown> = {
      1: { site: 'pokerstars', startedMs: 1000 },
      2: null,
      3: { site: 'pokerstars', startedMs: 50_000 },
    };
    vi.spyOn(queryLayer, 'fetch').mockImplementation((_name, args) => {
      const id = (args as { id: number }).id;
      return id in reads ? Promise.resolve(reads[id]) : Promise.reject('Could not read the session: disk I/O error');
    });
    const stale = await staleTicks(ticks, 7);
    expect(stale.map((tick) => tick.id)).toEqual([2, 3, 4]);
    expect(logged).toEqual(['error: Could not read the session']);
    const now = [...ticks, of('pokerstars', 8)];
    expect(withoutStale(now, stale).map((tick) => tick.id)).toEqual([1, 8]);
  });

  it('names the saved file from English words', () => {
    expect(exportFileName(savedWords(1), 'txt', '2026-11-20')).toBe('tarvo-hud-session-hand-histories-2026-11-20.txt');
    expect(exportFileName(savedWords(3), 'txt', '2026-11-20')).toBe('tarvo-hud-3-sessions-hand-histories-2026-11-20.txt');
  });
});

describe('the "open a session" jump', () => {
  it('navigates to the Sessions page with the session opened; anything else goes nowhere', () => {
    expect(jumpTarget({ kind: 'openSession', id: 12 })).toEqual({ page: 'sessions', options: { session: 12 } });
    for (const wrong of [
      null,
      'sessions',
      { kind: 'openSession' },
      { kind: 'openSession', id: 0 },
      { kind: 'openSession', id: 1.5 },
      { kind: 'openPlayer', id: 3 },
    ])
      expect(jumpTarget(wrong)).toBeNull();
  });
});
