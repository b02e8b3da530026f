// The widgets' own choices in a layout, each normalised so that only a real choice is kept: the
// key stats (known stat ids, each once, 1 to 24, not the usual list), the key-stats table size
// (2 to 10) and the sites a widget counts (known sites the widget may count, in the site list's
// order, neither none nor all of them). Empty objects are left out.
import { GGPOKER_SITE, keepsOpponentsOf, siteRegistry } from '../../hud/sites';
import { isStatKey, type StatKey } from '../../hud/stats';
import { isPlainObject } from '../../query/jsonValues';
import { isWidgetId, widgetEntry, type WidgetId } from '../catalogue';
import { isUsualKeyStats, MOST_KEY_STATS } from './defaults';
import type { CountedSites, StatGaugesChoice, WidgetSettings } from './types';

// Every site a widget may count, in the site list's order.
const KNOWN_SITES: readonly string[] = [...siteRegistry.map((entry) => entry.key), GGPOKER_SITE.key];

export function countableSites(widget: WidgetId): readonly string[] {
  const kind = widgetEntry(widget).sites;
  if (kind === 'none') return [];
  return kind === 'players' ? KNOWN_SITES.filter(keepsOpponentsOf) : KNOWN_SITES;
}

// Null when the list is not a real choice (none left, or the usual key stats).
export function normaliseKeyStats(value: unknown): StatKey[] | null {
  if (!Array.isArray(value)) return null;
  const stats = [...new Set(value.filter(isStatKey))].slice(0, MOST_KEY_STATS);
  return stats.length === 0 || isUsualKeyStats(stats) ? null : stats;
}

export function normaliseSeats(value: unknown): number | null {
  return Number.isInteger(value) && (value as number) >= 2 && (value as number) <= 10 ? (value as number) : null;
}

// Sites named as a list or as a single site; null when none or every countable one is named.
export function normaliseSites(widget: WidgetId, named: readonly unknown[]): CountedSites | null {
  const countable = countableSites(widget);
  const sites = countable.filter((site) => named.includes(site));
  return sites.length === 0 || sites.length === countable.length ? null : { sites };
}

function readCounted(widget: WidgetId, value: unknown): CountedSites | null {
  if (!isPlainObject(value)) return null;
  if (Array.isArray(value.sites)) return normaliseSites(widget, value.sites);
  return typeof value.site === 'string' ? normaliseSites(widget, [value.site]) : null;
}

// The settings with empty parts left out; undefined when nothing is left.
export function prunedSettings(settings: WidgetSettings): WidgetSettings | undefined {
  const gauges: StatGaugesChoice = {};
  if (settings.statGauges?.stats) gauges.stats = settings.statGauges.stats;
  if (settings.statGauges?.seats !== undefined) gauges.seats = settings.statGauges.seats;
  const counted = Object.fromEntries(Object.entries(settings.counted ?? {}).filter(([, entry]) => entry !== undefined));
  const pruned: WidgetSettings = {};
  if (Object.keys(gauges).length > 0) pruned.statGauges = gauges;
  if (Object.keys(counted).length > 0) pruned.counted = counted;
  return Object.keys(pruned).length > 0 ? pruned : undefined;
}

export function readWidgetSettings(value: unknown): WidgetSettings | undefined {
  if (!isPlainObject(value)) return undefined;
  const settings: WidgetSettings = {};
  if (isPlainObject(value.statGauges)) {
    const stats = normaliseKeyStats(value.statGauges.stats);
    const seats = normaliseSeats(value.statGauges.seats);
    settings.statGauges = { ...(stats ? { stats } : {}), ...(seats !== null ? { seats } : {}) };
  }
  if (isPlainObject(value.counted)) {
    const counted: Partial<Record<WidgetId, CountedSites>> = {};
    for (const [key, entry] of Object.entries(value.counted)) {
      if (!isWidgetId(key)) continue;
      const sites = readCounted(key, entry);
      if (sites) counted[key] = sites;
    }
    settings.counted = counted;
  }
  return prunedSettings(settings);
}
