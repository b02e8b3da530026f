// How the statistics pages write a value and the bounds of a range. Plain: "∞", "–", a
// percent as a whole number without "%", a ratio with one decimal (the HUD's own text). Full:
// the same with "%" after a percent. Bounds: full ones are "25%" or "2.5"; plain ones "25",
// "2.5" (a percent bound with up to one decimal) or a ratio bound with exactly one decimal.
import { Bands, formatNumber, StatDef, statText, statTipText } from '../hud/stats';
import type { Pair } from '../hud/types';
import { numberFormat } from '../format/formatters';

export function plainValue(def: StatDef, pair: Pair, locale: string): string {
  return statText(def, pair, locale);
}

export function fullValue(def: StatDef, pair: Pair, locale: string): string {
  return statTipText(def, pair, locale);
}

// The value of a bare number (an example value, a rounded reading) written like a counter's.
export function fullNumber(def: StatDef, value: number, locale: string): string {
  if (value === Infinity) return '∞';
  if (def.format === 'ratio') return formatNumber(value, locale, 1);
  return numberFormat(locale, { style: 'percent', maximumFractionDigits: 0 }).format(value / 100);
}

export function fullBound(def: StatDef, bound: number, locale: string): string {
  return fullNumber(def, bound, locale);
}

export function plainBound(def: StatDef, bound: number, locale: string): string {
  if (def.format === 'ratio') return formatNumber(bound, locale, 1);
  return numberFormat(locale, { maximumFractionDigits: 1 }).format(bound);
}

// The two bounds joined by "–".
export function rangeText(def: StatDef, bands: Bands, locale: string, form: 'plain' | 'full'): string {
  const bound = form === 'plain' ? plainBound : fullBound;
  return `${bound(def, bands[0], locale)}–${bound(def, bands[1], locale)}`;
}
