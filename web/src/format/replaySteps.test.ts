import { describe, expect, it } from 'vitest';
import { hand, preflopAllIn, twoRaises } from '../equity/fixtures';
import { corpusHands } from './corpusHands.mjs';
import type { ParsedHand } from './parsedHand';
import {
  betDestination,
  CAPTION_SENTENCES,
  heroResult,
  lastBettingSteps,
  replaySteps,
  type ReplayStep,
  stepsForCards,
  streetStarts,
} from './replaySteps';

const split = (text: string) => text.split(' ');
const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();
const kinds = (steps: readonly ReplayStep[]) => steps.map((s) => s.event.kind + (s.event.kind === 'street' ? `:${s.event.street}` : ''));
const money = (steps: readonly ReplayStep[]) => steps.map((s) => s.seats.reduce((sum, seat) => sum + seat.stack + seat.bet, 0) + s.pot);

// What every replay of a hand must keep: chips neither made nor lost (the rake leaving before
// the collections, cash-outs paid beside the pot joining them), stacks never below zero, every
// seat ending at its start less what it put in plus what it collected, what was put in making
// the hand's pot, and every caption one of the sentences with its own placeholders.
function checkSteps(parsed: ParsedHand, steps: readonly ReplayStep[]): string[] {
  const faults: string[] = [];
  const start = parsed.seats.reduce((sum, s) => sum + s.stack, 0) + (parsed.cashDrop ?? 0);
  const collected = parsed.collected.reduce((sum, c) => sum + c.amount, 0);
  const cashedOut = Math.max(0, collected + parsed.rake - parsed.totalPot);
  const totals = money(steps);
  totals.forEach((total, i) => {
    const collect = steps[i].event.kind === 'collect';
    const least = collect ? start - parsed.rake : start;
    const most = collect ? least + cashedOut : start;
    if (total < least || total > most) faults.push(`step ${i} (${steps[i].event.kind}) holds ${total}, not ${least}`);
  });
  if (parsed.collected.length && totals[totals.length - 1] !== start - parsed.rake + cashedOut)
    faults.push('the collections do not end at the pot and the cash-outs');
  const last = steps[steps.length - 1];
  if (parsed.collected.length && last.pot !== 0) faults.push(`the pot ends at ${last.pot}`);
  for (const seat of last.seats) {
    const start = parsed.seats.find((s) => s.player === seat.player)!.stack;
    const collected = parsed.collected.filter((c) => c.player === seat.player).reduce((sum, c) => sum + c.amount, 0);
    if (seat.stack !== start - seat.putIn + collected) faults.push(`${seat.seat} ends at ${seat.stack}`);
    if (seat.bet !== 0) faults.push(`${seat.seat} ends with a bet of ${seat.bet}`);
  }
  const putIn = last.seats.reduce((sum, s) => sum + s.putIn, 0) + (parsed.cashDrop ?? 0);
  if (putIn !== parsed.totalPot) faults.push(`${putIn} put in, the pot was ${parsed.totalPot}`);
  steps.forEach((step, i) => {
    if (step.seats.some((s) => s.stack < 0)) faults.push(`step ${i} has a stack below zero`);
    if (!CAPTION_SENTENCES.includes(step.caption.key)) faults.push(`step ${i}: "${step.caption.key}"`);
    else if (
      placeholders(step.caption.key).join() !==
      Object.keys(step.caption.values ?? {})
        .sort()
        .join()
    )
      faults.push(`step ${i}: the values of "${step.caption.key}"`);
  });
  return faults;
}

