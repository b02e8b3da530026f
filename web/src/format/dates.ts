// Durations, dates, relative times, axis ticks and month labels. Dates are shown in the
// language's locale and the effective zone (`zone`).

import { dateFormat } from './formatters';
import type { Translate } from './translate';

// "45m", "2h", "1h 30m".
export function minutesText(minutes: number, t: Translate): string {
  // Rounded first, so that 119.7 minutes reads "2h" rather than "1h 60m".
  const total = Math.round(minutes);
  if (total < 60) return t('{{minutes}}m', { minutes: total });
  const hours = Math.floor(total / 60);
  const rest = total % 60;
  return rest === 0 ? t('{{hours}}h', { hours }) : t('{{hours}}h {{minutes}}m', { hours, minutes: rest });
}

export function shortDay(ms: number, locale: string, zone: string): string {
  return dateFormat(locale, zone, { month: 'short', day: 'numeric' }).format(ms);
}

export function playedAtText(ms: number, locale: string, zone: string): string {
  return dateFormat(locale, zone, { month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' }).format(ms);
}

export function timeAndDay(ms: number, locale: string, zone: string): { time: string; day: string } {
  return {
    time: dateFormat(locale, zone, { hour: 'numeric', minute: '2-digit' }).format(ms),
    day: shortDay(ms, locale, zone),
  };
}

// "just now", "5 minutes ago" … "3 weeks ago", else the date.
export function relativeTime(ms: number, nowMs: number, locale: string, zone: string, t: Translate): string {
  const m = Math.round((nowMs - ms) / 60_000);
  if (m < 1) return t('just now');
  if (m < 60) return t('{{count}} minutes ago', { count: m });
  const h = Math.round(m / 60);
  if (h < 24) return t('{{count}} hours ago', { count: h });
  const d = Math.round(h / 24);
  if (d === 1) return t('yesterday');
  if (d < 14) return t('{{count}} days ago', { count: d });
  if (d < 60) return t('{{count}} weeks ago', { count: Math.round(d / 7) });
  return dateFormat(locale, zone, { day: 'numeric', month: 'short', year: 'numeric' }).format(ms);
}

const decimalsOf = (step: number) => Math.max(0, -Math.floor(Math.log10(step) + 1e-9));

// About `count` round ticks covering low to high.
export function axisTicks(low: number, high: number, count = 5): number[] {
  if (low === high) return [low];
  const raw = (high - low) / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= raw * (1 - 1e-12)) ?? 10 * power;
  const digits = decimalsOf(step);
  const round = (v: number) => Number(v.toFixed(digits));
  const first = Math.floor(low / step + 1e-9);
  const last = Math.ceil(high / step - 1e-9);
  const ticks: number[] = [];
  for (let i = first; i <= last; i++) ticks.push(round(i * step));
  return ticks;
}

export interface MonthLabel {
  index: number;
  x: number;
  text: string;
}

const MONTH_LABEL_GAP = 52;

// Labels of the months in a series of days ("2026-09-20"), at x = `xOf(index)`: the first day of
// each new month, every k-th month when one month is narrower than `distance` pixels, the year
// added when it differs from the last label's; a label within 52 pixels of the last kept one is
// dropped. With `firstIsMonth` false the first day's month gets no label: only months that
// begin after the series' start do.
export function monthLabels(
  days: readonly string[],
  xOf: (index: number) => number,
  monthWidth: number,
  distance: number,
  locale: string,
  firstIsMonth = true,
): MonthLabel[] {
  const spacing = [1, 2, 3, 6, 12].find((k) => k * monthWidth >= distance) ?? 12;
  const labels: MonthLabel[] = [];
  let lastMonth = firstIsMonth ? '' : (days[0]?.slice(0, 7) ?? '');
  let lastYear = '';
  days.forEach((day, index) => {
    const month = day.slice(0, 7);
    if (month === lastMonth) return;
    lastMonth = month;
    const monthNumber = Number(day.slice(5, 7));
    if (spacing > 1 && (monthNumber - 1) % spacing !== 0) return;
    const x = xOf(index);
    if (labels.length && x - labels[labels.length - 1].x < MONTH_LABEL_GAP) return;
    const year = day.slice(0, 4);
    const at = Date.UTC(Number(year), monthNumber - 1, 1);
    const text =
      year !== lastYear
        ? dateFormat(locale, 'UTC', { month: 'short', year: 'numeric' }).format(at)
        : dateFormat(locale, 'UTC', { month: 'short' }).format(at);
    lastYear = year;
    labels.push({ index, x, text });
  });
  return labels;
}
