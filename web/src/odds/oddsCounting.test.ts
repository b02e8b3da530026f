import { describe, expect, it } from 'vitest';
import type { Outs } from '../equity/odds';
import { copyWidth, movedFarEnough } from './cardDrag';
import { expandedFit, layoutWidth, NARROW_WIDTH, NATURAL_WIDTH } from './expandedFit';
import { countable, countOdds, snapshotOf } from './oddsCount';
import { ODDS_DESIGNS, oddsDesign, oddsSection, readOddsSettings } from './oddsSettings';
import { boardCaption, classicStatus, tableStatus } from './oddsStatus';
import { emptyTable, pickCard, type OddsTable } from './oddsTable';
import { outsTexts, type LayoutFamily } from './outsTexts';
import { countedState } from './useCountedOdds';

// Sentences as written, their values put in.
const t = (key: string, values?: Record<string, unknown>) => key.replace(/{{(\w+)}}/g, (_, name) => String(values?.[name]));
const tableOf = (...cards: string[]): OddsTable => cards.reduce(pickCard, emptyTable());

describe('a snapshot of the table', () => {
  it.each([
    [['As', 'Kd'], false],
    [['As', 'Kd', '7h'], false],
    [['As', 'Kd', '7h', '7c'], true],
    [['As', 'Kd', '7h', '7c', '2c'], false],
    [['As', 'Kd', '7h', '7c', '2c', 'Td'], false],
    [['As', 'Kd', '7h', '7c', '2c', 'Td', 'Jh'], true],
  ])('of %j is counted: %s', (cards, expected) => {
    expect(countable(snapshotOf(tableOf(...cards)))).toBe(expected);
  });

  it('is named by its cards only', () => {
    const a = snapshotOf(tableOf('As', 'Kd', '7h', '7c'));
    const b = snapshotOf({ ...tableOf('As', 'Kd', '7h', '7c'), selected: null });
    expect(a.key).toBe(b.key);
    expect(snapshotOf(tableOf('As', 'Kd', '7h', '6c')).key).not.toBe(a.key);
  });

  it('counts the flop, the seat that leads, the hand each makes, its outs and the spot to keep', () => {
    const counted = countOdds(snapshotOf(tableOf('Kc', 'Qc', '9s', '9d', 'Jc', '9c', '2h')))!;
    expect(counted.exact).toBe(true);
    expect(counted.deals).toBe(990);
    expect(counted.cardsToCome).toBe(2);
    expect(counted.seats.map((s) => [s.seat, s.leading, s.made])).toEqual([
      [0, false, 0],
      [1, true, 3],
    ]);
    expect(counted.seats[0].outs?.ahead).toBe(false);
    expect(counted.seats[1].outs?.ahead).toBe(true);
    expect(counted.spot.board).toEqual(['Jc', '9c', '2h']);
    expect(counted.spot.seats.map((s) => s.cards)).toEqual([
      ['Kc', 'Qc'],
      ['9s', '9d'],
    ]);
    expect(countOdds(snapshotOf(tableOf('As', 'Kd')))).toBeNull();
  });

  it('before the flop makes no hand and counts no outs', () => {
    const counted = countOdds(snapshotOf(tableOf('As', 'Ad', 'Ks', 'Kd')))!;
    expect(counted.seats.map((s) => [s.made, s.outs])).toEqual([
      [null, null],
      [null, null],
    ]);
  });
});

describe('the counting lag', () => {
  const first = snapshotOf(tableOf('As', 'Kd', '7h', '7c'));
  const second = snapshotOf(tableOf('As', 'Kd', '7h', '7c', 'Qs', '8s', '2d'));
  const counted = countOdds(first)!;

  it('shows the last result while the new cards are counted, fresh only for their own', () => {
    expect(countedState(first, null)).toEqual({ shown: null, fresh: null });
    expect(countedState(first, counted)).toEqual({ shown: counted, fresh: counted });
    expect(countedState(second, counted)).toEqual({ shown: counted, fresh: null });
  });

  it('shows nothing once the table cannot be counted', () => {
    expect(countedState(snapshotOf(tableOf('As', 'Kd', '7h', '7c', 'Qs')), counted)).toEqual({ shown: null, fresh: null });
  });
});

