import { describe, expect, it } from 'vitest';
import { hand, preflopAllIn } from '../../equity/fixtures';
import type { ParsedHand } from '../../format/parsedHand';
import { heroResult, replaySteps } from '../../format/replaySteps';
import { AllInEvLoops, ROUND_LIMIT, SLICE_MS, type AllInEvHost } from './allInEv';
import { ALL_IN_SAMPLES, allInWorth, seedOf } from './allInWorth';
import { allInResult } from '../../equity/allIn';

// A core that answers the pending all-ins round by round, a clock that each worth moves on,
// and the zero-delay timers run by hand.
class FakeHost implements AllInEvHost {
  calls: { command: string; args: Record<string, unknown> }[] = [];
  rounds: ParsedHand[][] = [];
  logged: string[] = [];
  raised = 0;
  clock = 0;
  msPerHand = 5;
  timers: (() => void)[] = [];
  failKeep: Error | null = null;
  // Calls to all_ins_pending held until released.
  held: (() => void)[] = [];
  hold = false;

  call = (command: string, args: Record<string, unknown>): Promise<unknown> => {
    this.calls.push({ command, args });
    if (command === 'keep_all_in_ev') return this.failKeep ? Promise.reject(this.failKeep) : Promise.resolve(null);
    const answer = this.rounds.shift() ?? [];
    if (!this.hold) return Promise.resolve(answer);
    return new Promise((resolve) => this.held.push(() => resolve(answer)));
  };
  worth = (h: ParsedHand) => {
    this.clock += this.msPerHand;
    return h.id * 10;
  };
  raise = () => void (this.raised += 1);
  log = (what: string) => void this.logged.push(what);
  now = () => this.clock;
  later = (run: () => void) => void this.timers.push(run);

  kept(): unknown[] {
    return this.calls.filter((c) => c.command === 'keep_all_in_ev').map((c) => c.args.worth);
  }
  asked(): number {
    return this.calls.filter((c) => c.command === 'all_ins_pending').length;
  }
}

const pending = (id: number, site = 'pokerstars') => ({ ...preflopAllIn(), id, site });
const settle = async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
};

// Runs every timer and promise until nothing is left to do; answers the slices run.
async function drain(host: FakeHost): Promise<number> {
  let slices = 0;
  for (let i = 0; i < 200; i++) {
    await settle();
    const next = host.timers.shift();
    if (!next) return slices;
    slices += 1;
    next();
  }
  return slices;
}

function started(host: FakeHost, banned = false) {
  const loops = new AllInEvLoops(host);
  loops.setBanned(banned);
  const off = loops.switchOn();
  return { loops, off };
}

describe('the all-in EV loop', () => {
  it('asks 50 at a time, works in slices of 12 ms and keeps each round, then stops with nothing left', async () => {
    const host = new FakeHost();
    host.rounds = [[1, 2, 3, 4, 5].map((id) => pending(id)), [pending(6)]];
    started(host);
    const slices = await drain(host);
    expect(host.calls[0]).toEqual({ command: 'all_ins_pending', args: { limit: ROUND_LIMIT } });
    // 5 ms a hand: three hands reach 15 ms, past the slice's 12 ms, so five hands take two slices.
    expect(SLICE_MS).toBe(12);
    expect(slices).toBe(3);
    expect(host.kept()).toEqual([
      [
        [1, 10],
        [2, 20],
        [3, 30],
        [4, 40],
        [5, 50],
      ],
      [[6, 60]],
    ]);
    expect(host.raised).toBe(2);
    expect(host.asked()).toBe(3);
  });

  it('handles at least one hand a slice, however long it takes', async () => {
    const host = new FakeHost();
    host.msPerHand = 40;
    host.rounds = [[pending(1), pending(2)]];
    started(host);
    expect(await drain(host)).toBe(2);
  });

  it('values two sites’ hands of one id, and drops Winamax hands and hands already sent', async () => {
    const host = new FakeHost();
    host.rounds = [
      [pending(7, 'pokerstars'), pending(8, 'winamax')],
      [pending(7, 'pokerstars'), pending(7, 'partypoker')],
      [pending(7, 'partypoker')],
    ];
    const { loops } = started(host);
    await drain(host);
    expect(host.kept()).toEqual([[[7, 70]], [[7, 70]]]);
    expect(loops.wasSent({ site: 'partypoker', id: 7 })).toBe(true);
    expect(loops.wasSent({ site: 'winamax', id: 8 })).toBe(false);
    // The third round held nothing new: the loop stopped instead of spinning.
    expect(host.asked()).toBe(3);
  });

  it('sends nothing for a round cancelled by switching off or by a client banning equity', async () => {
    for (const cancel of ['off', 'banned'] as const) {
      const host = new FakeHost();
      host.rounds = [[1, 2, 3, 4, 5].map((id) => pending(id))];
      const { loops, off } = started(host);
      await settle();
      host.timers.shift()!();
      if (cancel === 'off') off();
      else loops.setBanned(true);
      await drain(host);
      expect(host.kept()).toEqual([]);
      expect(host.raised).toBe(0);
    }
  });

  it('waits while equity is banned and resumes when the flag changes', async () => {
    const host = new FakeHost();
    host.rounds = [[pending(1)]];
    const { loops } = started(host, true);
    await drain(host);
    expect(host.asked()).toBe(0);
    loops.setBanned(false);
    await drain(host);
    expect(host.kept()).toEqual([[[1, 10]]]);
  });

  it('starts again on "hands:changed" once stopped, and asks again when hands changed during a round', async () => {
    const host = new FakeHost();
    const { loops } = started(host);
    await drain(host);
    expect(host.asked()).toBe(1);
    host.rounds = [[pending(9)]];
    loops.handsChanged();
    await drain(host);
    expect(host.kept()).toEqual([[[9, 90]]]);

    // A hand stored while the empty answer was on its way.
    host.hold = true;
    loops.handsChanged();
    await settle();
    host.rounds = [[pending(10)]];
    loops.handsChanged();
    host.hold = false;
    host.held.shift()!();
    await drain(host);
    expect(host.kept()).toEqual([[[9, 90]], [[10, 100]]]);
  });

  it('logs a failure and stops until the banning flag changes', async () => {
    const host = new FakeHost();
    host.failKeep = new Error('No equity while Winamax, Party Poker or GGPoker is open');
    host.rounds = [[pending(1)]];
    const { loops } = started(host);
    await drain(host);
    expect(host.logged).toEqual(['Could not work out the all-ins']);
    const asked = host.asked();
    loops.handsChanged();
    await drain(host);
    expect(host.asked()).toBe(asked);
    host.failKeep = null;
    host.rounds = [[pending(1)]];
    loops.setBanned(true);
    loops.setBanned(false);
    await drain(host);
    expect(host.kept()).toHaveLength(2);
  });

  it('logs an answer that is not a list of hands', async () => {
    const host = new FakeHost();
    host.rounds = ['nope' as unknown as ParsedHand[]];
    started(host);
    await drain(host);
    expect(host.logged).toEqual(['Could not work out the all-ins']);
  });
});

