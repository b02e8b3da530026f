// Panel places that hold for this table alone: while "Remember panels location" is off, a drop
// is kept in the page, for the site and table size it was made at, and sent nowhere. Switching
// remembering on tells the core, then hands it every such place and forgets them; a put-back
// forgets the seat's place and asks the core to forget its own only when it keeps one.

import type { TablePoint } from '../hud/geometry';

export interface TableOnlyPlaces {
  site: string;
  size: number;
  at: Record<number, TablePoint>;
}

export interface TableOf {
  site: string;
  tableSize: number;
}

export type PlaceCommand =
  | { command: 'overlay_panel_dropped'; args: { seat: number; at: TablePoint } }
  | { command: 'overlay_panel_reset'; args: { seat: number } }
  | { command: 'overlay_table_only_positions'; args: { on: boolean } };

// The places after a gesture (the same value when they did not change) and the commands to send, in order.
export interface PlacesStep {
  places: TableOnlyPlaces | null;
  send: PlaceCommand[];
}

// The places made at this table's site and size; none when they were made for another.
export function ownPlaces(places: TableOnlyPlaces | null, table: TableOf): Record<number, TablePoint> {
  return places && places.site === table.site && places.size === table.tableSize ? places.at : {};
}

// The positions the panels keep: the core's, overridden by this table's own while they hold.
// The core's value itself when nothing overrides it, so that it stays the same value.
export function keptPositions(
  positions: Record<string, TablePoint>,
  tableOnly: boolean,
  own: Record<number, TablePoint>,
): Record<string, TablePoint> {
  if (!tableOnly || Object.keys(own).length === 0) return positions;
  return { ...positions, ...own };
}

function placesAt(table: TableOf, at: Record<number, TablePoint>): TableOnlyPlaces {
  return { site: table.site, size: table.tableSize, at };
}

// The places without one seat's; the same value when it had none.
function withoutSeat(places: TableOnlyPlaces | null, table: TableOf, seat: number): TableOnlyPlaces | null {
  const own = ownPlaces(places, table);
  if (!(seat in own)) return places;
  const rest = { ...own };
  delete rest[seat];
  return placesAt(table, rest);
}

const dropped = (seat: number, at: TablePoint): PlaceCommand => ({ command: 'overlay_panel_dropped', args: { seat, at } });

export function placesAfterDrop(
  places: TableOnlyPlaces | null,
  table: TableOf,
  tableOnly: boolean,
  seat: number,
  at: TablePoint,
): PlacesStep {
  if (tableOnly) return { places: placesAt(table, { ...ownPlaces(places, table), [seat]: at }), send: [] };
  return { places: withoutSeat(places, table, seat), send: [dropped(seat, at)] };
}

// `positions`: the places the core keeps for this site and size.
export function placesAfterPutBack(
  places: TableOnlyPlaces | null,
  table: TableOf,
  positions: Record<string, TablePoint>,
  seat: number,
): PlacesStep {
  const send: PlaceCommand[] = String(seat) in positions ? [{ command: 'overlay_panel_reset', args: { seat } }] : [];
  return { places: withoutSeat(places, table, seat), send };
}

// "Remember panels location" switched: `tableOnly` is the new value (on = not remembered).
export function placesAfterSwitch(places: TableOnlyPlaces | null, table: TableOf, tableOnly: boolean): PlacesStep {
  const told: PlaceCommand = { command: 'overlay_table_only_positions', args: { on: tableOnly } };
  if (tableOnly) return { places, send: [told] };
  const handed = Object.entries(ownPlaces(places, table)).map(([seat, at]) => dropped(Number(seat), at));
  return { places: null, send: [told, ...handed] };
}
