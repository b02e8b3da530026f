// The changes the page makes to a layout, each giving a new layout: add or remove a widget,
// reset the places, and the widgets' own choices (key stats, their table size, sites counted).
import type { StatKey } from '../../hud/stats';
import { widgetEntry, type WidgetId } from '../catalogue';
import { DEFAULT_LAYOUT } from './defaults';
import { nextRow } from './placement';
import type { DashboardLayout, WidgetSettings } from './types';
import { normaliseKeyStats, normaliseSeats, normaliseSites, prunedSettings } from './widgetSettings';

function withSettings(layout: DashboardLayout, settings: WidgetSettings): DashboardLayout {
  const { widgets: _dropped, ...rest } = layout;
  void _dropped;
  const widgets = prunedSettings(settings);
  return widgets ? { ...rest, widgets } : rest;
}

// On a new last row at column 0, at its width when added; a placed widget moves there.
export function addWidget(layout: DashboardLayout, widget: WidgetId): DashboardLayout {
  const others = layout.places.filter((place) => place.widget !== widget);
  return { ...layout, places: [...others, { widget, x: 0, y: nextRow(others), w: widgetEntry(widget).addedWidth }] };
}

// Its choice of sites stays in the settings.
export function removeWidget(layout: DashboardLayout, widget: WidgetId): DashboardLayout {
  return { ...layout, places: layout.places.filter((place) => place.widget !== widget) };
}

export function resetLayout(layout: DashboardLayout): DashboardLayout {
  return { ...layout, places: DEFAULT_LAYOUT.places, introduced: DEFAULT_LAYOUT.introduced };
}

export function setKeyStats(layout: DashboardLayout, stats: readonly StatKey[]): DashboardLayout {
  const chosen = normaliseKeyStats(stats);
  const { stats: _old, ...gauges } = layout.widgets?.statGauges ?? {};
  void _old;
  return withSettings(layout, { ...layout.widgets, statGauges: chosen ? { ...gauges, stats: chosen } : gauges });
}

export function setKeyStatsSeats(layout: DashboardLayout, seats: number | null): DashboardLayout {
  const chosen = normaliseSeats(seats);
  const { seats: _old, ...gauges } = layout.widgets?.statGauges ?? {};
  void _old;
  return withSettings(layout, { ...layout.widgets, statGauges: chosen !== null ? { ...gauges, seats: chosen } : gauges });
}

export function setWidgetSites(layout: DashboardLayout, widget: WidgetId, sites: readonly string[]): DashboardLayout {
  const counted = { ...layout.widgets?.counted };
  const chosen = normaliseSites(widget, sites);
  if (chosen) counted[widget] = chosen;
  else delete counted[widget];
  return withSettings(layout, { ...layout.widgets, counted });
}

// A widget's columns or stored height after a resize by its edges; `h` undefined removes it.
export function resizeWidget(
  layout: DashboardLayout,
  widget: WidgetId,
  change: { x: number; w: number } | { h: number | undefined },
): DashboardLayout {
  const places = layout.places.map((place) => {
    if (place.widget !== widget) return place;
    if ('w' in change) return { ...place, x: change.x, w: change.w };
    const { h: _old, ...rest } = place;
    void _old;
    return change.h === undefined ? rest : { ...rest, h: change.h };
  });
  return { ...layout, places };
}
