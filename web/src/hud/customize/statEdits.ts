// The statistics a form edits: those of every table or of one table class (starting from the
// class's current statistics), a statistic switched on or off, the custom places and the
// defaults.
import { ClassStats, HudSettings, setClassStats } from '../settings';
import { defaultVisibleStats, StatKey } from '../stats';
import type { TablesTarget } from './hostRules';

export function targetStats(settings: HudSettings, target: TablesTarget): ClassStats {
  const own = target === 'all' ? undefined : settings.statsByTable[target];
  const stats = own ?? settings;
  return { visibleStats: [...stats.visibleStats], customStats: [...stats.customStats] };
}

export function withTargetStats(settings: HudSettings, target: TablesTarget, stats: ClassStats): HudSettings {
  if (target === 'all') return { ...settings, visibleStats: [...stats.visibleStats], customStats: [...stats.customStats] };
  return setClassStats(settings, target, stats);
}

export function hasOwnStats(settings: HudSettings, target: TablesTarget): boolean {
  return target !== 'all' && settings.statsByTable[target] !== undefined;
}

// On: appended to the visible statistics, and a custom place holding it emptied. Off: removed.
export function switchStat(stats: ClassStats, key: StatKey, on: boolean): ClassStats {
  const visibleStats = on
    ? stats.visibleStats.includes(key)
      ? [...stats.visibleStats]
      : [...stats.visibleStats, key]
    : stats.visibleStats.filter((k) => k !== key);
  return { visibleStats, customStats: stats.customStats.map((k) => (k !== null && visibleStats.includes(k) ? null : k)) };
}

export function setCustomPlace(stats: ClassStats, place: number, key: StatKey | null): ClassStats {
  return { visibleStats: [...stats.visibleStats], customStats: stats.customStats.map((k, i) => (i === place ? key : k)) };
}

export const DEFAULT_STATS: ClassStats = { visibleStats: [...defaultVisibleStats], customStats: [null, null, null] };

// The defaults exactly: the default statistics in their order and no custom place.
export function isDefaultStats(stats: ClassStats): boolean {
  return (
    stats.visibleStats.length === defaultVisibleStats.length &&
    stats.visibleStats.every((key, i) => key === defaultVisibleStats[i]) &&
    stats.customStats.every((key) => key === null)
  );
}

// The keys shown by the target elsewhere than a place: visible, or in another custom place.
export function shownElsewhere(stats: ClassStats, place: number | null): StatKey[] {
  return [...stats.visibleStats, ...stats.customStats.filter((k, i): k is StatKey => k !== null && i !== place)];
}
