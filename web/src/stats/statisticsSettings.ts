// The Statistics page's saved choices, the settings section `statistics`, read key by key so
// that any stored value (missing, of a wrong type, of an older shape) gives valid choices, the
// defaults standing in for what cannot be read.
import { readPeriod, type Period } from '../format/period';
import { siteEntry } from '../hud/sites';
import { isPlainObject } from '../query/jsonValues';

export type StatisticsGame = 'cash' | 'tournament';
export type StatisticsSeats = 'all' | 'most' | number;
export type StatisticsMode = 'beginner' | 'intermediate' | 'expert';
export type MoneyKindKey = 'eur' | 'usd' | 'gbp' | 'cad' | 'play';

export interface StatColorChoice {
  cold: string | null;
  hot: string | null;
}

export interface StatisticsSettings {
  game: StatisticsGame;
  seats: StatisticsSeats;
  lessonsDone: boolean;
  lessonsFinished: number[];
  mode: StatisticsMode;
  period: Period;
  money: MoneyKindKey | null;
  site: string | null;
  colors: StatColorChoice;
}

export const LESSON_COUNT = 8;
const MONEY_KINDS: readonly string[] = ['eur', 'usd', 'gbp', 'cad', 'play'];
const MODES: readonly string[] = ['beginner', 'intermediate', 'expert'];

export function defaultStatisticsSettings(): StatisticsSettings {
  return {
    game: 'cash',
    seats: 'most',
    lessonsDone: false,
    lessonsFinished: [],
    mode: 'beginner',
    period: 'all',
    money: null,
    site: null,
    colors: { cold: null, hot: null },
  };
}

function readSeats(value: unknown): StatisticsSeats {
  if (value === 'all' || value === 'most') return value;
  return typeof value === 'number' && Number.isInteger(value) && value >= 2 && value <= 10 ? value : 'most';
}

function readLessons(value: unknown): number[] {
  if (!Array.isArray(value)) return [];
  const indexes = value.filter((n): n is number => typeof n === 'number' && Number.isInteger(n) && n >= 0 && n < LESSON_COUNT);
  return [...new Set(indexes)].sort((a, b) => a - b);
}

function readColor(value: unknown): string | null {
  return typeof value === 'string' && /^#[0-9a-fA-F]{6}$/.test(value) ? value.toLowerCase() : null;
}

export function readStatisticsSettings(value: unknown): StatisticsSettings {
  const raw = isPlainObject(value) ? value : {};
  const colors = isPlainObject(raw.colors) ? raw.colors : {};
  return {
    game: raw.game === 'tournament' ? 'tournament' : 'cash',
    seats: readSeats(raw.seats),
    lessonsDone: raw.lessonsDone === true,
    lessonsFinished: readLessons(raw.lessonsFinished),
    mode: typeof raw.mode === 'string' && MODES.includes(raw.mode) ? (raw.mode as StatisticsMode) : 'beginner',
    period: readPeriod(raw.period) ?? 'all',
    money: typeof raw.money === 'string' && MONEY_KINDS.includes(raw.money) ? (raw.money as MoneyKindKey) : null,
    site: typeof raw.site === 'string' && siteEntry(raw.site) ? raw.site : null,
    colors: { cold: readColor(colors.cold), hot: readColor(colors.hot) },
  };
}