describe('the status lines', () => {
  const fresh = countOdds(snapshotOf(tableOf('As', 'Kd', '7h', '7c', 'Qs', '8s', '2d')))!;
  it.each([
    [
      { playing: 1, boardCount: 0, fresh: null },
      'Give two players or more both their cards to see the odds.',
      'Give two players or more both their cards.',
    ],
    [
      { playing: 2, boardCount: 2, fresh: null },
      'The flop is three cards: add the rest of it.',
      'The flop is three cards: add the rest of it.',
    ],
    [
      { playing: 1, boardCount: 1, fresh: null },
      'Give two players or more both their cards to see the odds.',
      'The flop is three cards: add the rest of it.',
    ],
    [{ playing: 2, boardCount: 3, fresh: null }, 'Counting…', 'Counting…'],
    [{ playing: 2, boardCount: 3, fresh }, '2 players. Every one of 990 deals counted.', 'Every one of 990 deals counted.'],
    [
      { playing: 2, boardCount: 0, fresh: { ...fresh, exact: false, deals: 40000 } },
      '2 players. 40,000 deals sampled: within about half a percent.',
      '40,000 deals sampled.',
    ],
  ])('for %j read "%s" and "%s"', (input, classic, table) => {
    expect(classicStatus(input, 'en-US', t)).toBe(classic);
    expect(tableStatus(input, 'en-US', t)).toBe(table);
  });

  it.each([
    ['Preflop', null, 'Before the flop'],
    ['Finish the flop', null, 'The flop is three cards: add the rest of it.'],
    ['Turn', { exact: true }, 'Turn, every card to come counted'],
    ['Turn', null, 'Turn'],
    ['River', { exact: false }, 'River'],
  ] as const)('the caption of %s with %j is "%s"', (street, shown, caption) => {
    expect(boardCaption(street, shown && { ...fresh, ...shown }, t)).toBe(caption);
  });
});

describe('the outs texts', () => {
  const outs = (wins: string[], ties: string[] = [], ahead = false): Outs => ({ wins, ties, unseen: 45, ahead });
  const behind = { win: 0.2, tie: 0 };
  const dead = { win: 0, tie: 0 };
  it.each<[LayoutFamily, Outs, { win: number; tie: number }, 1 | 2, string, string | null, string | null]>([
    ['classic', outs(['Qs', 'Qh']), behind, 2, '2 outs', '4.4% next card · 8.8% by the river', 'Outs: Q♠ Q♥'],
    ['classic', outs(['Qs'], ['Ks']), behind, 1, '1 outs + 1 to split', '2.2% next card', 'Outs: Q♠ K♠ (split)'],
    ['classic', outs([], ['Ks']), behind, 1, '0 outs + 1 to split', null, 'Outs: K♠ (split)'],
    ['classic', outs([]), dead, 1, '0 outs', null, 'No card puts this hand ahead on the next street'],
    ['casino', outs(['Qs', 'Qh']), behind, 2, '2 outs · 4.4% next card · 8.8% by the river', null, 'Outs: Q♠ Q♥'],
    ['casino', outs(['Qs', 'Qh']), behind, 1, '2 outs · 4.4% next card', null, 'Outs: Q♠ Q♥'],
    ['casino', outs([], ['Ks']), behind, 1, '1 to split', null, 'Outs: K♠ (split)'],
    ['casino', outs([]), dead, 1, 'Drawing dead', null, null],
    ['casino', outs([]), behind, 2, 'No outs on the next card', null, null],
    ['themed', outs(['Qs', 'Qh']), behind, 2, '2 outs · 4.4% next · 8.8% river', null, 'Outs: Q♠ Q♥'],
    ['themed', outs(['Qs', 'Qh']), behind, 1, '2 outs · 4.4% next', null, 'Outs: Q♠ Q♥'],
    ['themed', outs([]), dead, 1, 'drawing dead', null, null],
    ['themed', outs([]), { win: 0, tie: 0.1 }, 1, 'no outs on the next card', null, null],
  ])('%s: %j', (family, o, share, toCome, line, chances, title) => {
    expect(outsTexts(family, o, share, toCome, 'en-US', t)).toEqual({ line, chances, title });
  });

  it('are none for a seat ahead or off the flop and turn', () => {
    expect(outsTexts('classic', outs(['Qs'], [], true), behind, 1, 'en-US', t)).toBeNull();
    expect(outsTexts('casino', null, behind, 1, 'en-US', t)).toBeNull();
  });
});

