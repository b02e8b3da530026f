// Players as panels show them: from a seat's counters in `OverlayState`, and made-up sample
// players for previews and for measuring panel widths.
import { STATS, StatKey } from './stats';
import type { HudPlayer, Pair } from './types';

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function whole(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0;
}

function pairOf(value: unknown): Pair {
  return isObject(value) ? { count: whole(value.count), total: whole(value.total) } : { count: 0, total: 0 };
}

// A seat's player: the name and, for every statistic, the counters' pair or zeros. Anything the
// counters lack or hold wrongly reads as no chances rather than breaking the panel.
export function hudPlayerOf(name: unknown, counters: unknown): HudPlayer {
  const source = isObject(counters) ? counters : {};
  const stats: Record<string, Pair> = {};
  for (const key of STATS) stats[key] = pairOf(source[key]);
  return { name: typeof name === 'string' ? name : '', hands: whole(source.hands), stats };
}

// The seventeen figures a sample player is made from (percentages; ratios for af).
export type SampleFigures = Record<
  | 'vpip'
  | 'pfr'
  | 'threeBet'
  | 'foldToThreeBet'
  | 'cbet'
  | 'foldToCbet'
  | 'af'
  | 'wtsd'
  | 'wsd'
  | 'fourBet'
  | 'foldToFourBet'
  | 'squeeze'
  | 'limp'
  | 'steal'
  | 'foldToSteal'
  | 'checkRaise'
  | 'wwsf',
  number
>;

const WEIGHTS: Record<StatKey, number> = {
  vpip: 1,
  pfr: 1,
  threeBet: 0.22,
  foldToThreeBet: 0.04,
  cbet: 0.09,
  foldToCbet: 0.1,
  af: 0.15,
  wtsd: 0.25,
  wsd: 0.07,
  fourBet: 0.03,
  foldToFourBet: 0.01,
  squeeze: 0.05,
  limp: 0.45,
  steal: 0.2,
  foldToSteal: 0.2,
  checkRaise: 0.08,
  wwsf: 0.25,
  afFlop: 0.12,
  afTurn: 0.08,
  afRiver: 0.06,
  turnCbet: 0.04,
  foldToTurnCbet: 0.04,
  stealCo: 0.12,
  stealBtn: 0.1,
  stealSb: 0.1,
  foldToStealBtn: 0.1,
  foldToStealSb: 0.1,
  cbetIp: 0.05,
  cbetOop: 0.04,
  foldToCbetIp: 0.05,
  foldToCbetOop: 0.05,
  vpipEp: 0.33,
  vpipMp: 0.17,
  vpipCo: 0.17,
  vpipBtn: 0.17,
  vpipSb: 0.17,
  vpipBb: 0.15,
  pfrEp: 0.33,
  pfrMp: 0.17,
  pfrCo: 0.17,
  pfrBtn: 0.17,
  pfrSb: 0.17,
  pfrBb: 0.15,
};

const RATIOS = new Set<StatKey>(['af', 'afFlop', 'afTurn', 'afRiver']);
// Each position's factor on VPIP and on PFR.
export const POSITION_FACTORS: readonly [string, number, number][] = [
  ['Ep', 0.6, 0.6],
  ['Mp', 0.8, 0.8],
  ['Co', 1.1, 1.1],
  ['Btn', 1.6, 1.6],
  ['Sb', 1.2, 1.2],
  ['Bb', 1.1, 0.3],
];

// Every figure of a sample player, the 43 completed from the 17 given.
export function sampleFigures(f: SampleFigures): Record<StatKey, number> {
  const out: Partial<Record<StatKey, number>> = {
    ...f,
    afFlop: f.af * 1.15,
    afTurn: f.af,
    afRiver: f.af * 0.8,
    turnCbet: f.cbet * 0.75,
    foldToTurnCbet: f.foldToCbet * 0.9,
    stealCo: f.steal * 0.75,
    stealBtn: Math.min(100, f.steal * 1.1),
    stealSb: f.steal * 0.9,
    foldToStealBtn: f.foldToSteal * 1.05,
    foldToStealSb: f.foldToSteal * 0.9,
    cbetIp: Math.min(100, f.cbet * 1.12),
    cbetOop: f.cbet * 0.85,
    foldToCbetIp: f.foldToCbet * 0.92,
    foldToCbetOop: Math.min(100, f.foldToCbet * 1.08),
  };
  for (const [suffix, vpipFactor, pfrFactor] of POSITION_FACTORS) {
    out[`vpip${suffix}` as StatKey] = Math.min(100, f.vpip * vpipFactor);
    out[`pfr${suffix}` as StatKey] = Math.min(100, f.pfr * pfrFactor);
  }
  return out as Record<StatKey, number>;
}

export function samplePlayer(name: string, hands: number, figures: SampleFigures): HudPlayer {
  const all = sampleFigures(figures);
  const stats: Record<string, Pair> = {};
  for (const key of STATS) {
    const total = Math.round(hands * WEIGHTS[key]);
    const count = RATIOS.has(key) ? Math.round(total * all[key]) : Math.round((total * all[key]) / 100);
    stats[key] = { count, total };
  }
  return { name, hands, stats };
}

// The standing sample player of previews and width measurements.
export const LUCKYDUCK: HudPlayer = samplePlayer('luckyduck', 312, {
  vpip: 52,
  pfr: 7,
  threeBet: 1,
  foldToThreeBet: 28,
  cbet: 35,
  foldToCbet: 24,
  af: 0.7,
  wtsd: 38,
  wsd: 41,
  fourBet: 1,
  foldToFourBet: 30,
  squeeze: 1,
  limp: 38,
  steal: 14,
  foldToSteal: 40,
  checkRaise: 4,
  wwsf: 36,
});
