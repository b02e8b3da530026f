// The user's statistics as `hero_statistics` answers them, read defensively: one record of
// counters overall and one per position group, the summaries over the scope, today and the
// period, the days played, the hands per table size and the kinds of money.
import { isStatKey, StatKey } from '../hud/stats';
import type { Pair } from '../hud/types';
import { isPlainObject } from '../query/jsonValues';
import { POSITION_GROUPS, PositionGroup } from './positions';

export interface StatsRecord {
  hands: number;
  counters: Partial<Record<StatKey, Pair>>;
}

export interface StatsSummary {
  hands: number;
  bbPer100: number | null;
  flopsSeen: number | null;
}

export interface SeatsCount {
  seats: number;
  hands: number;
}

export interface MoneyKind {
  money: string;
  hands: number;
}

export interface StatisticsAnswer {
  overall: StatsRecord;
  positions: Record<PositionGroup, StatsRecord>;
  summary: StatsSummary;
  today: StatsSummary;
  inPeriod: StatsSummary;
  firstDay: string | null;
  lastDay: string | null;
  handsBySeats: SeatsCount[];
  commonestSeats: number | null;
  seats: number | null;
  money: string | null;
  moneyKinds: MoneyKind[];
}

const NO_CHANCES: Pair = { count: 0, total: 0 };

const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : 0);
const numberOrNull = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const textOrNull = (value: unknown): string | null => (typeof value === 'string' ? value : null);

export function counterOf(record: StatsRecord | undefined, key: StatKey): Pair {
  return record?.counters[key] ?? NO_CHANCES;
}

export function readStatsRecord(value: unknown): StatsRecord {
  const raw = isPlainObject(value) ? value : {};
  const counters: Partial<Record<StatKey, Pair>> = {};
  for (const [key, pair] of Object.entries(raw)) {
    if (!isStatKey(key) || !isPlainObject(pair)) continue;
    counters[key] = { count: count(pair.count), total: count(pair.total) };
  }
  return { hands: count(raw.hands), counters };
}

function readSummary(value: unknown): StatsSummary {
  const raw = isPlainObject(value) ? value : {};
  return { hands: count(raw.hands), bbPer100: numberOrNull(raw.bbPer100), flopsSeen: numberOrNull(raw.flopsSeen) };
}

function readList<T>(value: unknown, read: (item: Record<string, unknown>) => T | null): T[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item) => {
    const got = isPlainObject(item) ? read(item) : null;
    return got === null ? [] : [got];
  });
}

// The answer, or none when it is not one with its summaries (then nothing is shown from it).
export function readStatisticsAnswer(value: unknown): StatisticsAnswer | null {
  if (!isPlainObject(value) || !isPlainObject(value.summary) || !isPlainObject(value.today)) return null;
  const positions = Object.fromEntries(POSITION_GROUPS.map((group) => [group, readStatsRecord(value[group])])) as Record<
    PositionGroup,
    StatsRecord
  >;
  return {
    overall: readStatsRecord(value.overall),
    positions,
    summary: readSummary(value.summary),
    today: readSummary(value.today),
    inPeriod: readSummary(value.inPeriod),
    firstDay: textOrNull(value.firstDay),
    lastDay: textOrNull(value.lastDay),
    handsBySeats: readList(value.handsBySeats, (item) =>
      typeof item.seats === 'number' ? { seats: item.seats, hands: count(item.hands) } : null,
    ),
    commonestSeats: numberOrNull(value.commonestSeats),
    seats: numberOrNull(value.seats),
    money: textOrNull(value.money),
    moneyKinds: readList(value.moneyKinds, (item) =>
      typeof item.money === 'string' ? { money: item.money, hands: count(item.hands) } : null,
    ),
  };
}
