import { describe, expect, it } from 'vitest';
import { STATS } from '../../hud/stats';
import { DEFAULT_LAYOUT, DEFAULT_PLACES, USUAL_KEY_STATS } from './defaults';
import { readLayout } from './readLayout';
import { splitColumns } from './treeForm';

const beta = { widget: 'betaFeedback', x: 16, y: 2, w: 8 };
const others = DEFAULT_PLACES.filter((place) => place.widget !== 'betaFeedback');

describe('reading a stored layout', () => {
  it.each([null, 3, 'x', [], [DEFAULT_PLACES]])('gives the default layout for %o', (value) => {
    expect(readLayout(value)).toEqual(DEFAULT_LAYOUT);
  });

  it('gives the default places and introduced list to an object without places', () => {
    expect(readLayout({ widgets: { statGauges: { seats: 6 } } })).toEqual({ ...DEFAULT_LAYOUT, widgets: { statGauges: { seats: 6 } } });
  });

  it.each([
    ['a repeated widget: the first wins', [beta, { ...beta, x: 0 }], [beta]],
    ['an unknown widget', [{ widget: 'clock', x: 0, y: 0, w: 8 }, beta], [beta]],
    ['x 20 and w 8 pass column 24', [{ widget: 'calendar', x: 20, y: 0, w: 8 }, beta], [beta]],
    ['x 0 and w 24 fit', [{ widget: 'calendar', x: 0, y: 0, w: 24 }, beta], [{ widget: 'calendar', x: 0, y: 0, w: 24 }, beta]],
    ['x not whole', [{ widget: 'calendar', x: 1.5, y: 0, w: 8 }, beta], [beta]],
    ['w 0', [{ widget: 'calendar', x: 0, y: 0, w: 0 }, beta], [beta]],
    ['y below 0', [{ widget: 'calendar', x: 0, y: -1, w: 8 }, beta], [beta]],
    ['y not a number', [{ widget: 'calendar', x: 0, y: '1', w: 8 }, beta], [beta]],
    ['y a grid row not whole', [{ widget: 'calendar', x: 0, y: 7.5, w: 8 }, beta], [{ widget: 'calendar', x: 0, y: 7.5, w: 8 }, beta]],
    ['h 0 is dropped', [{ ...beta, h: 0 }], [beta]],
    ['h 201 is dropped', [{ ...beta, h: 201 }], [beta]],
    ['h 200 is kept', [{ ...beta, h: 200 }], [{ ...beta, h: 200 }]],
    ['h not whole is dropped', [{ ...beta, h: 2.5 }], [beta]],
    ['not an object', [7, null, beta], [beta]],
  ])('keeps only sound places: %s', (_, places, kept) => {
    expect(readLayout({ places, introduced: ['betaFeedback'] }).places).toEqual(kept);
  });

  it('keeps an empty dashboard empty once the introduced widget was offered', () => {
    expect(readLayout({ places: [], introduced: ['betaFeedback', 'nonsense'] })).toEqual({ places: [], introduced: ['betaFeedback'] });
  });

  it('places the introduced widget once when the layout was not offered it, and keeps it removed after', () => {
    const read = readLayout({ places: others });
    expect(read.introduced).toEqual(['betaFeedback']);
    expect(read.places.find((place) => place.widget === 'betaFeedback')).toEqual({ widget: 'betaFeedback', x: 16, y: 2, w: 8 });
    const removed = { ...read, places: read.places.filter((place) => place.widget !== 'betaFeedback') };
    expect(readLayout(JSON.parse(JSON.stringify(removed)))).toEqual(removed);
  });

  it('does not move an introduced widget that is already placed', () => {
    const places = [{ widget: 'betaFeedback', x: 0, y: 0, w: 8 }];
    expect(readLayout({ places })).toEqual({ places, introduced: ['betaFeedback'] });
  });
});

