import { describe, expect, it } from 'vitest';
import type { WidgetId } from '../catalogue';
import { DEFAULT_LAYOUT } from './defaults';
import { placesAfterDrag } from './dragRelease';
import { columnStep, contentRows, widgetLimits } from './geometry';
import { widgetEntry } from '../catalogue';
import type { GridItem } from './gridItems';
import { layOut, narrowItems } from './layOut';
import type { DashboardLayout, WidgetPlace } from './types';

const place = (widget: WidgetId, x: number, y: number, w: number, h?: number): WidgetPlace => ({ widget, x, y, w, ...(h ? { h } : {}) });
// Every widget's content 200 px high: 6 rows.
const facts = (width: number, contentPx = 200) => ({
  width,
  remPx: 16,
  contentPx: new Map<WidgetId, number>(DEFAULT_LAYOUT.places.map((p) => [p.widget, contentPx])),
});
const evenly = (width: number) => ({ width, remPx: 16, contentPx: { get: () => 200 } as unknown as ReadonlyMap<WidgetId, number> });
const boxes = (items: readonly GridItem[]) => Object.fromEntries(items.map((item) => [item.widget, [item.x, item.y, item.w, item.h]]));

describe('the grid’s measures', () => {
  it.each([
    [0, 1],
    [8, 1],
    [24, 1],
    [25, 2],
    [200, 6],
    [204, 6],
    [205, 6],
    [224, 6],
    [225, 7],
  ])('content %i px high needs %i rows', (px, rows) => {
    expect(contentRows(px)).toBe(rows);
  });

  it('makes a column (W − 368) / 24 px wide', () => {
    expect(columnStep(1600) - 16).toBeCloseTo((1600 - 368) / 24, 9);
  });

  it.each([
    // widget, width, stored w, content px: min, max columns, content rows, largest rows
    ['handMatrix', 1600, 8, 200, [6, 8, 6, 19]],
    ['handMatrix', 1600, 12, 200, [6, 12, 6, 19]],
    ['recent', 800, 16, 200, [17, 24, 6, 22]],
    ['keyNumbers', 1600, 24, 500, [5, 24, 13, 13]],
    ['calendar', 1600, 8, 700, [5, 11, 18, 18]],
    ['resultsBy', 300, 8, 200, [24, 24, 6, 6]],
  ] as const)('limits %s at %i px wide, stored w %i, content %i px', (widget, width, w, px, [minColumns, maxColumns, rows, maxRows]) => {
    expect(widgetLimits(widgetEntry(widget), w, px, width, 16)).toEqual({ minColumns, maxColumns, contentRows: rows, maxRows });
  });
});

