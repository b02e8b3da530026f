// The dashboard's arrangement as kept in the settings section `dashboard`: where each widget
// stands on the grid of 24 columns, the widgets' own choices, and the widgets already offered
// once to this layout.
import type { StatKey } from '../../hud/stats';
import type { WidgetId } from '../catalogue';

export interface WidgetPlace {
  widget: WidgetId;
  // First column, 0 to 23.
  x: number;
  // Row: only the order matters, so 0, 1, 2, … or grid rows.
  y: number;
  // Columns spanned, 1 to 24, with x + w ≤ 24.
  w: number;
  // Grid rows the user gave the widget, 1 to 200; present only above what its content needs.
  h?: number;
}

export interface StatGaugesChoice {
  // Kept only when it differs from the usual key stats.
  stats?: readonly StatKey[];
  // A table size 2 to 10, kept only when chosen.
  seats?: number;
}

export interface CountedSites {
  // The sites the widget counts, in the site list's order: never none, never all of them.
  sites: readonly string[];
}

export interface WidgetSettings {
  statGauges?: StatGaugesChoice;
  counted?: Partial<Record<WidgetId, CountedSites>>;
}

export interface DashboardLayout {
  places: readonly WidgetPlace[];
  // Left out when empty.
  widgets?: WidgetSettings;
  introduced?: readonly WidgetId[];
}
