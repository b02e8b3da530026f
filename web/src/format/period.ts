// The periods of the data pages and whether an item lies in one.

import { msg } from '../i18n/msg';
import type { DayClock } from '../query/clock';
import { nextDay, startOfDay } from './zones';

export type Period = 'today' | '7d' | '30d' | 'year' | 'all' | { from: string; to: string };

export interface PeriodBounds {
  start: number | null;
  end: number | null;
}

const DAY_MS = 86_400_000;

export function periodBounds(period: Period, clock: DayClock, zone: string): PeriodBounds {
  if (typeof period === 'object') return { start: startOfDay(period.from, zone), end: startOfDay(nextDay(period.to), zone) };
  switch (period) {
    case 'today':
      return { start: startOfDay(clock.today, zone), end: startOfDay(nextDay(clock.today), zone) };
    case 'year':
      return { start: startOfDay(`${clock.today.slice(0, 4)}-01-01`, zone), end: null };
    case '7d':
      return { start: clock.nowMs - 7 * DAY_MS, end: null };
    case '30d':
      return { start: clock.nowMs - 30 * DAY_MS, end: null };
    case 'all':
      return { start: null, end: null };
  }
}

// An item from `start` to `end` lies in a period when it ends at or after the period's start
// and starts before its end.
export function inPeriod(start: number, end: number, bounds: PeriodBounds): boolean {
  return (bounds.start === null || end >= bounds.start) && (bounds.end === null || start < bounds.end);
}

export const PERIOD_LABELS = {
  today: msg('Today'),
  '7d': msg('Last 7 days'),
  '30d': msg('Last 30 days'),
  year: msg('This year'),
  all: msg('All time'),
} as const;
