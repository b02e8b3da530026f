// Reading the stored `dashboard` section: any value gives a valid layout. Broken places are
// dropped (a widget once, the first entry winning), the earlier tree form is converted, the
// widgets' choices are normalised, and each introduced widget not yet offered to this layout
// is placed once.
import { isPlainObject } from '../../query/jsonValues';
import { isWidgetId, type WidgetId } from '../catalogue';
import { COLUMNS, DEFAULT_LAYOUT, INTRODUCED_WIDGETS } from './defaults';
import { placedAutomatically } from './placement';
import { treePlaces } from './treeForm';
import type { DashboardLayout, WidgetPlace } from './types';
import { readWidgetSettings } from './widgetSettings';

const MAX_ROWS = 200;

const isInteger = (value: unknown, low: number, high: number): value is number =>
  Number.isInteger(value) && (value as number) >= low && (value as number) <= high;

function readPlaces(entries: readonly unknown[]): WidgetPlace[] {
  const places: WidgetPlace[] = [];
  for (const entry of entries) {
    if (!isPlainObject(entry)) continue;
    const { widget, x, y, w, h } = entry;
    if (!isWidgetId(widget) || places.some((place) => place.widget === widget)) continue;
    if (!isInteger(x, 0, COLUMNS - 1) || !isInteger(w, 1, COLUMNS) || x + w > COLUMNS) continue;
    if (typeof y !== 'number' || !Number.isFinite(y) || y < 0) continue;
    places.push(isInteger(h, 1, MAX_ROWS) ? { widget, x, y, w, h } : { widget, x, y, w });
  }
  return places;
}

// Every introduced widget that the layout was not offered yet, placed unless it already is.
export function introduced(layout: DashboardLayout): DashboardLayout {
  let places = layout.places;
  const offered = [...(layout.introduced ?? [])];
  for (const widget of INTRODUCED_WIDGETS) {
    if (offered.includes(widget)) continue;
    if (!places.some((place) => place.widget === widget)) places = placedAutomatically(places, widget);
    offered.push(widget);
  }
  return { ...layout, places, introduced: offered };
}

export function readLayout(value: unknown): DashboardLayout {
  if (!isPlainObject(value)) return DEFAULT_LAYOUT;
  const stored = Array.isArray(value.introduced) ? value.introduced : [];
  let places: readonly WidgetPlace[];
  let offered: WidgetId[] = INTRODUCED_WIDGETS.filter((widget) => stored.includes(widget));
  if (value.kind === 'column') places = treePlaces(value);
  else if (Array.isArray(value.places)) places = readPlaces(value.places);
  else {
    places = DEFAULT_LAYOUT.places;
    offered = [...(DEFAULT_LAYOUT.introduced ?? [])];
  }
  const widgets = readWidgetSettings(value.widgets);
  return introduced({ places, ...(widgets ? { widgets } : {}), introduced: offered });
}
