// The calendar's rules: the days played (count, net and wins of unknown prize per day of the
// start on the user's clock), how many weeks fit a width, the weeks Monday to Sunday ending with
// the week of today, the month names above them, each day's colour level, the counts under the
// grid and the facts (best and worst day, best day of the week, longest run, average day).
import { addDays, dayKey } from '../../../format/zones';
import { tournamentNet, type CashSession, type TournamentPlayed } from './dashboardAnswer';

export interface DayPlayed {
  count: number;
  net: number;
  unknownWins: number;
}

export function daysPlayed(
  sessions: readonly CashSession[],
  tournaments: readonly TournamentPlayed[],
  zone: string,
): Map<string, DayPlayed> {
  const days = new Map<string, DayPlayed>();
  const add = (ms: number, net: number, unknownWin: boolean) => {
    const day = dayKey(ms, zone);
    const was = days.get(day) ?? { count: 0, net: 0, unknownWins: 0 };
    days.set(day, { count: was.count + 1, net: was.net + net, unknownWins: was.unknownWins + (unknownWin ? 1 : 0) });
  };
  for (const one of sessions) add(one.startedMs, one.net, false);
  for (const one of tournaments) add(one.startedMs, tournamentNet(one) ?? 0, one.prizeUnknown);
  return days;
}

export const DAY_NAMES_PX = 28;
export const CELL_GAP_PX = 3;
const MIN_CELL_PX = 12;

export function weeksFitting(widthPx: number): number {
  return Math.max(1, Math.min(52, Math.floor((widthPx - DAY_NAMES_PX + CELL_GAP_PX) / (MIN_CELL_PX + CELL_GAP_PX))));
}

export function cellPx(widthPx: number, weeks: number): number {
  return (widthPx - DAY_NAMES_PX + CELL_GAP_PX) / weeks - CELL_GAP_PX;
}

const dayDate = (day: string) => new Date(`${day}T00:00:00Z`);
// 0 for Monday … 6 for Sunday.
export const weekdayOf = (day: string) => (dayDate(day).getUTCDay() + 6) % 7;

export interface CalendarWeek {
  monday: string;
  // Seven days, Monday first; null after today.
  days: (string | null)[];
  // The month's number (1 to 12) written above the week, or none.
  month: number | null;
}

export function calendarWeeks(today: string, weeks: number): CalendarWeek[] {
  const lastMonday = addDays(today, -weekdayOf(today));
  const list: CalendarWeek[] = [];
  for (let w = weeks - 1; w >= 0; w--) {
    const monday = addDays(lastMonday, -7 * w);
    const days = Array.from({ length: 7 }, (_, i) => addDays(monday, i)).map((day) => (day <= today ? day : null));
    const month = Number(monday.slice(5, 7));
    const before = list.length ? Number(list[list.length - 1].monday.slice(5, 7)) : null;
    list.push({ monday, days, month: before === month ? null : month });
  }
  // The first week's name goes when another follows within the first three weeks.
  if (list.length && list.slice(1, 3).some((week) => week.month !== null)) list[0] = { ...list[0], month: null };
  return list;
}

// 0: not played; "even": played, net 0; else 1 to 4 with the sign of the net.
export type DayLevel = 0 | 'even' | { won: boolean; level: 1 | 2 | 3 | 4 };

export function dayLevel(played: DayPlayed | undefined, largest: number): DayLevel {
  if (!played) return 0;
  if (played.net === 0) return 'even';
  const level = Math.min(4, Math.max(1, Math.ceil((4 * Math.abs(played.net)) / (largest || 1)))) as 1 | 2 | 3 | 4;
  return { won: played.net > 0, level };
}

export const LEVEL_STRENGTH = [0.3, 0.5, 0.75, 1] as const;

export interface CalendarSummary {
  shownDays: string[];
  largest: number;
  played: number;
  won: number;
  lost: number;
}

export function calendarSummary(weeks: readonly CalendarWeek[], days: ReadonlyMap<string, DayPlayed>): CalendarSummary {
  const shownDays = weeks.flatMap((week) => week.days.filter((day): day is string => day !== null && days.has(day)));
  const nets = shownDays.map((day) => (days.get(day) as DayPlayed).net);
  return {
    shownDays,
    largest: nets.reduce((max, net) => Math.max(max, Math.abs(net)), 0),
    played: shownDays.length,
    won: nets.filter((net) => net > 0).length,
    lost: nets.filter((net) => net < 0).length,
  };
}

export type CalendarFact =
  | { kind: 'bestDay' | 'worstDay'; day: string; net: number; count: number }
  | { kind: 'bestWeekday'; weekday: number; net: number; days: number }
  | { kind: 'longestRun'; days: number; from: string }
  | { kind: 'averageDay'; net: number };

// `shownDays`: the played days of the weeks, in date order.
export function calendarFacts(shownDays: readonly string[], days: ReadonlyMap<string, DayPlayed>): CalendarFact[] {
  if (!shownDays.length) return [];
  const facts: CalendarFact[] = [];
  const of = (day: string) => days.get(day) as DayPlayed;
  let best: string | null = null;
  let worst: string | null = null;
  for (const day of shownDays) {
    const net = of(day).net;
    if (net > 0 && (best === null || net > of(best).net)) best = day;
    if (net < 0 && (worst === null || net < of(worst).net)) worst = day;
  }
  if (best) facts.push({ kind: 'bestDay', day: best, net: of(best).net, count: of(best).count });
  if (worst) facts.push({ kind: 'worstDay', day: worst, net: of(worst).net, count: of(worst).count });
  const byWeekday = Array.from({ length: 7 }, () => ({ net: 0, days: 0 }));
  for (const day of shownDays) {
    const at = byWeekday[weekdayOf(day)];
    at.net += of(day).net;
    at.days += 1;
  }
  let weekday = -1;
  byWeekday.forEach((at, i) => {
    if (at.days > 0 && (weekday === -1 || at.net > byWeekday[weekday].net)) weekday = i;
  });
  facts.push({ kind: 'bestWeekday', weekday, net: byWeekday[weekday].net, days: byWeekday[weekday].days });
  let run = { days: 0, from: '' };
  let current = { days: 0, from: '' };
  shownDays.forEach((day, i) => {
    current = i > 0 && addDays(shownDays[i - 1], 1) === day ? { days: current.days + 1, from: current.from } : { days: 1, from: day };
    if (current.days > run.days) run = current;
  });
  facts.push({ kind: 'longestRun', days: run.days, from: run.from });
  const total = shownDays.reduce((sum, day) => sum + of(day).net, 0);
  facts.push({ kind: 'averageDay', net: Math.round(total / shownDays.length) });
  return facts;
}

const REM_PX = 16;
const BEYOND_CONTENT_PX = 34;

// Facts shown at least: 5 from 64 rem of widget width, 3 from 42 rem, else as many as fit.
export function leastFacts(contentPx: number): number {
  const widget = contentPx + BEYOND_CONTENT_PX;
  if (widget >= 64 * REM_PX) return 5;
  if (widget >= 42 * REM_PX) return 3;
  return 0;
}

const FACT_PX = 170;

export function factsShown(contentPx: number, available: number): number {
  return Math.min(available, Math.max(leastFacts(contentPx), Math.floor(contentPx / FACT_PX)));
}