describe('reading the tree form', () => {
  const widget = (id: string, size?: number) => ({ kind: 'widget', widget: id, ...(size === undefined ? {} : { size }) });

  it.each([
    [
      'a row of sizes 2 and 1 gives 16 and 8 columns',
      {
        kind: 'column',
        children: [widget('keyNumbers'), { kind: 'row', children: [widget('resultsGraph', 2), widget('calendar', 1)] }, widget('recent')],
      },
      [
        { widget: 'keyNumbers', x: 0, y: 0, w: 24 },
        { widget: 'resultsGraph', x: 0, y: 1, w: 16 },
        { widget: 'calendar', x: 16, y: 1, w: 8 },
        { widget: 'recent', x: 0, y: 2, w: 24 },
      ],
    ],
    [
      'a column inside a row goes on below the tallest child',
      {
        kind: 'column',
        children: [
          { kind: 'row', children: [{ kind: 'column', children: [widget('calendar'), widget('records')] }, widget('leaks')] },
          widget('today'),
        ],
      },
      [
        { widget: 'calendar', x: 0, y: 0, w: 12 },
        { widget: 'records', x: 0, y: 1, w: 12 },
        { widget: 'leaks', x: 12, y: 0, w: 12 },
        { widget: 'today', x: 0, y: 2, w: 24 },
      ],
    ],
    [
      'unknown and repeated widgets are skipped and take no row',
      { kind: 'column', children: [widget('clock'), widget('calendar'), widget('calendar'), widget('records')] },
      [
        { widget: 'calendar', x: 0, y: 0, w: 24 },
        { widget: 'records', x: 0, y: 1, w: 24 },
      ],
    ],
    [
      'sizes that are not finite numbers above 0 count as 1',
      {
        kind: 'column',
        children: [{ kind: 'row', children: [widget('calendar', -3), widget('records', Number.NaN), widget('leaks', 2)] }],
      },
      [
        { widget: 'calendar', x: 0, y: 0, w: 6 },
        { widget: 'records', x: 6, y: 0, w: 6 },
        { widget: 'leaks', x: 12, y: 0, w: 12 },
      ],
    ],
  ])('%s', (_, tree, places) => {
    expect(readLayout(JSON.parse(JSON.stringify({ ...tree, introduced: ['betaFeedback'] })))).toEqual({
      places,
      introduced: ['betaFeedback'],
    });
  });

  it('places the introduced widget into a converted tree', () => {
    const tree = {
      kind: 'column',
      children: [{ kind: 'row', children: [widget('resultsGraph', 2), widget('calendar', 1)] }, widget('recent')],
    };
    expect(readLayout(tree).places).toEqual([
      { widget: 'resultsGraph', x: 0, y: 0, w: 16 },
      { widget: 'calendar', x: 16, y: 0, w: 8 },
      { widget: 'recent', x: 0, y: 2, w: 24 },
      { widget: 'betaFeedback', x: 16, y: 1, w: 8 },
    ]);
  });

  it.each([
    [24, [2, 1], [16, 8]],
    [24, [1, 1, 1, 1, 1, 1, 1], [4, 4, 4, 3, 3, 3, 3]],
    [10, [1, 1, 1], [4, 3, 3]],
    [8, [1, 2, 1], [2, 4, 2]],
  ])('splits %i columns by sizes %o largest remainder first', (width, sizes, columns) => {
    expect(splitColumns(width, sizes)).toEqual(columns);
  });
});

describe('reading the widgets’ choices', () => {
  const read = (widgets: unknown) => readLayout({ places: [], introduced: ['betaFeedback'], widgets }).widgets;

  it.each([
    [
      'unknown stats dropped, each once, in order',
      { statGauges: { stats: ['wsd', 'nonsense', 'vpip', 'wsd'] } },
      { statGauges: { stats: ['wsd', 'vpip'] } },
    ],
    ['the usual 12 are not kept', { statGauges: { stats: [...USUAL_KEY_STATS] } }, undefined],
    ['no known stat: nothing', { statGauges: { stats: ['x'] } }, undefined],
    ['seats 2 to 10', { statGauges: { seats: 9 } }, { statGauges: { seats: 9 } }],
    ['seats 11 dropped', { statGauges: { seats: 11 } }, undefined],
    [
      'sites in the site list’s order',
      { counted: { calendar: { sites: ['winamax', 'pokerstars'] } } },
      { counted: { calendar: { sites: ['pokerstars', 'winamax'] } } },
    ],
    ['a single site', { counted: { calendar: { site: 'ggpoker' } } }, { counted: { calendar: { sites: ['ggpoker'] } } }],
    ['unknown sites dropped', { counted: { calendar: { sites: ['pmu', 'winamax'] } } }, { counted: { calendar: { sites: ['winamax'] } } }],
    ['every site: no choice', { counted: { calendar: { sites: ['ggpoker', 'partypoker', 'winamax', 'pokerstars'] } } }, undefined],
    ['both sites that keep opponents: no choice', { counted: { regulars: { sites: ['pokerstars', 'winamax'] } } }, undefined],
    [
      'a site not keeping opponents, for a players widget',
      { counted: { regulars: { sites: ['partypoker', 'winamax'] } } },
      { counted: { regulars: { sites: ['winamax'] } } },
    ],
    ['a widget counting no sites', { counted: { betaFeedback: { sites: ['winamax'] } } }, undefined],
    ['an unknown widget', { counted: { clock: { sites: ['winamax'] } } }, undefined],
    ['not an object', { counted: [1], statGauges: 'x' }, undefined],
  ])('%s', (_, widgets, kept) => {
    expect(read(widgets)).toEqual(kept);
  });

  it('keeps at most the first 24 stats', () => {
    expect(read({ statGauges: { stats: [...STATS] } })?.statGauges?.stats).toEqual(STATS.slice(0, 24));
  });
});
