// The `reports` section of the settings, read key by key so that any stored value gives valid
// choices: the page's own view, and the keys the reports' other pages keep there (the
// builder's set-ups, goals, hidden suggestions, tour flags), each kept by its own rule. The
// section is written back whole: what was read, with the change on top, and any key this
// reader does not know left as stored.
import type { Position } from '../../format/cards';
import { readPeriod, type Period } from '../../format/period';
import { isPlainObject } from '../../query/jsonValues';

export type ReportsMode = 'beginner' | 'expert';
export type ReportsGame = 'cash' | 'tournament';
export type ReportsTab = 'results' | 'where' | 'time' | 'tournaments' | 'leaks';
export type WhereGrouping = 'position' | 'stakes' | 'tableSize' | 'holding';
export type TimeGrouping = 'month' | 'weekday' | 'hour' | 'sessionLength';
export type RowSort = 'group' | 'hands' | 'net' | 'bbPer100' | 'evBbPer100';

export const TABS: readonly ReportsTab[] = ['results', 'where', 'time', 'tournaments', 'leaks'];
export const WHERE_GROUPINGS: readonly WhereGrouping[] = ['position', 'stakes', 'tableSize', 'holding'];
export const TIME_GROUPINGS: readonly TimeGrouping[] = ['month', 'weekday', 'hour', 'sessionLength'];
export const ROW_SORTS: readonly RowSort[] = ['group', 'hands', 'net', 'bbPer100', 'evBbPer100'];
export const MIN_HANDS: readonly number[] = [0, 5, 20, 50, 100, 200, 500, 1000];
export const MONEY_KEYS: readonly string[] = ['eur', 'usd', 'gbp', 'cad', 'play'];
const SITES: readonly string[] = ['pokerstars', 'winamax', 'partypoker', 'ggpoker'];

export interface ReportsView {
  game: ReportsGame | null;
  period: Period;
  tableSize: string;
  tab: ReportsTab;
  grouping: WhereGrouping;
  minHands: number;
  sort: RowSort;
  descending: boolean;
  timeGrouping: TimeGrouping;
  timeSort: RowSort;
  timeDescending: boolean;
  chartView: 'chart' | 'table';
  money: string | null;
  tournamentMoney: string | null;
  site: string | null;
}

export const BUILDER_GROUPINGS = [
  'position',
  'stakes',
  'tableSize',
  'month',
  'weekday',
  'hour',
  'holding',
  'preflopSpot',
  'stackDepth',
  'tournamentFormat',
  'session',
  'day',
] as const;
export type BuilderGrouping = (typeof BUILDER_GROUPINGS)[number];

export const BUILDER_METRICS = [
  'hands',
  'share',
  'net',
  'netBb',
  'bbPer100',
  'evBbPer100',
  'luckBb',
  'vpip',
  'pfr',
  'gap',
  'limp',
  'threeBet',
  'sawFlop',
  'wtsd',
  'wsd',
  'showdownBb',
  'nonShowdownBb',
  'rfi',
  'coldCall',
  'calledSteal',
  'threeBetSteal',
  'cbet',
  'cbetIp',
  'cbetOop',
  'riverCbet',
  'foldToCheckRaise',
  'afq',
  'wonWithoutShowdown',
] as const;
export type BuilderMetric = (typeof BUILDER_METRICS)[number];
const DEFAULT_METRICS: readonly BuilderMetric[] = ['hands', 'netBb', 'bbPer100', 'evBbPer100', 'vpip', 'pfr', 'wtsd', 'wsd'];

// Positions in table order.
export const TABLE_ORDER: readonly Position[] = ['utg', 'utg1', 'utg2', 'mp', 'lj', 'hj', 'co', 'btn', 'sb', 'bb'];

export interface BuilderSetup {
  grouping: BuilderGrouping;
  then: BuilderGrouping | null;
  metrics: BuilderMetric[];
  positions: Position[];
  showdown: 'any' | 'yes' | 'no';
  minHands: number;
  sort: { by: 'group' | BuilderMetric; descending: boolean };
}

export interface SavedSetup {
  name: string;
  setup: BuilderSetup;
}

export type GoalSource = 'yours' | 'usual' | 'leaks' | 'habits';

export interface Goal {
  id: string;
  stat: string;
  position: Position | null;
  low: number;
  high: number;
  source: GoalSource;
}

export interface ReportsSettings {
  mode: ReportsMode;
  introDone: boolean;
  habitsTourDone: boolean;
  builderTourDone: boolean;
  builder: BuilderSetup | null;
  saved: SavedSetup[];
  view: ReportsView;
  goals: Goal[];
  hiddenSuggestions: string[];
}

export const MAX_SAVED = 50;
export const MAX_SAVED_NAME = 60;
export const MAX_GOALS = 12;
export const MAX_HIDDEN = 100;

const oneOf = <T extends string>(value: unknown, options: readonly T[], fallback: T): T =>
  typeof value === 'string' && (options as readonly string[]).includes(value) ? (value as T) : fallback;
const numberOf = (value: unknown, options: readonly number[], fallback: number): number =>
  typeof value === 'number' && options.includes(value) ? value : fallback;

export function defaultReportsView(): ReportsView {
  return readView(undefined);
}

