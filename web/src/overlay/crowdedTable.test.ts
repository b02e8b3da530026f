import { describe, expect, it } from 'vitest';
import { CrowdedInput, nextCrowded, NOT_CROWDED, revertCrowded } from './crowdedTable';

const winamax9: CrowdedInput = {
  compactWhenCrowded: true,
  format: 'extended',
  look: 'winamax',
  tableSize: 9,
  panels: 6,
  pictureWidth: 1100,
};

function walk(widths: number[], input: Partial<CrowdedInput> = {}, revertAt = -1) {
  let state = NOT_CROWDED;
  return widths.map((pictureWidth, i) => {
    if (i === revertAt) state = revertCrowded(state);
    const next = nextCrowded(state, { ...winamax9, ...input, pictureWidth });
    state = next.state;
    return [state.switched, next.notice];
  });
}

describe('a crowded table', () => {
  it.each([
    {
      name: 'narrow, wide, narrow again: one notice',
      widths: [1100, 1171, 1100],
      wanted: [
        [true, true],
        [false, false],
        [true, false],
      ],
    },
    {
      name: 'exactly 1,170 px stays compact',
      widths: [1100, 1170],
      wanted: [
        [true, true],
        [true, false],
      ],
    },
    {
      name: 'wide from the start',
      widths: [1200, 1100],
      wanted: [
        [false, false],
        [true, true],
      ],
    },
  ])('$name', ({ widths, wanted }) => {
    expect(walk(widths)).toEqual(wanted);
  });

  it.each([
    { name: 'a PokerStars look', input: { look: 'pokerstars' as const } },
    { name: 'a 6-seat table', input: { tableSize: 6 } },
    { name: 'four panels', input: { panels: 4 } },
    { name: 'the switch off', input: { compactWhenCrowded: false } },
    { name: 'the compact format already', input: { format: 'compact' } },
  ])('is not switched with $name', ({ input }) => {
    expect(walk([1100], input)).toEqual([[false, false]]);
  });

  it('stays switched while fewer panels sit, until the picture grows', () => {
    let state = nextCrowded(NOT_CROWDED, winamax9).state;
    state = nextCrowded(state, { ...winamax9, panels: 2 }).state;
    expect(state.switched).toBe(true);
  });

  it('keeps the chosen format after "Revert", even when crowded', () => {
    expect(walk([1100, 1100, 1200, 1100], {}, 1)).toEqual([
      [true, true],
      [false, false],
      [false, false],
      [false, false],
    ]);
  });
});