describe('the settings section', () => {
  it.each([
    [undefined, { look: 'arctic', deck: 'standard' }],
    [null, { look: 'arctic', deck: 'standard' }],
    [[], { look: 'arctic', deck: 'standard' }],
    [{}, { look: 'arctic', deck: null }],
    [
      { look: 'casino', deck: 'balatro' },
      { look: 'casino', deck: 'balatro' },
    ],
    [
      { look: 'neon', deck: 'nope' },
      { look: 'arctic', deck: null },
    ],
    [
      { look: 'default', deck: null },
      { look: 'default', deck: null },
    ],
  ])('%j reads as %j', (section, settings) => {
    expect(readOddsSettings(section)).toEqual(settings);
  });

  it('is saved with both keys, and reads back the same', () => {
    expect(oddsSection({ look: 'violet', deck: null })).toEqual({ look: 'violet', deck: null });
    for (const design of ODDS_DESIGNS) expect(readOddsSettings(oddsSection({ look: design.id, deck: null })).look).toBe(design.id);
  });

  it('offers the eight designs, Light first, each family as it draws', () => {
    expect(ODDS_DESIGNS.map((d) => [d.id, d.family, d.result])).toEqual([
      ['arctic', 'themed', 'badge'],
      ['default', 'classic', null],
      ['casino', 'casino', null],
      ['goldNoir', 'themed', 'badge'],
      ['emerald', 'themed', 'bar'],
      ['violet', 'themed', 'big'],
      ['carbon', 'themed', 'bar'],
      ['roseGold', 'themed', 'big'],
    ]);
    expect(oddsDesign('nope' as never).id).toBe('arctic');
  });
});

describe('the expanded calculator', () => {
  it.each([
    [{ width: 1920, height: 1080 }, NATURAL_WIDTH],
    [{ width: 1400, height: 1000 }, NATURAL_WIDTH],
    [{ width: 1399, height: 1000 }, NARROW_WIDTH],
    [{ width: 1000, height: 1200 }, NARROW_WIDTH],
  ])('in %j is laid out %d wide', (space, width) => {
    expect(layoutWidth(space)).toBe(width);
  });

  it.each([
    [{ width: 1480, height: 900 }, { width: 1480, height: 900 }, 1, 0],
    [{ width: 2960, height: 2000 }, { width: 1480, height: 900 }, 2, 100],
    [{ width: 7000, height: 7000 }, { width: 1480, height: 900 }, 2.5, 2375],
    [{ width: 400, height: 300 }, { width: 1480, height: 900 }, 0.5, 0],
    // A layout not measured yet stands unscaled.
    [{ width: 1480, height: 900 }, { width: 0, height: 0 }, 1, 450],
  ])('in %j a layout of %j is scaled %d and moved down %d', (space, layout, scale, top) => {
    expect(expandedFit(space, layout)).toEqual({ scale, top });
  });
});

describe('a card drag', () => {
  it.each([
    [4, 0, false],
    [3, 3.9, false],
    [3, 4, true],
    [0, -5, true],
  ])('moved %d, %d is a drag: %s', (dx, dy, drag) => {
    expect(movedFarEnough(dx, dy)).toBe(drag);
  });

  it('sizes its copy by the place under it, else the place it came from', () => {
    expect(copyWidth(40, 28)).toBeCloseTo(52);
    expect(copyWidth(null, 28)).toBeCloseTo(36.4);
  });
});
