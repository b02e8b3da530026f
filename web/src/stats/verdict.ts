// Where a statistic falls against its usual range, and the tone it shows. The usual range at a
// table size is the user's own HUD threshold there, else the built-in range of that size, else
// the statistic's default (a 6-max range): `bandsAt` of the HUD's catalogue, which also names
// the size the range belongs to. A verdict compares the rounded value; a tone is shown only
// once the number has settled (medium or high).
import { msg } from '../i18n/msg';
import { Bands, BandsByStat, bandsAt, StatDef, statTone, statValue, Tone } from '../hud/stats';
import type { Pair } from '../hud/types';
import { isSettled, settledOf } from './settled';

export type Verdict = 'none' | 'below' | 'inside' | 'above';

// The user's own thresholds by table size (HUD settings `statBandsBySize`).
export type OwnBands = Readonly<Record<string, BandsByStat>>;

export interface UsualRange {
  bands: Bands;
  // The table size the range belongs to.
  size: number;
}

export function usualRange(def: StatDef, own: OwnBands, size: number | null | undefined): UsualRange {
  return bandsAt(def, own, size);
}

// A value rounded as it is shown: a percent to a whole number, a ratio to one decimal (28.5
// rounds up though 285 / 1000 × 100 comes out a hair under it).
export function shownRounding(def: StatDef, value: number): number {
  if (!Number.isFinite(value)) return value;
  const scaled = def.format === 'percent' ? value : value * 10;
  const rounded = Math.round(Number(scaled.toFixed(9)));
  return def.format === 'percent' ? rounded : rounded / 10;
}

export function verdictOfNumber(def: StatDef, value: number | null, bands: Bands): Verdict {
  if (value === null || Number.isNaN(value)) return 'none';
  if (value === Infinity) return 'above';
  const rounded = shownRounding(def, value);
  return rounded < bands[0] ? 'below' : rounded > bands[1] ? 'above' : 'inside';
}

export function verdictOf(def: StatDef, pair: Pair, bands: Bands): Verdict {
  return verdictOfNumber(def, statValue(def, pair), bands);
}

export const VERDICT_WORDS: Readonly<Record<Verdict, string>> = {
  none: msg('No number yet'),
  below: msg('Below the usual range'),
  inside: msg('Inside the usual range'),
  above: msg('Above the usual range'),
};

// The text colour of a verdict: in tables the inside of the range keeps the text colour, in
// dots, bars and chips it is green.
export function verdictTextClass(verdict: Verdict, where: 'table' | 'mark'): string {
  switch (verdict) {
    case 'below':
      return 'text-cold';
    case 'above':
      return 'text-hot';
    case 'inside':
      return where === 'mark' ? 'text-positive' : '';
    case 'none':
      return 'text-muted';
  }
}

export function verdictFillClass(verdict: Verdict): string {
  return { below: 'bg-cold', inside: 'bg-positive', above: 'bg-hot', none: 'bg-muted' }[verdict];
}

// The tone of a counter against bands, shown only once settled (neutral before).
export function shownTone(def: StatDef, pair: Pair, bands: Bands): Tone {
  return isSettled(settledOf(def, pair)) ? statTone(def, pair, bands) : 'neutral';
}

// Said where usual ranges and verdicts would be while a poker client is open.
export const RANGES_HIDDEN = msg('The usual ranges, and where your numbers fall against them, are hidden while a poker client is open.');
