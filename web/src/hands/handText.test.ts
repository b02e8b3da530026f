import { describe, expect, it } from 'vitest';
import { corpusHands } from '../format/corpusHands.mjs';
import type { ParsedHand } from '../format/parsedHand';
import { siteName } from '../hud/sites';
import { EXAMPLE_HAND } from '../replay/exampleHand';
import { HAND_SEPARATOR, handsText, handText } from './handText';

const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? `{{${name}}}`));

describe('the text form of a hand', () => {
  it('gives the header, table, seats, streets with their pots, gathered betting and the rake', () => {
    expect(handText(EXAMPLE_HAND, t).split('\n')).toEqual([
      "PokerStars hand #1, No Limit Hold'em €0.50/€1 6-max, 2026-10-16 21:14:05 ET",
      "Table 'Example'",
      '',
      'Seat 1: NorthWind €98.40',
      'Seat 2: pip_the_fish €100',
      'Seat 3: Oskarsson €73.15',
      'Seat 4: Hero €125 (button)',
      'Seat 5: lucky_lena €46.20 (small blind)',
      'Seat 6: TheGrinder €152.10 (big blind)',
      '',
      'Preflop: Hero is dealt A♥ K♥',
      'lucky_lena posts small blind €0.50, TheGrinder posts big blind €1, NorthWind folds, pip_the_fish raises €2 to €3, Oskarsson folds, Hero raises €6 to €9, lucky_lena folds, TheGrinder folds, pip_the_fish calls €6',
      '',
      'Flop: K♦ 8♥ 4♥ (pot €19.50)',
      'pip_the_fish checks, Hero bets €11, pip_the_fish raises €80 to €91 and is all-in, Hero calls €80',
      'pip_the_fish shows 8♠ 8♣',
      'Hero shows A♥ K♥',
      '',
      'Turn: 2♣ (pot €201.50)',
      '',
      'River: J♥ (pot €201.50)',
      'Hero collected €200.50',
      'Rake €1',
    ]);
  });

  it('names a tournament with its buy-in, antes, heads-up tables and players sitting out', () => {
    const hand: ParsedHand = {
      ...EXAMPLE_HAND,
      currency: null,
      maxSeats: 2,
      buttonSeat: 1,
      rake: 0,
      tournament: { id: 3210, level: 4, buyIn: '$5+$0.50', buyInCents: 550, currency: 'usd' },
      seats: [
        { number: 1, player: 'A', stack: 1500, sittingOut: false },
        { number: 2, player: 'B', stack: 1500, sittingOut: true },
      ],
      hero: { player: 'A', cards: ['As', 'Ad'] },
      actions: [
        { street: 'preflop', player: 'A', kind: { kind: 'postAnte', amount: 10 }, allIn: false },
        { street: 'preflop', player: 'B', kind: { kind: 'postAnte', amount: 10 }, allIn: false },
        { street: 'preflop', player: 'A', kind: { kind: 'postSmallBlind', amount: 50 }, allIn: false },
        { street: 'preflop', player: 'B', kind: { kind: 'postBigBlind', amount: 100 }, allIn: false },
        { street: 'preflop', player: 'A', kind: { kind: 'raise', by: 100, to: 200 }, allIn: false },
        { street: 'preflop', player: 'B', kind: { kind: 'fold' }, allIn: false },
      ],
      board: [],
      uncalled: [{ player: 'A', amount: 100 }],
      collected: [{ player: 'A', amount: 220 }],
      shown: [],
    };
    const lines = handText(hand, t).split('\n');
    expect(lines[0]).toBe("PokerStars hand #1, Tournament #3210 ($5+$0.50), No Limit Hold'em 50/100 Heads-up, 2026-10-16 21:14:05 ET");
    expect(lines.slice(3, 5)).toEqual(['Seat 1: A 1,500 (button, small blind)', 'Seat 2: B 1,500 (big blind, sitting out)']);
    expect(lines.slice(5)).toEqual([
      '',
      'Preflop: A is dealt A♠ A♦',
      'Antes 20 in the pot',
      'A posts small blind 50, B posts big blind 100, A raises 100 to 200, B folds',
      'Uncalled bet 100 returned to A',
      'A collected 220',
    ]);
  });

  it('joins an export’s hands by a line of 40 dashes between empty lines, ending with a line feed', () => {
    const text = handsText([EXAMPLE_HAND, { ...EXAMPLE_HAND, id: 2 }], t);
    expect(text.split(HAND_SEPARATOR)).toHaveLength(2);
    expect(HAND_SEPARATOR).toBe('\n\n----------------------------------------\n\n');
    expect(text.endsWith('Rake €1\n')).toBe(true);
    expect(handsText([], t)).toBe('\n');
  });

  const hands = corpusHands();
  it.skipIf(!hands)(
    'writes every corpus hand: its header, a line per seat, a street line per street dealt, each collection',
    () => {
      const faults: string[] = [];
      for (const hand of hands! as ParsedHand[]) {
        const text = handText(hand, t);
        const lines = text.split('\n');
        const found: string[] = [];
        if (!lines[0].startsWith(`${siteName(hand.site)} hand #`) || !lines[0].endsWith(` ${hand.playedAt.zone}`)) found.push('header');
        if (lines.filter((line) => /^Seat \d+: /.test(line)).length !== hand.seats.length) found.push('seats');
        const streets = lines.filter((line) => /^(Flop|Turn|River): .* \(pot .+\)$/.test(line)).length;
        const dealt = hand.board.length >= 5 ? 3 : hand.board.length === 4 ? 2 : hand.board.length >= 3 ? 1 : 0;
        if (streets !== dealt) found.push(`${streets} streets for a board of ${hand.board.length}`);
        if (lines.filter((line) => line.includes(' collected ')).length !== hand.collected.length) found.push('collections');
        if (lines.some((line) => line.startsWith('Rake ')) !== hand.rake > 0) found.push('rake');
        if (/undefined|NaN|\{\{/.test(text)) found.push('a hole in the text');
        if (found.length) faults.push(`${hand.site} ${hand.id}: ${found.join(', ')}`);
      }
      expect(hands!.length).toBeGreaterThan(0);
      expect(faults.slice(0, 20), `${faults.length} of ${hands!.length} hands`).toEqual([]);
    },
    120_000,
  );
});