function readView(value: unknown): ReportsView {
  const raw = isPlainObject(value) ? value : {};
  const money = (v: unknown) => (typeof v === 'string' && MONEY_KEYS.includes(v) ? v : null);
  return {
    game: raw.game === 'cash' || raw.game === 'tournament' ? raw.game : null,
    period: readPeriod(raw.period) ?? 'all',
    tableSize: typeof raw.tableSize === 'string' && /^(all|\d{1,2})$/.test(raw.tableSize) ? raw.tableSize : 'all',
    tab: oneOf(raw.tab, TABS, 'results'),
    grouping: oneOf(raw.grouping, WHERE_GROUPINGS, 'position'),
    minHands: numberOf(raw.minHands, MIN_HANDS, 0),
    sort: oneOf(raw.sort, ROW_SORTS, 'group'),
    descending: raw.descending !== false,
    timeGrouping: oneOf(raw.timeGrouping, TIME_GROUPINGS, 'month'),
    timeSort: oneOf(raw.timeSort, ROW_SORTS, 'group'),
    timeDescending: raw.timeDescending !== false,
    chartView: raw.chartView === 'table' ? 'table' : 'chart',
    money: money(raw.money),
    tournamentMoney: money(raw.tournamentMoney),
    site: typeof raw.site === 'string' && SITES.includes(raw.site) ? raw.site : null,
  };
}

function inOrder<T extends string>(value: unknown, order: readonly T[]): T[] {
  if (!Array.isArray(value)) return [];
  return order.filter((item) => value.includes(item));
}

export function readBuilderSetup(value: unknown): BuilderSetup | null {
  if (!isPlainObject(value)) return null;
  const grouping = oneOf(value.grouping, BUILDER_GROUPINGS, 'position');
  const then = oneOf<BuilderGrouping | 'none'>(value.then, BUILDER_GROUPINGS, 'none');
  const metrics = Array.isArray(value.metrics) ? inOrder(value.metrics, BUILDER_METRICS) : [...DEFAULT_METRICS];
  const sort = isPlainObject(value.sort) ? value.sort : {};
  const by = sort.by === 'group' ? 'group' : oneOf<BuilderMetric | 'group'>(sort.by, BUILDER_METRICS, 'group');
  return {
    grouping,
    then: then === 'none' || then === grouping ? null : then,
    metrics: metrics.length ? metrics : [...DEFAULT_METRICS],
    positions: inOrder(value.positions, TABLE_ORDER),
    showdown: oneOf(value.showdown, ['any', 'yes', 'no'] as const, 'any'),
    minHands: numberOf(value.minHands, MIN_HANDS, 0),
    sort: { by, descending: sort.descending === true },
  };
}

// A saved set-up's name: trimmed, inner white space made one space; none when empty or longer
// than 60 characters.
export function savedName(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const name = value.trim().replace(/\s+/g, ' ');
  return name.length > 0 && [...name].length <= MAX_SAVED_NAME ? name : null;
}

function readSaved(value: unknown): SavedSetup[] {
  if (!Array.isArray(value)) return [];
  const kept: SavedSetup[] = [];
  for (const item of value) {
    if (kept.length >= MAX_SAVED) break;
    if (!isPlainObject(item)) continue;
    const name = savedName(item.name);
    const setup = readBuilderSetup(item.setup);
    if (name === null || setup === null || kept.some((s) => s.name === name)) continue;
    kept.push({ name, setup });
  }
  return kept;
}

function readGoals(value: unknown): Goal[] {
  if (!Array.isArray(value)) return [];
  const kept: Goal[] = [];
  for (const item of value) {
    if (kept.length >= MAX_GOALS) break;
    if (!isPlainObject(item)) continue;
    const { id, stat, low, high } = item;
    if (typeof id !== 'string' || id === '' || typeof stat !== 'string' || stat === '') continue;
    if (typeof low !== 'number' || typeof high !== 'number' || !Number.isFinite(low) || !Number.isFinite(high)) continue;
    const position = oneOf<Position | 'none'>(item.position, TABLE_ORDER, 'none');
    const goal: Goal = {
      id,
      stat,
      position: position === 'none' ? null : position,
      // -0 is written as 0: read as 0 so that a second reading gives the same.
      low: low + 0,
      high: high + 0,
      source: oneOf(item.source, ['yours', 'usual', 'leaks', 'habits'] as const, 'yours'),
    };
    if (kept.some((g) => g.id === id || (g.stat === goal.stat && g.position === goal.position))) continue;
    kept.push(goal);
  }
  return kept;
}

const HIDDEN_SUGGESTION = /^(leaks|habits):[A-Za-z0-9]+:(under|over)$/;

function readHidden(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const kept = [...new Set(value.filter((item): item is string => typeof item === 'string' && HIDDEN_SUGGESTION.test(item)))];
  return kept.slice(0, MAX_HIDDEN);
}

export function readReportsSettings(value: unknown): ReportsSettings {
  const raw = isPlainObject(value) ? value : {};
  return {
    mode: raw.mode === 'expert' ? 'expert' : 'beginner',
    introDone: raw.introDone === true,
    habitsTourDone: raw.habitsTourDone === true,
    builderTourDone: raw.builderTourDone === true,
    builder: readBuilderSetup(raw.builder),
    saved: readSaved(raw.saved),
    view: readView(raw.view),
    goals: readGoals(raw.goals),
    hiddenSuggestions: readHidden(raw.hiddenSuggestions),
  };
}

export interface ReportsChange {
  mode?: ReportsMode;
  introDone?: boolean;
  view?: Partial<ReportsView>;
}

// The section to write: the stored one read by its rules, the change on top (a view change is
// merged into the view), and the keys this reader does not know as they were.
export function changedReportsSection(stored: unknown, change: ReportsChange): Record<string, unknown> {
  const read = readReportsSettings(stored);
  const { view, ...rest } = change;
  return {
    ...(isPlainObject(stored) ? stored : {}),
    ...read,
    ...rest,
    view: { ...read.view, ...(view ?? {}) },
  };
}
