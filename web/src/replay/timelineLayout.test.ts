import { describe, expect, it } from 'vitest';
import { hand, preflopAllIn } from '../equity/fixtures';
import { replaySteps } from '../format/replaySteps';
import { columnLooks, keepInView, ownWidth, spreadWidths, stageAt, stageSpans } from './timelineLayout';

describe('column widths', () => {
  it.each([
    ['equal columns share the width, odd pixels to the first', [44, 44, 44], 200, [67, 67, 66]],
    ['wider columns keep their width, the narrow ones share the rest', [44, 120, 44], 300, [90, 120, 90]],
    ['a column wider than the share keeps it once the others grow', [44, 90, 44, 44], 300, [70, 90, 70, 70]],
    ['no room over: the widths stand', [44, 60, 44], 120, [44, 60, 44]],
    ['exactly full: the widths stand', [44, 56], 100, [44, 56]],
  ])('%s', (_, widths, available, spread) => {
    expect(spreadWidths(widths, available)).toEqual(spread);
    if (available > widths.reduce((a, b) => a + b)) expect(spread.reduce((a, b) => a + b)).toBe(available);
  });

  it.each([
    ['a letter', { kind: 'letter', letter: 'F' } as const, 44],
    ['one card', { kind: 'cards', cards: ['Ah'] } as const, 44],
    ['two cards', { kind: 'cards', cards: ['Ah', 'Kd'] } as const, 60],
    ['three cards', { kind: 'cards', cards: ['Ah', 'Kd', '2c'] } as const, 90],
  ])('%s is %i pixels', (_, look, width) => {
    expect(ownWidth(look)).toBe(width);
  });
});

describe('columns of a hand', () => {
  // Blinds 5/10; Hero raises to 40, Villain calls; flop bet 60 and a fold; 60 returned, 85 won.
  const played = hand({
    stacks: { Hero: 1000, Villain: 1000 },
    hero: { player: 'Hero', cards: ['Ah', 'Kd'] },
    moves: [
      ['Hero', 'preflop', { kind: 'postSmallBlind', amount: 5 }],
      ['Villain', 'preflop', { kind: 'postBigBlind', amount: 10 }],
      ['Hero', 'preflop', { kind: 'raise', by: 30, to: 40 }],
      ['Villain', 'preflop', { kind: 'call', amount: 30 }],
      ['Villain', 'flop', { kind: 'check' }],
      ['Hero', 'flop', { kind: 'bet', amount: 60 }],
      ['Villain', 'flop', { kind: 'fold' }],
    ],
    board: ['2c', '7h', '9s'],
    uncalled: [{ player: 'Hero', amount: 60 }],
    collected: [{ player: 'Hero', amount: 80 }],
    totalPot: 80,
  });

  it('bars by the square root of their money, held between 8 % and 78 %, letters and cards', () => {
    const looks = columnLooks(replaySteps(played));
    const bar = (money: number, tone: string, mark: string | null = null) => ({
      kind: 'bar',
      height: Math.min(0.78, Math.max(0.08, Math.sqrt(money) / Math.sqrt(60))),
      tone,
      mark,
      money,
    });
    expect(looks).toEqual([
      { kind: 'cards', cards: ['Ah', 'Kd'] },
      bar(5, 'call'),
      bar(10, 'call'),
      // The raise put in 35 more; the largest money of the hand is the bet of 60.
      bar(35, 'raise'),
      bar(30, 'call'),
      { kind: 'cards', cards: ['2c', '7h', '9s'] },
      { kind: 'letter', letter: 'X' },
      { ...bar(60, 'bet'), height: 0.78 },
      { kind: 'letter', letter: 'F' },
      // Returned bets and collections count nothing toward the largest.
      { ...bar(60, 'returned'), height: 0.78 },
      bar(80, 'win', 'W'),
    ]);
  });

  it('an all-in is marked, and a deal without the hero shows two backs', () => {
    const parsed = preflopAllIn();
    const looks = columnLooks(replaySteps({ ...parsed, hero: null }));
    expect(looks[0]).toEqual({ kind: 'cards', cards: [null, null] });
    expect(looks.filter((l) => l.kind === 'bar' && l.mark === 'AI')).toHaveLength(2);
  });

  it('stages span their steps; shows made before the rest of the board belong to preflop', () => {
    const steps = replaySteps(preflopAllIn());
    const spans = stageSpans(steps);
    expect(spans.map((s) => [s.stage, s.from, s.to])).toEqual([
      ['preflop', 0, 7],
      ['flop', 8, 8],
      ['turn', 9, 9],
      ['river', 10, 10],
      ['showdown', 11, 11],
    ]);
    expect(steps[6].event.kind).toBe('show');
    expect(stageAt(spans, 7)).toBe('preflop');
    expect(stageAt(spans, 9)).toBe('turn');
  });
});

describe('keeping the current column in view', () => {
  it.each([
    ['in view: no scroll', 0, 800, 300, 44, 0],
    ['near the right edge: scrolled so 160 pixels follow it', 0, 800, 700, 44, 104],
    ['left of the view: scrolled so 160 pixels precede it', 500, 800, 520, 44, 360],
    ['at the start: never before 0', 100, 800, 40, 44, 0],
  ])('%s', (_, scroll, view, left, width, expected) => {
    expect(keepInView(scroll, view, left, width)).toBe(expected);
  });
});
