// Sizes on disk in steps of 1,024 ("bytes", "KB", "MB", "GB"), the data summary's text, and the
// local stamp that names a backup folder.
import { fixed, whole } from '../format/numbers';

const UNITS = ['bytes', 'KB', 'MB', 'GB'] as const;

// Whole in bytes; in the larger units one decimal below 10 and none from 10 on.
export function sizeText(bytes: number, locale: string): string {
  let value = Math.max(0, bytes);
  let unit = 0;
  while (value >= 1024 && unit < UNITS.length - 1) {
    value /= 1024;
    unit += 1;
  }
  if (unit === 0) return `${whole(Math.round(value), locale)} ${UNITS[0]}`;
  return `${value < 10 ? fixed(value, locale, 1) : whole(Math.round(value), locale)} ${UNITS[unit]}`;
}

export interface DataSummary {
  hands: number | null;
  bytes: number;
}

export function readDataSummary(value: unknown): DataSummary | null {
  if (!value || typeof value !== 'object') return null;
  const { hands, bytes } = value as Record<string, unknown>;
  if (typeof bytes !== 'number') return null;
  return { hands: typeof hands === 'number' ? hands : null, bytes };
}

type Translate = (key: string, values?: Record<string, unknown>) => string;

// The size alone when the hands were not counted, else "{{n}} hands · {{size}}".
export function summaryText(summary: DataSummary, locale: string, t: Translate): string {
  const size = sizeText(summary.bytes, locale);
  if (summary.hands === null) return size;
  return t('{{n}} hands · {{size}}', { count: summary.hands, n: whole(summary.hands, locale), size });
}

// "2026-03-07 09-05": the local date and time, every part two digits but the year.
export function backupStamp(at: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())} ${two(at.getHours())}-${two(at.getMinutes())}`;
}