// Three players all in before the flop with antes: a multiway all-in counts at what it came to.
function threeWayWithAntes(): ParsedHand {
  return hand({
    id: 424242,
    currency: null,
    stacks: { Hero: 1000, Villain: 600, Third: 1500 },
    hero: { player: 'Hero', cards: ['As', 'Ad'] },
    moves: [
      ['Hero', 'preflop', { kind: 'postAnte', amount: 25 }],
      ['Villain', 'preflop', { kind: 'postAnte', amount: 25 }],
      ['Third', 'preflop', { kind: 'postAnte', amount: 25 }],
      ['Villain', 'preflop', { kind: 'postSmallBlind', amount: 50 }],
      ['Third', 'preflop', { kind: 'postBigBlind', amount: 100 }],
      ['Hero', 'preflop', { kind: 'raise', by: 875, to: 975 }, true],
      ['Villain', 'preflop', { kind: 'call', amount: 525 }, true],
      ['Third', 'preflop', { kind: 'call', amount: 875 }],
    ],
    board: ['2c', '7h', '9s', 'Jd', '3h'],
    shown: [
      { player: 'Hero', cards: ['As', 'Ad'] },
      { player: 'Villain', cards: ['Kc', 'Kd'] },
      { player: 'Third', cards: ['Qc', 'Qd'] },
    ],
    collected: [
      { player: 'Hero', amount: 1800 },
      { player: 'Hero', amount: 800 },
    ],
    totalPot: 2600,
    rake: 0,
  });
}

describe('the worth of a hand', () => {
  it('keeps a three-way all-in with antes at its net, the hero’s ante included', () => {
    const h = threeWayWithAntes();
    const steps = replaySteps(h);
    expect(allInResult(h, steps)).toBeNull();
    // 1,000 in (the ante too), 2,600 back.
    expect(heroResult(h, steps)).toBe(1600);
    expect(allInWorth(h)).toBe(1600);
  });

  it('gives a preflop all-in the same sampled value on every run, seeded by the hand id', () => {
    const h = { ...preflopAllIn(), id: 2_147_483_647 + 5 };
    const values = [allInWorth(h), allInWorth(structuredClone(h)), allInWorth(h)];
    expect(new Set(values).size).toBe(1);
    expect(seedOf(h.id)).toBe(5);
    const steps = replaySteps(h);
    expect(values[0]).toBe(allInResult(h, steps, 5, ALL_IN_SAMPLES)!.net);
    // Aces against kings all in for 1,000 each: about 81% of a 2,005 pot less 2.5% rake.
    expect(values[0]).toBeGreaterThan(500);
    expect(values[0]).toBeLessThan(700);
  });

  it('counts a hand without a hero at 0', () => {
    expect(allInWorth({ ...preflopAllIn(), hero: null })).toBe(0);
  });
});
