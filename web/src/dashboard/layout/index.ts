// The dashboard's layout: its record, reading, changes, placement and lay-out on the grid.
export type { DashboardLayout, WidgetPlace, WidgetSettings, StatGaugesChoice, CountedSites } from './types';
export { COLUMNS, DEFAULT_LAYOUT, USUAL_KEY_STATS } from './defaults';
export { readLayout } from './readLayout';
export { addWidget, removeWidget, resetLayout, resizeWidget, setKeyStats, setKeyStatsSeats, setWidgetSites } from './operations';
export { countableSites } from './widgetSettings';
export { layOut, narrowItems } from './layOut';
export type { GridItem } from './gridItems';
