// The sample players of the thresholds editor: a type of player shifted across the usual
// ranges of a table size, so that each colour of the thresholds can be seen on a panel.
import { msg } from '../../i18n/msg';
import { sampleFigures, SampleFigures } from '../players';
import { STATS, StatKey, statDef, usualBandsFor } from '../stats';
import type { HudPlayer, Pair } from '../types';

export type SampleType = 'nit' | 'regular' | 'fish' | 'aggro';

// (type, label, the player's name)
export const SAMPLE_TYPES: readonly [SampleType, string, string][] = [
  ['nit', msg('Nit'), 'FoldMachine'],
  ['regular', msg('Regular'), 'river_rat_88'],
  ['fish', msg('Fish'), 'luckyduck'],
  ['aggro', msg('Aggro'), 'xX_aggro_Xx'],
];
export const DEFAULT_SAMPLE_TYPE: SampleType = 'fish';
export const SAMPLE_HANDS = 100;

type Fixed = Pick<SampleFigures, 'fourBet' | 'foldToFourBet' | 'squeeze' | 'limp' | 'checkRaise' | 'wwsf'>;

// Where in each usual range the type lies: low + shift × (high − low); 0.5 where none is given.
const SHIFTS: Record<SampleType, Partial<Record<StatKey, number>>> = {
  nit: {
    vpip: -0.6,
    pfr: -0.5,
    threeBet: -0.6,
    foldToThreeBet: 1.6,
    steal: -0.6,
    foldToSteal: 1.6,
    cbet: 0.3,
    foldToCbet: 1.5,
    af: 0.2,
    wtsd: -0.5,
    wsd: 1.4,
  },
  regular: {},
  fish: {
    vpip: 3,
    pfr: -0.4,
    threeBet: -0.6,
    foldToThreeBet: -0.6,
    steal: -0.5,
    foldToSteal: -0.6,
    cbet: -0.6,
    foldToCbet: -0.8,
    af: -0.8,
    wtsd: 1.8,
    wsd: -0.8,
  },
  aggro: {
    vpip: 1.4,
    pfr: 1.5,
    threeBet: 1.6,
    foldToThreeBet: -0.4,
    steal: 1.5,
    foldToSteal: -0.4,
    cbet: 1.5,
    foldToCbet: -0.3,
    af: 1.6,
    wtsd: 0.6,
    wsd: 0.3,
  },
};

const FIXED: Record<SampleType, Fixed> = {
  nit: { fourBet: 3, foldToFourBet: 80, squeeze: 2, limp: 4, checkRaise: 3, wwsf: 38 },
  regular: { fourBet: 9, foldToFourBet: 55, squeeze: 7, limp: 2, checkRaise: 8, wwsf: 46 },
  fish: { fourBet: 1, foldToFourBet: 30, squeeze: 1, limp: 38, checkRaise: 4, wwsf: 36 },
  aggro: { fourBet: 14, foldToFourBet: 45, squeeze: 12, limp: 1, checkRaise: 14, wwsf: 52 },
};

// The type's figures at a table size: the statistics with usual ranges shifted into them (the
// aggression factor to one decimal, at least 0.2; the others whole, 1 to 95), the rest fixed.
export function sampleTypeFigures(type: SampleType, size: number): SampleFigures {
  const usual = usualBandsFor(size);
  const shifted: Partial<SampleFigures> = {};
  for (const [key, bands] of Object.entries(usual) as [keyof SampleFigures, readonly [number, number]][]) {
    const value = bands[0] + (SHIFTS[type][key] ?? 0.5) * (bands[1] - bands[0]);
    shifted[key] = key === 'af' ? Math.max(0.2, Math.round(value * 10) / 10) : Math.min(95, Math.max(1, Math.round(value)));
  }
  return { ...(shifted as SampleFigures), ...FIXED[type] };
}

// The sample as a panel shows it: 100 hands, each figure over 100 chances (a ratio over 10
// calls), the other statistics completed from the figures as every sample player's are.
export function samplePlayerOf(type: SampleType, size: number): HudPlayer {
  const name = SAMPLE_TYPES.find(([t]) => t === type)![2];
  const all = sampleFigures(sampleTypeFigures(type, size));
  const stats: Record<string, Pair> = {};
  for (const key of STATS) {
    const ratio = statDef(key)!.format === 'ratio';
    stats[key] = ratio ? { count: Math.round(all[key] * 10), total: 10 } : { count: Math.round(all[key]), total: 100 };
  }
  return { name, hands: SAMPLE_HANDS, stats };
}