describe('the replay steps of a hand', () => {
  it('shows both hands of a preflop all-in before the flop is dealt', () => {
    const parsed = preflopAllIn();
    const steps = replaySteps(parsed);
    expect(kinds(steps)).toEqual([
      'deal',
      'post',
      'post',
      'raise',
      'fold',
      'call',
      'show',
      'show',
      'street:flop',
      'street:turn',
      'street:river',
      'collect',
    ]);
    expect(steps.map((s) => s.caption)).toEqual([
      { key: '{{actor}} is dealt {{cards}}', values: { actor: 'Hero', cards: 'A♠ A♦' } },
      { key: '{{actor}} posts small blind {{amount}}', values: { actor: 'Extra', amount: '€0.05' } },
      { key: '{{actor}} posts big blind {{amount}}', values: { actor: 'Villain', amount: '€0.10' } },
      { key: '{{actor}} raises {{by}} to {{to}} and is all-in', values: { actor: 'Hero', by: '€9.90', to: '€10' } },
      { key: '{{actor}} folds', values: { actor: 'Extra' } },
      { key: '{{actor}} calls {{amount}} and is all-in', values: { actor: 'Villain', amount: '€9.90' } },
      { key: '{{actor}} shows {{cards}}', values: { actor: 'Hero', cards: 'A♠ A♦' } },
      { key: '{{actor}} shows {{cards}}', values: { actor: 'Villain', cards: 'K♣ K♦' } },
      { key: 'Flop', cards: '2♣ 7♥ 9♠' },
      { key: 'Turn', cards: 'J♦' },
      { key: 'River', cards: '3♥' },
      { key: '{{actor}} collected {{amount}}', values: { actor: 'Hero', amount: '€19.55' } },
    ]);
    const flop = steps[8];
    expect(flop).toMatchObject({ street: 'flop', board: split('2c 7h 9s'), pot: 2005 });
    expect(flop.seats.map((s) => [s.player, s.stack, s.bet, s.putIn, s.cards, s.allIn, s.folded])).toEqual([
      ['Hero', 0, 0, 1000, split('As Ad'), true, false],
      ['Villain', 0, 0, 1000, split('Kc Kd'), true, false],
      ['Extra', 795, 0, 5, null, false, true],
    ]);
    expect(steps[11].seats.map((s) => s.collected)).toEqual([1955, 0, 0]);
    expect(steps[10].seats.map((s) => s.collected)).toEqual([0, 0, 0]);
    expect(checkSteps(parsed, steps)).toEqual([]);
    expect(heroResult(parsed, steps)).toBe(955);
  });

  it('takes antes and a cash drop without steps, and returns the uncalled bet', () => {
    const parsed = hand({
      stacks: { Ann: 1500, Bob: 500 },
      currency: null,
      hero: { player: 'Bob', cards: split('2c Ah') },
      moves: [
        ['Ann', 'preflop', { kind: 'postAnte', amount: 10 }],
        ['Bob', 'preflop', { kind: 'postAnte', amount: 10 }],
        ['Ann', 'preflop', { kind: 'postSmallBlind', amount: 50 }],
        ['Bob', 'preflop', { kind: 'postBigBlind', amount: 100 }],
        ['Ann', 'preflop', { kind: 'raise', by: 1200, to: 1300 }],
        ['Bob', 'preflop', { kind: 'fold' }],
      ],
      cashDrop: 40,
      uncalled: [{ player: 'Ann', amount: 1200 }],
      collected: [{ player: 'Ann', amount: 260 }],
      totalPot: 260,
    });
    const steps = replaySteps(parsed);
    expect(kinds(steps)).toEqual(['deal', 'post', 'post', 'raise', 'fold', 'uncalled', 'collect']);
    expect(steps[0]).toMatchObject({ event: { kind: 'deal', cards: split('Ah 2c'), antes: 20 }, pot: 60, actor: 'Bob' });
    expect(steps[3].caption).toEqual({ key: '{{actor}} raises {{by}} to {{to}}', values: { actor: 'Ann', by: '1,200', to: '1,300' } });
    expect(steps[5].caption).toEqual({ key: 'Uncalled bet {{amount}} returned to {{actor}}', values: { amount: '1,200', actor: 'Ann' } });
    expect(betDestination(steps, 3)).toBe('stack');
    expect(betDestination(steps, 2)).toBe('pot');
    expect(checkSteps(parsed, steps)).toEqual([]);
    expect(heroResult(parsed, steps)).toBe(-110);
  });

  it('shows a converted raise whose "by" adds up with the previous bet to the "to"', () => {
    const parsed = twoRaises();
    const steps = replaySteps(parsed, { conversion: { currency: 'usd', rate: 1.17 } });
    // 35 × 1.17 = 40.95 → 41; 105 × 1.17 = 122.85 → 123; the shown "by" is 123 − 41 = 82
    // (70 × 1.17 alone would be 81.9 → 82 too; 10 × 1.17 → 12, 41 − 12 = 29 where 25 × 1.17 → 29).
    expect(steps[3].caption.values).toEqual({ actor: 'Ann', by: '$0.29', to: '$0.41' });
    expect(steps[4].caption.values).toEqual({ actor: 'Bob', by: '$0.82', to: '$1.23' });
    const odd = replaySteps(parsed, { conversion: { currency: 'gbp', rate: 0.85 } });
    // 35 × 0.85 = 29.75 → 30, 10 × 0.85 = 8.5 → 9: "by" 21 where 25 × 0.85 alone gives 21.25 → 21;
    // 105 × 0.85 = 89.25 → 89, 35 × 0.85 → 30: "by" 59 where 70 × 0.85 alone gives 59.5 → 60.
    expect(odd[4].caption.values).toEqual({ actor: 'Bob', by: '£0.59', to: '£0.89' });
  });

  it('gives a mucked show step to the players known to have mucked', () => {
    const parsed = preflopAllIn();
    const steps = replaySteps({ ...parsed, shown: [parsed.shown[0]] }, { mucked: new Set(['Villain']) });
    const muck = steps.find((s) => s.event.kind === 'show' && s.event.mucked)!;
    expect(muck).toMatchObject({
      actor: 'Villain',
      event: { cards: null },
      caption: { key: '{{actor}} mucks', values: { actor: 'Villain' } },
    });
  });

  it('pays a cash-out beside the pot', () => {
    const parsed = {
      ...preflopAllIn(),
      collected: [
        { player: 'Hero', amount: 1955 },
        { player: 'Villain', amount: 1200 },
      ],
    };
    const steps = replaySteps(parsed);
    expect(checkSteps(parsed, steps)).toEqual([]);
    const last = steps[steps.length - 1];
    expect(last.pot).toBe(0);
    expect(last.seats.find((s) => s.player === 'Villain')!.stack).toBe(1200);
  });

  it('finds the first step of every street and the last bets of the street', () => {
    const steps = replaySteps(preflopAllIn());
    expect(streetStarts(steps)).toEqual({ preflop: 0, showdown: 6, flop: 8, turn: 9, river: 10 });
    expect([...lastBettingSteps(steps, 5)]).toEqual([
      ['Extra', 4],
      ['Villain', 5],
      ['Hero', 3],
    ]);
    expect([...lastBettingSteps(steps, 9)]).toEqual([]);
  });
});

