import { describe, expect, it } from 'vitest';
import { hand } from '../../equity/fixtures';
import { corpusHands } from '../../format/corpusHands.mjs';
import { canReadBack, readBackHands } from './readBackHands.mjs';
import type { ParsedHand } from '../../format/parsedHand';
import { layoutMoney, layoutTime, ordinal, romanLevel, writeHandHistory } from './writeHandHistory';

const lines = (h: ParsedHand) => writeHandHistory(h).split('\n');

// Ann on the button, Bob small blind, Cid big blind.
const threeHanded = (extra: Partial<ParsedHand> & { moves?: Parameters<typeof hand>[0]['moves'] } = {}) =>
  hand({ stacks: { Ann: 10000, Bob: 10000, Cid: 10000 }, smallBlind: 50, bigBlind: 100, ...extra });

const blinds: NonNullable<Parameters<typeof hand>[0]['moves']> = [
  ['Bob', 'preflop', { kind: 'postSmallBlind', amount: 50 }],
  ['Cid', 'preflop', { kind: 'postBigBlind', amount: 100 }],
];

const tournament = (level: number, currency: ParsedHand['currency'] = 'usd') => ({
  id: 3100,
  level,
  buyIn: '$10+$1 USD',
  buyInCents: 1100,
  currency,
});

describe('the layout formats', () => {
  it.each([
    [50, 'usd', '$0.50'],
    [200, 'usd', '$2'],
    [1234, 'eur', '€12.34'],
    [5, 'gbp', '£0.05'],
    [300, 'cad', '$3'],
    [1500, null, '1500'],
    [0, 'eur', '€0'],
  ] as const)('money %d in %s is %s', (cents, currency, text) => expect(layoutMoney(cents, currency)).toBe(text));

  it.each([
    [14, 'XIV'],
    [40, 'XXXX'],
    [0, ''],
    [9, 'IX'],
    [4, 'IV'],
    [19, 'XIX'],
    [3, 'III'],
  ])('level %d is "%s"', (level, text) => expect(romanLevel(level)).toBe(text));

  it.each([
    [1, '1st'],
    [2, '2nd'],
    [3, '3rd'],
    [4, '4th'],
    [11, '11th'],
    [12, '12th'],
    [13, '13th'],
    [21, '21st'],
    [22, '22nd'],
    [101, '101st'],
    [111, '111th'],
  ])('place %d is %s', (place, text) => expect(ordinal(place)).toBe(text));

  it.each([
    ['2026-09-20T09:08', 'ET', '2026/09/20 9:08:00 ET'],
    ['2026-09-20T19:08:36', 'CET', '2026/09/20 19:08:36 CET'],
    ['2026-01-02T00:05:09', 'UTC', '2026/01/02 0:05:09 UTC'],
  ])('%s in %s is %s', (local, zone, text) => expect(layoutTime(local, zone)).toBe(text));
});

