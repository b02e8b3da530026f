import { describe, expect, it } from 'vitest';
import { WIDGET_IDS } from '../catalogue';
import { cardSize, dialogColumns, dialogGrid, previewWidthRem } from './addDialogCards';

describe('the cards of the "Add widgets" dialog', () => {
  it.each([
    ['keyNumbers', [2, 1], 64],
    ['calendar', [2, 1], 44],
    ['recentHands', [2, 2], 44],
    ['handMatrix', [1, 2], 22],
    ['leaks', [1, 1], 22],
    ['betaFeedback', [1, 1], 24],
  ] as const)('%s: card %o, preview %i rem wide', (widget, size, rem) => {
    expect([cardSize(widget), previewWidthRem(widget)]).toEqual([size, rem]);
  });

  it('gives every widget of the catalogue a card', () => {
    for (const widget of WIDGET_IDS) expect(cardSize(widget)).toHaveLength(2);
  });

  it.each([
    [60, { rowRem: 9, columnRem: 15 }, 3],
    [99.9, { rowRem: 9, columnRem: 15 }, 6],
    [100, { rowRem: 11.4, columnRem: 19 }, 5],
    [130, { rowRem: 13.8, columnRem: 23 }, 5],
    [10, { rowRem: 9, columnRem: 15 }, 1],
  ])('a grid %f rem wide: %o, %i columns', (width, grid, columns) => {
    expect(dialogGrid(width)).toEqual(grid);
    expect(dialogColumns(width, grid.columnRem, 1)).toBe(columns);
  });
});
