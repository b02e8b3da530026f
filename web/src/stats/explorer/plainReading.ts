// A statistic's number in words ("In about 2 of every 10 hands dealt to you, …"), and the
// example values the explorer reads around a usual range. A percent reads as n of every 10
// from 9.5 on (the tenth rounded), else n of every 100 (at least 1), and 0 of every 10 at or
// below 0; the aggression factors read their ratio with one decimal.
import { formatNumber, type Bands, type StatDef, type StatKey } from '../../hud/stats';
import type { Pair } from '../../hud/types';
import { msg } from '../../i18n/msg';
import { shownRounding } from '../verdict';

export interface Reading {
  key: string;
  values: Record<string, string | number>;
}

const INFINITE = msg('You bet or raised and never called, so the ratio has no upper end: ∞.');

const RATIO_READINGS: Partial<Record<StatKey, string>> = {
  af: msg('For every hand where you called after the flop, there were about {{value}} where you bet or raised.'),
  afFlop: msg('For every hand where you called on the flop, there were about {{value}} where you bet or raised there.'),
  afTurn: msg('For every hand where you called on the turn, there were about {{value}} where you bet or raised there.'),
  afRiver: msg('For every hand where you called on the river, there were about {{value}} where you bet or raised there.'),
};

const PERCENT_READINGS: Partial<Record<StatKey, string>> = {
  vpip: msg('In about {{n}} of every {{of}} hands dealt to you, you put money in the pot by choice before the flop.'),
  pfr: msg('In about {{n}} of every {{of}} hands dealt to you, you raised before the flop.'),
  threeBet: msg('In about {{n}} of every {{of}} times someone opened with a raise, you re-raised them.'),
  foldToThreeBet: msg('In about {{n}} of every {{of}} times your raise was re-raised, you folded.'),
  fourBet: msg('In about {{n}} of every {{of}} times your raise was re-raised, you raised again.'),
  foldToFourBet: msg('In about {{n}} of every {{of}} times your 3-bet was raised again, you folded.'),
  squeeze: msg('In about {{n}} of every {{of}} times there was a raise and a call before you, you re-raised.'),
  limp: msg('In about {{n}} of every {{of}} times the pot was not raised yet and you did not raise, you just called.'),
  steal: msg('In about {{n}} of every {{of}} times it was folded to you late (BTN, SB), you opened with a raise.'),
  foldToSteal: msg('In about {{n}} of every {{of}} times the button or the small blind raised your big blind, you folded.'),
  cbet: msg('In about {{n}} of every {{of}} times you raised before the flop and saw it, you bet the flop.'),
  foldToCbet: msg('In about {{n}} of every {{of}} times the preflop raiser bet the flop at you, you folded.'),
  checkRaise: msg('In about {{n}} of every {{of}} hands where you checked and then faced a bet after the flop, you check-raised.'),
  wwsf: msg('In about {{n}} of every {{of}} flops you saw, you won the pot.'),
  turnCbet: msg('In about {{n}} of every {{of}} times you bet the flop and the turn came, you bet again.'),
  foldToTurnCbet: msg('In about {{n}} of every {{of}} times you were bet into again on the turn, you folded.'),
  wtsd: msg('In about {{n}} of every {{of}} flops you saw, you went all the way to the showdown.'),
  wsd: msg('In about {{n}} of every {{of}} showdowns, you won money.'),
};

// The by-seat VPIP and PFR read as VPIP and PFR.
function readingKey(def: StatDef): StatKey {
  if (def.position && def.id.startsWith('vpip')) return 'vpip';
  if (def.position && def.id.startsWith('pfr')) return 'pfr';
  return def.id;
}

// "n of every of" for a percent value.
export function shareOfEvery(value: number): { n: number; of: number } {
  if (value <= 0) return { n: 0, of: 10 };
  if (value >= 9.5) return { n: Math.round(value / 10), of: 10 };
  return { n: Math.max(1, Math.round(value)), of: 100 };
}

export function plainReadingOf(def: StatDef, value: number | null, locale: string): Reading | null {
  if (value === null || Number.isNaN(value)) return null;
  if (def.format === 'ratio') {
    if (value === Infinity) return { key: INFINITE, values: {} };
    const key = RATIO_READINGS[def.id];
    return key ? { key, values: { value: formatNumber(value, locale, 1) } } : null;
  }
  const key = PERCENT_READINGS[readingKey(def)];
  return key ? { key, values: shareOfEvery(value) } : null;
}

export interface Examples {
  below: number;
  inside: number;
  above: number;
}

// Values below, inside and above a range [low, high] (w = high − low): low − 0.8w (not under
// 0), the middle, high + 0.8w (not over 100 for a percent), rounded as values are shown.
export function exampleValues(def: StatDef, bands: Bands): Examples {
  const [low, high] = bands;
  const w = high - low;
  const above = high + 0.8 * w;
  return {
    below: shownRounding(def, Math.max(0, low - 0.8 * w)),
    inside: shownRounding(def, (low + high) / 2),
    above: shownRounding(def, def.format === 'percent' ? Math.min(100, above) : above),
  };
}

// A counter of an example value: over 100 chances for a percent, ten times it over 10 for a
// ratio.
export function exampleCounter(def: StatDef, value: number): Pair {
  return def.format === 'percent' ? { count: value, total: 100 } : { count: value * 10, total: 10 };
}