describe('writeHandHistory', () => {
  it('writes a euro cash hand with two spaces after the colon and the stakes with their code', () => {
    const text = lines(threeHanded({ id: 42, playedAt: { local: '2026-09-20T09:08', zone: 'ET' }, moves: blinds }));
    expect(text[0]).toBe("PokerStars Hand #42:  Hold'em No Limit (€0.50/€1 EUR) - 2026/09/20 9:08:00 ET");
    expect(text[1]).toBe("Table 'Alcyone' 6-max Seat #1 is the button");
    expect(text.slice(2, 5)).toEqual(['Seat 1: Ann (€100 in chips)', 'Seat 2: Bob (€100 in chips)', 'Seat 3: Cid (€100 in chips)']);
    expect(writeHandHistory(threeHanded()).endsWith('\n')).toBe(true);
  });

  it.each([
    [
      'regular',
      "PokerStars Hand #1:  Hold'em No Limit (100/200) - 2026/09/20 9:08:36 ET",
      "Table 'Alcyone' 6-max (Play Money) Seat #1 is the button",
    ],
    [
      'fastFold',
      "PokerStars Zoom Hand #1:  Hold'em No Limit (100/200) - 2026/09/20 9:08:36 ET",
      "Table 'Alcyone' 6-max Seat #1 is the button",
    ],
    ['goFast', "PokerStars Hand #1:  Hold'em No Limit (100/200) - 2026/09/20 9:08:36 ET", "Table 'Alcyone' 6-max Seat #1 is the button"],
  ])('a play-money hand on a %s table', (format, header, table) => {
    const text = lines(threeHanded({ currency: null, format, smallBlind: 100, bigBlind: 200 }));
    expect(text.slice(0, 2)).toEqual([header, table]);
  });

  it('a tournament hand: its level in Roman numerals, chips as numbers, bounty and prize in its currency', () => {
    const text = lines(
      threeHanded({
        id: 7,
        currency: null,
        tournament: tournament(14),
        moves: [...blinds, ['Ann', 'preflop', { kind: 'raise', by: 9900, to: 10000 }, true], ['Bob', 'preflop', { kind: 'fold' }]],
        finishes: [
          { player: 'Cid', place: 12, prize: 2550 },
          { player: 'Ann', place: 1, prize: null },
        ],
        bounties: [{ player: 'Ann', amount: 500 }],
      }),
    );
    expect(text[0]).toBe("PokerStars Hand #7: Tournament #3100, $10+$1 USD Hold'em No Limit - Level XIV (50/100) - 2026/09/20 9:08:36 ET");
    expect(text).toContain('Ann: raises 9900 to 10000 and is all-in');
    expect(text).toContain('Ann wins the $5 bounty for eliminating Cid');
    expect(text).toContain('Cid finished the tournament in 12th place and received $25.50.');
    expect(text).toContain('Ann wins the tournament - congratulations!');
  });

  it.each([
    [[{ player: 'Ann', place: 22, prize: null }], 'Ann finished the tournament in 22nd place'],
    [[{ player: 'Ann', place: null, prize: null }], 'Ann finished the tournament'],
    [[{ player: 'Ann', place: 101, prize: 0 }], 'Ann finished the tournament in 101st place and received 0.'],
  ])('a finish %j reads "%s"', (finishes, line) => {
    const text = lines(threeHanded({ currency: null, tournament: tournament(1, null), finishes: finishes as ParsedHand['finishes'] }));
    expect(text).toContain(line);
  });

  it('a bounty names the first finish of another player, and none when only its own player finished', () => {
    const finishes = [
      { player: 'Ann', place: 3, prize: null },
      { player: 'Bob', place: 2, prize: null },
      { player: 'Cid', place: 1, prize: null },
    ];
    const text = lines(threeHanded({ currency: null, tournament: tournament(2), finishes, bounties: [{ player: 'Ann', amount: 100 }] }));
    expect(text).toContain('Ann wins the $1 bounty for eliminating Bob');
    const alone = lines(
      threeHanded({ currency: null, tournament: tournament(2), finishes: [finishes[0]], bounties: [{ player: 'Ann', amount: 100 }] }),
    );
    expect(alone.some((line) => line.includes('bounty'))).toBe(false);
  });

  it('antes: a tournament ante, and a cash ante after a blind as a small blind', () => {
    const tournamentText = lines(
      threeHanded({ currency: null, tournament: tournament(3), moves: [['Ann', 'preflop', { kind: 'postAnte', amount: 10 }], ...blinds] }),
    );
    expect(tournamentText).toContain('Ann: posts the ante 10');
    const cash = lines(
      threeHanded({
        moves: [['Ann', 'preflop', { kind: 'postAnte', amount: 5 }], ...blinds, ['Ann', 'preflop', { kind: 'postAnte', amount: 50 }]],
      }),
    );
    expect(cash).toContain('Ann: posts the ante €0.05');
    expect(cash).toContain('Ann: posts small blind €0.50');
  });

  it('everyone folds to the big blind: the hole cards before the first fold, no street, the big blind collects', () => {
    const text = lines(
      threeHanded({
        hero: { player: 'Ann', cards: ['Ah', 'Kd'] },
        moves: [...blinds, ['Ann', 'preflop', { kind: 'fold' }], ['Bob', 'preflop', { kind: 'fold' }]],
        uncalled: [{ player: 'Cid', amount: 50 }],
        collected: [{ player: 'Cid', amount: 100 }],
        totalPot: 100,
      }),
    );
    expect(text.slice(5)).toEqual([
      'Bob: posts small blind €0.50',
      'Cid: posts big blind €1',
      '*** HOLE CARDS ***',
      'Dealt to Ann [Ah Kd]',
      'Ann: folds',
      'Bob: folds',
      'Uncalled bet (€0.50) returned to Cid',
      'Cid collected €1 from pot',
      '*** SUMMARY ***',
      'Total pot €1 | Rake €0',
      'Seat 1: Ann (button) folded before Flop',
      'Seat 2: Bob (small blind) folded before Flop',
      'Seat 3: Cid (big blind) collected (€1)',
      '',
    ]);
  });

  it('a hand with posts only writes the hole cards after them', () => {
    const text = lines(threeHanded({ hero: { player: 'Bob', cards: ['2c', '2d'] }, moves: blinds }));
    expect(text.slice(5, 9)).toEqual([
      'Bob: posts small blind €0.50',
      'Cid: posts big blind €1',
      '*** HOLE CARDS ***',
      'Dealt to Bob [2c 2d]',
    ]);
  });

  it('an all-in on the flop: the turn and river headers after the last action, as far as the board goes', () => {
    const moves: NonNullable<Parameters<typeof hand>[0]['moves']> = [
      ...blinds,
      ['Ann', 'preflop', { kind: 'fold' }],
      ['Bob', 'preflop', { kind: 'call', amount: 50 }],
      ['Cid', 'preflop', { kind: 'check' }],
      ['Bob', 'flop', { kind: 'bet', amount: 9900 }, true],
      ['Cid', 'flop', { kind: 'call', amount: 9900 }, true],
    ];
    const full = lines(
      threeHanded({
        moves,
        board: ['2c', '7h', '9s', 'Jd', '3h'],
        shown: [
          { player: 'Bob', cards: ['As', 'Ad'] },
          { player: 'Cid', cards: ['Kc', 'Kd'] },
        ],
        collected: [{ player: 'Bob', amount: 19800 }],
        totalPot: 20000,
        rake: 200,
      }),
    );
    const at = full.indexOf('Cid: calls €99 and is all-in');
    expect(full.slice(at - 2, at + 11)).toEqual([
      '*** FLOP *** [2c 7h 9s]',
      'Bob: bets €99 and is all-in',
      'Cid: calls €99 and is all-in',
      '*** TURN *** [2c 7h 9s] [Jd]',
      '*** RIVER *** [2c 7h 9s Jd] [3h]',
      '*** SHOW DOWN ***',
      'Bob: shows [As Ad]',
      'Cid: shows [Kc Kd]',
      'Bob collected €198 from pot',
      '*** SUMMARY ***',
      'Total pot €200 | Rake €2',
      'Board [2c 7h 9s Jd 3h]',
      'Seat 1: Ann (button) folded before Flop',
    ]);
    expect(full.slice(at + 11, at + 13)).toEqual([
      'Seat 2: Bob (small blind) showed [As Ad] and won (€198)',
      'Seat 3: Cid (big blind) showed [Kc Kd] and lost',
    ]);
    // A board that stops at the turn: no river header.
    const short = lines(threeHanded({ moves, board: ['2c', '7h', '9s', 'Jd'] }));
    expect(short.filter((line) => line.startsWith('*** ') && line.includes('[')).length).toBe(2);
  });

  it('a fold on a later street, a sitting-out seat and a muck in the summary', () => {
    const text = lines(
      hand({
        stacks: { Ann: 1000, Bob: 1000, Cid: 1000, Dee: 500 },
        seats: [
          { number: 1, player: 'Ann', stack: 1000, sittingOut: false },
          { number: 2, player: 'Bob', stack: 1000, sittingOut: false },
          { number: 3, player: 'Cid', stack: 1000, sittingOut: false },
          { number: 5, player: 'Dee', stack: 500, sittingOut: true },
        ],
        moves: [
          ['Bob', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
          ['Cid', 'preflop', { kind: 'postBigBlind', amount: 10 }],
          ['Ann', 'preflop', { kind: 'call', amount: 10 }],
          ['Bob', 'preflop', { kind: 'call', amount: 5 }],
          ['Cid', 'preflop', { kind: 'check' }],
          ['Bob', 'turn', { kind: 'check' }],
          ['Cid', 'turn', { kind: 'bet', amount: 20 }],
          ['Ann', 'turn', { kind: 'fold' }],
          ['Bob', 'turn', { kind: 'call', amount: 20 }],
        ],
        board: ['2c', '7h', '9s', 'Jd', '3h'],
        collected: [{ player: 'Cid', amount: 70 }],
        totalPot: 70,
      }),
    );
    expect(text).toContain('Seat 5: Dee (€5 in chips) is sitting out');
    expect(text).toContain('*** TURN *** [2c 7h 9s] [Jd]');
    expect(text).toContain('*** RIVER *** [2c 7h 9s Jd] [3h]');
    expect(text.slice(-5)).toEqual([
      'Board [2c 7h 9s Jd 3h]',
      'Seat 1: Ann (button) folded on the Turn',
      'Seat 2: Bob (small blind) mucked',
      'Seat 3: Cid (big blind) collected (€0.70)',
      '',
    ]);
  });
});

// The corpus hands written and read back by the parser of the import (`parse_hands
// --json-out`): the hand must come back as it went, seats, actions, board, collections and
// results. A few cannot, for reasons of the layout itself; each is counted and named.

// What must survive the way out and back.
const kept = (h: ParsedHand) => ({
  seats: h.seats,
  actions: h.actions,
  board: h.board,
  uncalled: h.uncalled,
  collected: h.collected,
  shown: h.shown,
  totalPot: h.totalPot,
  rake: h.rake,
  finishes: h.finishes,
  bounties: h.bounties,
  currency: h.currency,
  smallBlind: h.smallBlind,
  bigBlind: h.bigBlind,
});

// Why a hand cannot come back as it was: the layout has no way to say it.
const CANNOT: readonly [string, (h: ParsedHand) => boolean][] = [
  ['Canadian dollars are written "$", read back as US dollars', (h) => h.currency === 'cad'],
  [
    'another site\'s buy-in text ("18€ + 2€", "Ticket only"), which no PokerStars header holds',
    (h) => h.tournament !== null && h.site !== 'pokerstars',
  ],
  [
    'a bounty of a tournament without a currency (a freeroll): its line needs money',
    (h) => h.bounties.length > 0 && !h.tournament?.currency,
  ],
  ['a player shown twice (a hand run twice), read back once', (h) => new Set(h.shown.map((s) => s.player)).size < h.shown.length],
  [
    'a cash-out paid beside the pot, written as a collection the pot does not hold',
    (h) => h.collected.reduce((sum, c) => sum + c.amount, 0) + h.rake > h.totalPot,
  ],
];

// Anonymised opponents are named like the layout's seat lines ("Seat 3"), which a reader
// takes for seats: such hands go out with those players renamed, the same in every member.
const SEAT_NAME = /^Seat (\d+)$/;
function withoutSeatNames(h: ParsedHand): ParsedHand {
  if (!h.seats.some((s) => SEAT_NAME.test(s.player))) return h;
  const name = (player: string) => player.replace(SEAT_NAME, 'Guest $1');
  const named = <T extends { player: string }>(list: T[]) => list.map((item) => ({ ...item, player: name(item.player) }));
  return {
    ...h,
    seats: named(h.seats),
    hero: h.hero && { ...h.hero, player: name(h.hero.player) },
    actions: named(h.actions),
    uncalled: named(h.uncalled),
    collected: named(h.collected),
    shown: named(h.shown),
    finishes: named(h.finishes),
    bounties: named(h.bounties),
  };
}

const changedKeys = (a: Record<string, unknown>, b: Record<string, unknown>) =>
  Object.keys(a).filter((key) => JSON.stringify(a[key]) !== JSON.stringify(b[key]));

const hands = corpusHands()?.map(withoutSeatNames) ?? null;

describe.skipIf(!hands || !canReadBack())('the corpus hands written and read back', () => {
  it('keep their seats, actions, board, collections and results, but for the causes listed', () => {
    const bySource = new Map<string, ParsedHand[]>();
    for (const h of hands!) bySource.set(h.site, [...(bySource.get(h.site) ?? []), h]);
    const written = [...bySource.values()].flatMap((group) => {
      const chunks: ParsedHand[][] = [];
      for (let i = 0; i < group.length; i += 400) chunks.push(group.slice(i, i + 400));
      return chunks;
    });
    const back = readBackHands(written.map((chunk) => chunk.map(writeHandHistory)));
    const found = new Map(back.map((h) => [`${h.id}|${h.table}`, h]));
    const causes = new Map<string, number>();
    const faults: string[] = [];
    for (const h of hands!) {
      const cause = CANNOT.find(([, test]) => test(h))?.[0];
      const again = found.get(`${h.id}|${h.table}`);
      const same = again !== undefined && JSON.stringify(kept(again)) === JSON.stringify(kept(h));
      if (same) continue;
      if (cause) causes.set(cause, (causes.get(cause) ?? 0) + 1);
      else faults.push(`${h.site} ${h.id}: ${again ? `changed ${changedKeys(kept(h), kept(again))}` : 'not read back'}`);
    }
    const renamed = hands!.filter((h) => h.seats.some((s) => s.player.startsWith('Guest '))).length;
    console.log(
      `${hands!.length} corpus hands written and read back (${renamed} with anonymised seats renamed); not the same, by cause: ${JSON.stringify(Object.fromEntries(causes))}`,
    );
    expect(faults.slice(0, 20)).toEqual([]);
  }, 60_000);
});
