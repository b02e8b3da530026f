// The period picker's calendar: month grids of day keys ("2026-09-20") in weeks that begin on
// Monday, moving by day, week and month, and a range picked in two clicks in either order.
import { msg } from '../../i18n/msg';
import { dateFormat } from '../../format/formatters';
import type { Period } from '../../format/period';
import { addDays } from '../../format/zones';

export const WEEKDAYS = [msg('Mo'), msg('Tu'), msg('We'), msg('Th'), msg('Fr'), msg('Sa'), msg('Su')] as const;

const utcOf = (day: string) => Date.UTC(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)));

// "2026-09" moved by whole months.
export function addMonths(month: string, months: number): string {
  const index = Number(month.slice(0, 4)) * 12 + Number(month.slice(5, 7)) - 1 + months;
  return `${String(Math.floor(index / 12)).padStart(4, '0')}-${String((index % 12) + 1).padStart(2, '0')}`;
}

export const monthOf = (day: string) => day.slice(0, 7);

// The weeks of a month, Monday first; days of the months around it are null.
export function monthGrid(month: string): (string | null)[][] {
  const first = `${month}-01`;
  const lead = (new Date(utcOf(first)).getUTCDay() + 6) % 7;
  const days: (string | null)[] = Array.from({ length: lead }, () => null);
  for (let day = first; monthOf(day) === month; day = addDays(day, 1)) days.push(day);
  while (days.length % 7 !== 0) days.push(null);
  const weeks: (string | null)[][] = [];
  for (let i = 0; i < days.length; i += 7) weeks.push(days.slice(i, i + 7));
  return weeks;
}

// The day a key moves the focus to: a day left or right, a week up or down.
export function movedDay(day: string, key: string): string | null {
  const by = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 }[key];
  return by === undefined ? null : addDays(day, by);
}

// Two clicked days as a range: the earlier is `from`.
export function rangeOf(a: string, b: string): { from: string; to: string } {
  return a <= b ? { from: a, to: b } : { from: b, to: a };
}

// The last day a pick may reach and the last month shown.
export function dayDisabled(day: string, today: string): boolean {
  return day > today;
}

export function monthAfterDisabled(month: string, today: string): boolean {
  return month >= monthOf(today);
}

// A chosen range as a short range of dates in the language ("Sep 3 – 20, 2026").
export function rangeText(range: { from: string; to: string }, locale: string): string {
  const format = dateFormat(locale, 'UTC', { month: 'short', day: 'numeric', year: 'numeric' });
  return format.formatRange(utcOf(range.from), utcOf(range.to));
}

export function monthTitle(month: string, locale: string): string {
  return dateFormat(locale, 'UTC', { month: 'long', year: 'numeric' }).format(utcOf(`${month}-01`));
}

export function dayText(day: string, locale: string): string {
  return dateFormat(locale, 'UTC', { month: 'short', day: 'numeric', year: 'numeric' }).format(utcOf(day));
}

export function isRange(period: Period): period is { from: string; to: string } {
  return typeof period === 'object' && period !== null;
}