describe('laying out the grid', () => {
  it('lays out the default layout on a wide window as stored, compacted', () => {
    expect(boxes(layOut(DEFAULT_LAYOUT, facts(1600)))).toEqual({
      keyNumbers: [0, 0, 24, 6],
      resultsGraph: [0, 6, 16, 6],
      calendar: [16, 6, 8, 6],
      betaFeedback: [16, 12, 8, 6],
      recent: [0, 12, 16, 6],
      records: [16, 18, 8, 6],
    });
  });

  it.each([
    ['below the content rows: content height', 3, 6],
    ['above them: the height given', 10, 10],
    ['above the largest allowed (36 rem): the largest', 40, 14],
  ])('draws calendar with a stored h %s', (_, h, rows) => {
    const layout: DashboardLayout = { places: [place('calendar', 0, 0, 8, h)] };
    expect(layOut(layout, facts(1600))[0].h).toBe(rows);
  });

  it('keeps a widget that may be no taller than its content at its content rows', () => {
    expect(layOut({ places: [place('keyNumbers', 0, 0, 24, 30)] }, facts(1600))[0].h).toBe(6);
  });

  it('draws a widget wider than stored when the window is narrow, moved left to end by column 24', () => {
    expect(boxes(layOut({ places: [place('betaFeedback', 16, 0, 8)] }, facts(800)))).toEqual({ betaFeedback: [12, 0, 12, 6] });
  });

  it('puts a neighbour that cannot give way below a widget drawn wider', () => {
    const items = boxes(layOut(DEFAULT_LAYOUT, facts(820)));
    expect(items.recent).toEqual([0, items.recent[1], 17, 6]);
    expect(items.records[1]).toBe(items.recent[1] + 6);
  });

  it('widens a whole stack, its neighbours giving up the columns, and puts back a neighbour that need not give way', () => {
    const layout: DashboardLayout = {
      places: [
        place('recent', 0, 0, 12),
        place('records', 12, 0, 12),
        place('resultsGraph', 0, 1, 12),
        place('leaks', 12, 1, 12),
        place('keyNumbers', 0, 2, 24),
        place('sessionLength', 12, 3, 12),
      ],
    };
    expect(boxes(layOut(layout, evenly(1000)))).toEqual({
      recent: [0, 0, 14, 6],
      records: [14, 0, 10, 6],
      resultsGraph: [0, 6, 14, 6],
      leaks: [14, 6, 10, 6],
      keyNumbers: [0, 12, 24, 6],
      sessionLength: [12, 18, 12, 6],
    });
  });

  it('leaves a stack as it is when widening it would put a widget above one it was not above', () => {
    // resultsGraph widened to 14 would reach over calendar, which cannot give way.
    const layout: DashboardLayout = { places: [place('resultsGraph', 0, 0, 12), place('calendar', 12, 0, 8), place('recent', 0, 1, 12)] };
    const items = boxes(layOut(layout, evenly(1000)));
    expect(items.resultsGraph.slice(0, 3)).toEqual([0, 0, 12]);
    expect(items.recent[2]).toBe(14);
  });

  it.each([
    [
      'the left one narrowed when it keeps its minimum',
      [place('calendar', 0, 0, 14), place('records', 10, 0, 14)],
      { calendar: [0, 0, 10, 6], records: [10, 0, 14, 6] },
    ],
    [
      'else the right one moved and narrowed',
      [place('recent', 0, 0, 9), place('records', 6, 0, 12)],
      { recent: [0, 0, 9, 6], records: [9, 0, 9, 6] },
    ],
    [
      'else both stay, the right one below',
      [place('recent', 0, 0, 9), place('records', 4, 0, 7)],
      { recent: [0, 0, 9, 6], records: [4, 6, 7, 6] },
    ],
  ])('fixes overlaps within a row: %s', (_, places, expected) => {
    expect(boxes(layOut({ places }, evenly(1600)))).toEqual(expected);
  });

  it('stands the widgets in reading order in the one-column view', () => {
    const layout: DashboardLayout = { places: [place('records', 16, 3, 8), place('calendar', 16, 1, 8), place('recent', 0, 3, 16, 12)] };
    expect(narrowItems(layout, facts(700)).map((item) => [item.widget, item.h])).toEqual([
      ['calendar', 6],
      ['recent', 12],
      ['records', 6],
    ]);
  });
});

describe('the places after a drag', () => {
  const layout: DashboardLayout = { places: [place('recent', 0, 0, 16, 9), place('records', 16, 0, 8)] };
  const drawn = layOut(layout, facts(820));

  it.each([
    ['not moved sideways nor widened: stored columns, the grid’s row', { x: 0, y: 7, w: 17 }, place('recent', 0, 7, 16, 9)],
    ['moved sideways, the stored width fits: the grid’s column', { x: 6, y: 0, w: 17 }, place('recent', 6, 0, 16, 9)],
    ['widened by the grid: the grid’s columns', { x: 2, y: 0, w: 18 }, place('recent', 2, 0, 18, 9)],
  ])('%s', (_, box, rebuilt) => {
    const next = placesAfterDrag(layout, drawn, [
      { widget: 'recent', ...box },
      { widget: 'records', x: drawn[1].x, y: 20, w: drawn[1].w },
    ]);
    expect(next.places).toEqual([rebuilt, place('records', 16, 20, 8)]);
  });

  it('takes the grid’s width when the stored one would pass column 24 at the new column', () => {
    // calendar is drawn 10 wide, narrowed for records in its row.
    const narrowed: DashboardLayout = { places: [place('calendar', 0, 0, 14), place('records', 10, 0, 14)] };
    const before = layOut(narrowed, evenly(1600));
    const next = placesAfterDrag(narrowed, before, [
      { widget: 'calendar', x: 12, y: 6, w: 10 },
      { widget: 'records', x: 10, y: 0, w: 14 },
    ]);
    expect(next.places).toEqual([place('calendar', 12, 6, 10), place('records', 10, 0, 14)]);
  });
});
