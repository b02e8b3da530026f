// The layout a new user gets (and "Reset layout" restores), the widgets introduced to layouts
// that were saved before those widgets existed, and the usual key stats.
import { GAUGE_STATS } from '../../stats/gaugeStats';
import type { WidgetId } from '../catalogue';
import type { DashboardLayout, WidgetPlace } from './types';

export const COLUMNS = 24;

// Offered once to every layout that has not had them yet.
export const INTRODUCED_WIDGETS: readonly WidgetId[] = ['betaFeedback'];

export const DEFAULT_PLACES: readonly WidgetPlace[] = [
  { widget: 'keyNumbers', x: 0, y: 0, w: 24 },
  { widget: 'resultsGraph', x: 0, y: 1, w: 16 },
  { widget: 'calendar', x: 16, y: 1, w: 8 },
  { widget: 'betaFeedback', x: 16, y: 2, w: 8 },
  { widget: 'recent', x: 0, y: 3, w: 16 },
  { widget: 'records', x: 16, y: 3, w: 8 },
];

export const DEFAULT_LAYOUT: DashboardLayout = { places: DEFAULT_PLACES, introduced: INTRODUCED_WIDGETS };

// The key stats shown while the layout keeps no list of its own: the Statistics page's gauges.
export const USUAL_KEY_STATS = GAUGE_STATS;
// The most key stats a layout keeps and the chooser lets the user tick.
export const MOST_KEY_STATS = 24;

export function isUsualKeyStats(list: readonly string[]): boolean {
  return list.length === USUAL_KEY_STATS.length && list.every((key, i) => key === USUAL_KEY_STATS[i]);
}
