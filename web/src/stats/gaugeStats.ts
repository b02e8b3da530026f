// The twelve statistics of the Gauges view, in their order; the Dashboard's key stats start
// from them.
import type { StatKey } from '../hud/stats';

export const GAUGE_STATS: readonly StatKey[] = [
  'vpip',
  'pfr',
  'threeBet',
  'foldToThreeBet',
  'steal',
  'foldToSteal',
  'cbet',
  'foldToCbet',
  'af',
  'wwsf',
  'wtsd',
  'wsd',
];
