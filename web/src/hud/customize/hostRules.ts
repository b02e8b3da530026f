// What the host of the settings form keeps between the form's "Tables" choice and its
// threshold size: choosing a class sets the size of that class; choosing a size sets its class
// and marks the class as followed when that changed it.
import { bandsSize, TableClass, tableClassOf } from '../stats';
import { classWithOwnStats, HudSettings } from '../settings';

export type TablesTarget = 'all' | TableClass;

export interface HostState {
  forTables: TablesTarget;
  bandsSize: number;
  // The class was set by choosing a threshold size.
  followed: boolean;
}

export const CLASS_SIZES: Readonly<Record<TableClass, number>> = { headsUp: 2, short: 3, sixMax: 6, fullRing: 9 };

// Without a table: every table and the 6-seat thresholds. For a table: its class when that
// class has its own statistics, and its size rounded and clamped to 2..10.
export function initialHostState(settings: HudSettings, table: { seats: number } | null): HostState {
  if (!table) return { forTables: 'all', bandsSize: 6, followed: false };
  return { forTables: classWithOwnStats(settings, table.seats) ?? 'all', bandsSize: bandsSize(table.seats), followed: false };
}

export function chooseTables(state: HostState, forTables: TablesTarget): HostState {
  return { forTables, bandsSize: forTables === 'all' ? state.bandsSize : CLASS_SIZES[forTables], followed: false };
}

export function chooseBandsSize(state: HostState, size: number): HostState {
  const forTables = tableClassOf(size);
  return { forTables, bandsSize: size, followed: forTables !== state.forTables ? true : state.followed };
}
