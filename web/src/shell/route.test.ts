import { describe, expect, it } from 'vitest';
import { chooseApplication } from './route';
import { markedItem, pageHeading } from './pages';
import { hudLine } from './hudStatus';
import { defaultSettings } from '../query/settings';
import { placePopover } from '../kit/popoverPlacement';
import { boardRoute } from './navigationTargets';

describe('window routing', () => {
  it.each([
    ['?hud=1&replay=5', { app: 'hud', seats: null }],
    ['?hud=1&seats=6', { app: 'hud', seats: 6 }],
    ['?hud&seats=0', { app: 'hud', seats: null }],
    ['?hud=1&seats=2.5', { app: 'hud', seats: null }],
    ['?hud=1&seats=six', { app: 'hud', seats: null }],
    ['?hud=1&seats=9', { app: 'hud', seats: 9 }],
    ['?replay=example', { app: 'replay', hand: 'example' }],
    ['?replay=42', { app: 'replay', hand: { site: null, id: 42 } }],
    ['?replay=42&site=winamax', { app: 'replay', hand: { site: 'winamax', id: 42 } }],
    ['?replay=42&site=nowhere', { app: 'replay', hand: { site: null, id: 42 } }],
    ['?site=winamax', { app: 'main' }],
    ['?replay=abc', { app: 'main' }],
    ['?replay=1.5', { app: 'main' }],
    ['?replay=9007199254740993', { app: 'main' }],
    ['', { app: 'main' }],
  ])('%s starts %j', (search, route) => {
    expect(chooseApplication(search)).toEqual(route);
  });
});

describe('navigation', () => {
  it('marks Settings for its sub-pages and Help for the ideas board', () => {
    expect(markedItem('import')).toBe('settings');
    expect(markedItem('settings-data')).toBe('settings');
    expect(markedItem('hud-layout')).toBe('settings');
    expect(markedItem('ideas')).toBe('help');
    expect(markedItem('hands')).toBe('hands');
    expect(pageHeading('hero-statistics')).toBe('Statistics');
    expect(pageHeading('import')).toBe('Import hands');
  });

  it('reads the HUD status from the overlay settings and the open tables', () => {
    const overlay = defaultSettings().overlay;
    const status = { tables: 0, canReadTitles: true, simulated: false, open: [], winamaxPlayground: false };
    expect(hudLine(overlay, status)).toEqual({ text: 'No tables open', live: false });
    expect(hudLine(overlay, { ...status, tables: 1 })).toEqual({ text: 'HUD over {{count}} tables', count: 1, live: true });
    expect(hudLine({ ...overlay, live: false }, { ...status, tables: 2 })).toEqual({ text: 'HUD off', live: false });
    // Only PokerStars allowed, and only in its testing: off until testing is on.
    expect(hudLine({ ...overlay, hudSites: ['pokerstars'] }, status).text).toBe('HUD off');
    expect(hudLine({ ...overlay, hudSites: ['pokerstars'], pokerstarsTesting: true }, status).text).toBe('No tables open');
    expect(hudLine({ ...overlay, live: false }, { ...status, simulated: true, tables: 1 }).live).toBe(true);
  });
});

describe('popover placement', () => {
  const viewport = { left: 0, top: 0, width: 1000, height: 800 };
  it('opens below the anchor, 8 pixels away, and stays 8 pixels inside the viewport', () => {
    const placed = placePopover({ left: 950, top: 100, width: 40, height: 30 }, { width: 320, height: 200 }, viewport, 'start');
    expect(placed).toEqual({ left: 672, top: 138, maxHeight: 654, below: true });
  });

  it('opens above when the room below is too small and the room above is larger', () => {
    const placed = placePopover({ left: 100, top: 700, width: 40, height: 30 }, { width: 200, height: 300 }, viewport, 'end');
    expect(placed.below).toBe(false);
    expect(placed.top).toBe(700 - 8 - 300);
    expect(placed.left).toBe(8);
  });
});

describe('the ideas board in the navigation', () => {
  it.each([
    // "Report a bug" anywhere opens the board's bug form while there is a board, else Help's dialog.
    ['help', { purpose: 'bug-report' }, true, { page: 'ideas', options: { board: { kind: 'bug', view: 'new' } } }],
    ['help', { purpose: 'bug-report' }, false, { page: 'help', options: { purpose: 'bug-report' } }],
    ['help', { purpose: 'country-help' }, true, { page: 'help', options: { purpose: 'country-help' } }],
    // A form of a build without the board: the bug dialog, or the closed list of ideas.
    ['ideas', { board: { kind: 'bug', view: 'new', fromHelp: true } }, false, { page: 'help', options: { purpose: 'bug-report' } }],
    ['ideas', { board: { kind: 'idea', view: 'new' } }, false, { page: 'ideas', options: { board: { kind: 'idea', view: 'list' } } }],
    [
      'ideas',
      { board: { kind: 'bug', view: 'new', fromHelp: true } },
      true,
      { page: 'ideas', options: { board: { kind: 'bug', view: 'new', fromHelp: true } } },
    ],
    ['ideas', { board: { kind: 'bug', view: 'list' } }, false, { page: 'ideas', options: { board: { kind: 'bug', view: 'list' } } }],
    ['hands', undefined, true, { page: 'hands', options: undefined }],
  ] as const)('%s with %j, a board %s: %j', (page, options, available, routed) => {
    expect(boardRoute(page, options, available)).toEqual(routed);
  });
});
