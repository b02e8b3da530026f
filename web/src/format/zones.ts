// Time zones: played-at wall times turned into instants, zone offsets (cached per quarter
// hour, since long hand lists convert thousands of times), day keys and zone labels.

import { dayInZone } from '../query/clock';

export type SiteZone = 'ET' | 'CET' | 'GMT' | 'UTC' | 'local';

export interface PlayedAt {
  local: string;
  zone: string;
}

const SITE_ZONES: Record<string, string | null> = {
  ET: 'America/New_York',
  CET: 'Europe/Paris',
  GMT: 'UTC',
  UTC: 'UTC',
  local: null,
};

const QUARTER_HOUR_MS = 900_000;
const OFFSET_CACHE_LIMIT = 20_000;
const ZONE_RECHECK_MS = 60_000;

const offsets = new Map<string, number>();
const validZones = new Map<string, boolean>();
let computer: { zone: string; readAt: number } | null = null;

// Whether the runtime accepts `name` as a time zone.
export function isValidZone(name: string | null | undefined): name is string {
  if (!name) return false;
  let valid = validZones.get(name);
  if (valid === undefined) {
    try {
      new Intl.DateTimeFormat('en-US', { timeZone: name });
      valid = true;
    } catch {
      valid = false;
    }
    validZones.set(name, valid);
  }
  return valid;
}

// The computer's zone, read again at most once a minute.
export function computerZone(now: number = Date.now()): string {
  if (!computer || now - computer.readAt >= ZONE_RECHECK_MS || now < computer.readAt) {
    computer = { zone: Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC', readAt: now };
  }
  return computer.zone;
}

// The chosen zone (the `timeZone` setting) when the runtime knows it, else the computer's.
export function effectiveZone(chosen: string | null | undefined, now?: number): string {
  return isValidZone(chosen) ? chosen : computerZone(now);
}

const offsetParts = new Map<string, Intl.DateTimeFormat>();

function measureOffset(zone: string, ms: number): number {
  let format = offsetParts.get(zone);
  if (!format) {
    format = new Intl.DateTimeFormat('en-US', {
      timeZone: zone,
      hourCycle: 'h23',
      year: 'numeric',
      month: 'numeric',
      day: 'numeric',
      hour: 'numeric',
      minute: 'numeric',
      second: 'numeric',
    });
    offsetParts.set(zone, format);
  }
  const seen: Record<string, number> = {};
  for (const part of format.formatToParts(new Date(ms))) if (part.type !== 'literal') seen[part.type] = Number(part.value);
  const asUtc = Date.UTC(seen.year, seen.month - 1, seen.day, seen.hour % 24, seen.minute, seen.second);
  return Math.round((asUtc - (ms - (((ms % 1000) + 1000) % 1000))) / 60_000);
}

// The offset of a zone at an instant, in minutes east of UTC.
export function zoneOffset(zone: string, ms: number): number {
  const key = `${zone}|${Math.floor(ms / QUARTER_HOUR_MS)}`;
  let offset = offsets.get(key);
  if (offset === undefined) {
    if (offsets.size >= OFFSET_CACHE_LIMIT) offsets.clear();
    offset = measureOffset(zone, ms);
    offsets.set(key, offset);
  }
  return offset;
}

// The instant of a wall time W in a zone: W less the zone's offset at (W less its offset at W).
function wallToInstant(wall: number, zone: string | null): number {
  if (!zone || !isValidZone(zone)) return wall;
  const guess = wall - zoneOffset(zone, wall) * 60_000;
  return wall - zoneOffset(zone, guess) * 60_000;
}

function siteZone(zone: string): string | null {
  if (zone === 'local') return computerZone();
  return zone in SITE_ZONES ? SITE_ZONES[zone] : null;
}

// "2026-09-20T09:08:36" as a UTC time, or NaN.
function wallTime(local: string): number {
  const m = /^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2}))?/.exec(local);
  if (!m) return Number.NaN;
  return Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +(m[6] ?? 0));
}

// The instant at which a played-at time happened; an unknown zone name keeps the wall time.
export function playedAtInstant(playedAt: PlayedAt): number {
  return wallToInstant(wallTime(playedAt.local), siteZone(playedAt.zone));
}

// The instant of midnight starting a day ("2026-09-20") in a zone.
export function startOfDay(day: string, zone: string): number {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day);
  if (!m) return Number.NaN;
  return wallToInstant(Date.UTC(+m[1], +m[2] - 1, +m[3]), zone);
}

// A day key moved by whole days (back for a negative count); a text that is no day key stays.
export function addDays(day: string, days: number): string {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day);
  if (!m) return day;
  return new Date(Date.UTC(+m[1], +m[2] - 1, +m[3] + days)).toISOString().slice(0, 10);
}

// The day after a day key.
export function nextDay(day: string): string {
  return addDays(day, 1);
}

// The day key of an instant, in the zone named or else the effective zone of `chosen`.
export function dayKey(ms: number, zone?: string | null, chosen?: string | null): string {
  return dayInZone(ms, zone || effectiveZone(chosen));
}

// "UTC", "UTC+2", "UTC-3", "UTC+5:45".
export function offsetLabel(minutes: number): string {
  if (minutes === 0) return 'UTC';
  const size = Math.abs(minutes);
  const rest = size % 60;
  return `UTC${minutes > 0 ? '+' : '-'}${Math.floor(size / 60)}${rest ? `:${String(rest).padStart(2, '0')}` : ''}`;
}

// "Argentina / Buenos Aires (America)" for America/Argentina/Buenos_Aires; "UTC" for UTC.
export function zoneDisplayName(name: string): string {
  const parts = name.split('/').map((part) => part.replace(/_/g, ' '));
  if (parts.length === 1) return parts[0];
  return `${parts.slice(1).join(' / ')} (${parts[0]})`;
}

export function allZones(): string[] {
  return Intl.supportedValuesOf('timeZone');
}
