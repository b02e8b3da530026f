import { useSyncExternalStore } from 'react';
import { ClockStore, DayClock } from './clock';

// The window's day clock, in the chosen time zone.
export const clockStore = new ClockStore();

export function useDayClock(): DayClock {
  return useSyncExternalStore(clockStore.subscribe, clockStore.snapshot);
}
