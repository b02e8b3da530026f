import { describe, expect, it } from 'vitest';
import { compactStops, defaultStop, greedyLines, gridOf, gridStops, rowFormatColumns, rowFormatStops, stopForWidth } from './widthStops';

describe('row formats', () => {
  it.each([
    [0, [1]],
    [1, [1]],
    [2, [2]],
    [6, [2, 3, 6]],
    [7, [2, 3, 4, 7]],
    [17, [2, 3, 4, 5, 6, 9]],
  ])('%i statistics measure at %o columns', (n, columns) => {
    expect(rowFormatColumns(n)).toEqual(columns);
  });

  it('drops a stop the next one is not more than half a pixel wider than', () => {
    const widths = new Map([
      [2, 100],
      [3, 140],
      [6, 140.4],
    ]);
    expect(rowFormatStops(6, widths).map((s) => [s.columns, s.rows])).toEqual([
      [2, 3],
      [6, 1],
    ]);
    widths.set(6, 141);
    expect(rowFormatStops(6, widths)).toHaveLength(3);
  });
});

describe('compact', () => {
  const six = { items: [20, 20, 20, 20, 20, 50], gap: 5, rest: 10 };

  it('fills lines greedily within half a pixel', () => {
    expect(greedyLines(six, 79.5)).toEqual([[0, 1, 2], [3, 4], [5]]);
    expect(greedyLines(six, 79.4)).toEqual([[0, 1], [2, 3], [4], [5]]);
  });

  it('keeps the narrowest width per row count, up to half the items', () => {
    const stops = compactStops(six);
    expect(stops.map((s) => [s.width, s.rows])).toEqual([
      [80, 3],
      [105, 2],
      [185, 1],
    ]);
  });

  it('without a stored width uses the narrowest stop with at most 2 rows', () => {
    expect(defaultStop('compact', compactStops(six))).toMatchObject({ width: 105, rows: 2 });
  });
});

describe('grid formats', () => {
  const line = { items: [80, 20, 30, 20, 30], gap: 4, rest: 8 };

  it('shares a wide name cell across the columns it spans', () => {
    const { width, rows, grid } = gridOf(line, 2, 2);
    expect(rows).toBe(3);
    expect(grid.columnWidths).toEqual([33.5, 43.5]);
    expect(width).toBe(8 + 77 + 4);
  });

  it('puts every item on one line for as many columns as items', () => {
    expect(gridOf(line, 5, 1)).toMatchObject({ rows: 1, width: 8 + 180 + 2.5 + 16 });
  });

  it('orders stops by rising width and falling rows', () => {
    const stops = gridStops(line);
    for (let i = 1; i < stops.length; i++) {
      expect(stops[i].width).toBeGreaterThan(stops[i - 1].width);
      expect(stops[i].rows).toBeLessThan(stops[i - 1].rows);
    }
    expect(stops[stops.length - 1].rows).toBe(1);
    expect(defaultStop('chips', stops)).toBe(stops[stops.length - 1]);
  });
});

describe('the stop for a stored width', () => {
  const stops = [
    { width: 100, rows: 3, columns: 2 },
    { width: 150, rows: 2, columns: 3 },
    { width: 200, rows: 1, columns: 6 },
  ];

  it.each([
    [10, 100],
    [100.4, 100],
    [149.6, 150],
    [170, 150],
    [999, 200],
    [Number.NaN, 100],
  ])('width %s draws the stop of %i', (width, drawn) => {
    expect(stopForWidth(stops, width)?.width).toBe(drawn);
  });

  it('without a stored width extended takes the widest with at most 3 columns', () => {
    expect(defaultStop('extended', stops)?.width).toBe(150);
    expect(defaultStop('tiles', [{ width: 90, rows: 1, columns: 4 }])?.width).toBe(90);
  });
});
