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

const NAMED_PERIODS: readonly string[] = ['today', '7d', '30d', 'year', 'all'];

// A day text: year-month-day with four, two and two digits, naming a real date.
export function isDayText(value: unknown): value is string {
  if (typeof value !== 'string' || !/^\d{4}-\d{2}-\d{2}$/.test(value)) return false;
  const [year, month, day] = value.split('-').map(Number);
  const date = new Date(Date.UTC(year, month - 1, day));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

// A stored period: a named one, or a range of two real days whose first is not after its last;
// anything else is none.
export function readPeriod(value: unknown): Period | null {
  if (typeof value === 'string') return NAMED_PERIODS.includes(value) ? (value as Period) : null;
  if (!value || typeof value !== 'object' || Array.isArray(value)) return null;
  const { from, to } = value as Record<string, unknown>;
  return isDayText(from) && isDayText(to) && from <= to ? { from, to } : null;
}
