// The two number fields of a statistic's thresholds: what a field's text reads as, how a
// number is shown, and what committing both fields does to the user's own thresholds.
import { Bands, BandsByStat, bandsValid, StatDef, StatKey } from '../stats';

// A comma counts as the decimal point; an empty or unreadable field is no number.
export function thresholdNumber(text: string): number {
  const cleaned = text.trim().replace(',', '.');
  return cleaned === '' ? NaN : Number(cleaned);
}

// Up to two decimals, in the language's decimal sign, without grouping.
export function thresholdText(value: number, locale: string): string {
  return new Intl.NumberFormat(locale, { maximumFractionDigits: 2, useGrouping: false }).format(value);
}

// The standard thresholds of a statistic at a size: the usual ones where it has them, else the
// catalogue's.
export function standardBands(def: StatDef, usual: BandsByStat): Bands {
  return usual[def.id] ?? def.bands;
}

export function bandsInForce(def: StatDef, own: BandsByStat, usual: BandsByStat): Bands {
  return own[def.id] ?? standardBands(def, usual);
}

export type ThresholdCommit = { kind: 'invalid' } | { kind: 'unchanged' } | { kind: 'own'; own: BandsByStat };

const same = (a: Bands, b: readonly number[]) => a[0] === b[0] && a[1] === b[1];

// Valid numbers equal to the standard ones remove the own numbers (if any); other valid numbers
// that differ from those in force become the own numbers; invalid ones change nothing.
export function commitThresholds(def: StatDef, texts: readonly [string, string], own: BandsByStat, usual: BandsByStat): ThresholdCommit {
  const candidate = [thresholdNumber(texts[0]), thresholdNumber(texts[1])];
  if (!bandsValid(def, candidate)) return { kind: 'invalid' };
  if (same(standardBands(def, usual), candidate)) {
    if (own[def.id] === undefined) return { kind: 'unchanged' };
    return { kind: 'own', own: withoutBands(own, def.id) };
  }
  if (same(bandsInForce(def, own, usual), candidate)) return { kind: 'unchanged' };
  return { kind: 'own', own: { ...own, [def.id]: [candidate[0], candidate[1]] as Bands } };
}

export function withoutBands(own: BandsByStat, key: StatKey): BandsByStat {
  const out = { ...own };
  delete out[key];
  return out;
}

// The fields are valid when they read as bands the statistic allows.
export function fieldsValid(def: StatDef, texts: readonly [string, string]): boolean {
  return bandsValid(def, [thresholdNumber(texts[0]), thresholdNumber(texts[1])]);
}