describe('the card settings of the replayer', () => {
  const parsed = preflopAllIn();
  const steps = replaySteps(parsed);
  const cardsOf = (view: readonly ReplayStep[], player: string) => view.map((s) => s.seats.find((seat) => seat.player === player)!.cards);

  it('"all" shows every shown hand from the first step', () => {
    const view = stepsForCards(steps, 'all', 'Hero');
    expect(cardsOf(view, 'Villain').every((c) => c?.join() === 'Kc,Kd')).toBe(true);
    expect(cardsOf(view, 'Extra').every((c) => c === null)).toBe(true);
  });

  it('"hideMine" hides the hero until the hero shows', () => {
    const view = stepsForCards(steps, 'hideMine', 'Hero');
    expect(view[0].caption).toEqual({ key: 'Cards dealt' });
    expect(cardsOf(view, 'Hero').map((c) => c?.join() ?? null)).toEqual([...new Array(6).fill(null), ...new Array(6).fill('As,Ad')]);
  });

  it('"hideTheirs" hides the others on every step', () => {
    const view = stepsForCards(steps, 'hideTheirs', 'Hero');
    expect(cardsOf(view, 'Villain').every((c) => c === null)).toBe(true);
    expect(view[7].caption).toEqual({ key: '{{actor}} shows their cards', values: { actor: 'Villain' } });
    expect(view[6].caption.key).toBe('{{actor}} shows {{cards}}');
  });
});

describe('the replay steps of the corpus hands', () => {
  // Read (and written by parse_hands) once, as the file is collected.
  const hands = corpusHands();
  it.skipIf(!hands)(
    "conserve the chips, end at the hands' results and caption every step with a known sentence",
    () => {
      const faults: string[] = [];
      for (const parsed of hands!) {
        const found = checkSteps(parsed, replaySteps(parsed));
        if (found.length) faults.push(`${parsed.site} ${parsed.id}: ${found.slice(0, 3).join('; ')}`);
      }
      expect(hands!.length).toBeGreaterThan(0);
      expect(faults.slice(0, 20), `${faults.length} of ${hands!.length} hands`).toEqual([]);
    },
    120_000,
  );
});
