import { describe, expect, it } from 'vitest';
import type { WidgetId } from '../catalogue';
import { DEFAULT_LAYOUT, DEFAULT_PLACES, USUAL_KEY_STATS } from './defaults';
import { addWidget, removeWidget, resetLayout, resizeWidget, setKeyStats, setKeyStatsSeats, setWidgetSites } from './operations';
import { placedAutomatically } from './placement';
import type { DashboardLayout, WidgetPlace } from './types';

const place = (widget: WidgetId, x: number, y: number, w: number): WidgetPlace => ({ widget, x, y, w });

describe('automatic placement', () => {
  it.each([
    [
      'the default less betaFeedback: below calendar at x 16, the rows after moving down',
      DEFAULT_PLACES.filter((p) => p.widget !== 'betaFeedback'),
      [
        place('keyNumbers', 0, 0, 24),
        place('resultsGraph', 0, 1, 16),
        place('calendar', 16, 1, 8),
        place('recent', 0, 4, 16),
        place('records', 16, 4, 8),
        place('betaFeedback', 16, 2, 8),
      ],
    ],
    [
      'beside the first row with 6 free columns, 8 wide',
      [place('recent', 0, 0, 24), place('calendar', 0, 1, 10)],
      [place('recent', 0, 0, 24), place('calendar', 0, 1, 10), place('betaFeedback', 10, 1, 8)],
    ],
    [
      'only the free columns when fewer than 8',
      [place('calendar', 0, 3, 17)],
      [place('calendar', 0, 3, 17), place('betaFeedback', 17, 3, 7)],
    ],
    ['an empty layout: row 0', [], [place('betaFeedback', 16, 0, 8)]],
    [
      'only full rows: a new last row',
      [place('recent', 0, 0, 24), place('calendar', 0, 2, 24)],
      [place('recent', 0, 0, 24), place('calendar', 0, 2, 24), place('betaFeedback', 16, 3, 8)],
    ],
  ])('%s', (_, places, placed) => {
    expect(placedAutomatically(places, 'betaFeedback')).toEqual(placed);
  });
});

describe('the layout operations', () => {
  const counted: DashboardLayout = { ...DEFAULT_LAYOUT, widgets: { counted: { calendar: { sites: ['winamax'] } } } };

  it.each([
    ['a new widget goes to a new last row at its width when added', 'handMatrix', place('handMatrix', 0, 4, 8)],
    ['a placed widget moves to a new last row', 'resultsGraph', place('resultsGraph', 0, 4, 16)],
    ['the last widget stays on a row after the others', 'records', place('records', 0, 4, 8)],
  ] as const)('add: %s', (_, widget, added) => {
    const next = addWidget(DEFAULT_LAYOUT, widget);
    expect(next.places.at(-1)).toEqual(added);
    expect(next.places.filter((p) => p.widget === widget)).toHaveLength(1);
  });

  it('adds to an empty layout on row 0', () => {
    expect(addWidget({ places: [] }, 'keyNumbers').places).toEqual([place('keyNumbers', 0, 0, 24)]);
  });

  it('removes a place and keeps the widget’s site choice', () => {
    const next = removeWidget(counted, 'calendar');
    expect(next.places.map((p) => p.widget)).not.toContain('calendar');
    expect(next.widgets).toEqual(counted.widgets);
  });

  it('resets the places and introduced list, keeping the choices', () => {
    expect(resetLayout({ places: [], introduced: [], widgets: counted.widgets })).toEqual(counted);
  });

  it.each([
    ['the usual 12 are dropped', [...USUAL_KEY_STATS], undefined],
    ['an own list is kept', ['vpip', 'wsd'], { statGauges: { stats: ['vpip', 'wsd'], seats: 6 } }],
  ] as const)('set key stats: %s', (_, stats, widgets) => {
    const before = setKeyStatsSeats(DEFAULT_LAYOUT, 6);
    const after = setKeyStats(before, stats);
    expect(after.widgets).toEqual(widgets ?? { statGauges: { seats: 6 } });
  });

  it.each([
    [6, { statGauges: { seats: 6 } }],
    [null, undefined],
    [12, undefined],
  ])('set the key-stats table size %o', (seats, widgets) => {
    expect(setKeyStatsSeats(setKeyStatsSeats(DEFAULT_LAYOUT, 9), seats).widgets).toEqual(widgets);
  });

  it.each([
    [
      'a real subset is kept in the site list’s order',
      'recent',
      ['winamax', 'pokerstars'],
      { calendar: { sites: ['winamax'] }, recent: { sites: ['pokerstars', 'winamax'] } },
    ],
    ['no site clears the choice', 'calendar', [], undefined],
    ['every site clears the choice', 'calendar', ['pokerstars', 'winamax', 'partypoker', 'ggpoker'], undefined],
  ] as const)('set a widget’s sites: %s', (_, widget, sites, kept) => {
    expect(setWidgetSites(counted, widget, sites).widgets).toEqual(kept ? { counted: kept } : undefined);
  });

  it.each([
    ['columns', { x: 2, w: 10 }, { widget: 'calendar', x: 2, y: 1, w: 10 }],
    ['a height', { h: 9 }, { widget: 'calendar', x: 16, y: 1, w: 8, h: 9 }],
    ['no height', { h: undefined }, { widget: 'calendar', x: 16, y: 1, w: 8 }],
  ] as const)('resize by an edge sets %s', (_, change, resized) => {
    const tall = resizeWidget(DEFAULT_LAYOUT, 'calendar', { h: 4 });
    expect(resizeWidget(tall, 'calendar', change).places.find((p) => p.widget === 'calendar')).toEqual(
      'w' in change ? { ...resized, h: 4 } : resized,
    );
  });
});
