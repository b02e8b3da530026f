// The player panel's eight key statistics and their bars: the value at which a bar is full
// (60 for VPIP, 50 for PFR, 20 for 3-Bet and 4-Bet, 6 for AF, 100 for CB, 50 for WTSD, else
// 100 for a percent and 6 for a ratio), where the value and the usual range stand on it, and
// the tooltip "{{stat}}: {{value}}, {{done}} of {{total}}".
import { formatNumber, StatDef, statDef, StatKey, statValue } from '../hud/stats';
import type { Pair } from '../hud/types';
import type { Translate } from '../format/translate';
import { fractionOn } from '../stats/statBarScale';
import { fullValue } from '../stats/values';

export const KEY_STATS: readonly StatKey[] = ['vpip', 'pfr', 'threeBet', 'af', 'cbet', 'foldToCbet', 'wtsd', 'wsd'];
export const KEY_STAT_DEFS: readonly StatDef[] = KEY_STATS.map((key) => statDef(key)!);

const BAR_TOPS: Partial<Record<StatKey, number>> = { vpip: 60, pfr: 50, threeBet: 20, fourBet: 20, af: 6, cbet: 100, wtsd: 50 };

export function barTop(def: StatDef): number {
  return BAR_TOPS[def.id] ?? (def.format === 'percent' ? 100 : 6);
}

// How much of the bar the value fills (0 to 1); none without a value.
export function barFill(def: StatDef, pair: Pair): number | null {
  const value = statValue(def, pair);
  if (value === null || Number.isNaN(value)) return null;
  return fractionOn({ min: 0, max: barTop(def) }, value);
}

// The shaded part of the bar: the range's two ends as fractions of it.
export function rangeOnBar(def: StatDef, bands: readonly [number, number]): { from: number; to: number } {
  const scale = { min: 0, max: barTop(def) };
  return { from: fractionOn(scale, bands[0]), to: fractionOn(scale, bands[1]) };
}

export function keyStatTip(def: StatDef, pair: Pair, locale: string, t: Translate): string {
  const value = fullValue(def, pair, locale);
  if (def.format === 'percent' && pair.total > 0)
    return t('{{stat}}: {{value}}, {{done}} of {{total}}', {
      stat: def.label,
      value,
      done: formatNumber(pair.count, locale),
      total: formatNumber(pair.total, locale),
    });
  return t('{{stat}}: {{value}}', { stat: def.label, value });
}
