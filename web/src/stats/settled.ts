// How settled a statistic is, from its counter: for a ratio, by the hands counted (bets and
// raises plus calls); for a percent, by the width of the 95% Wilson score interval of
// count/total. Each level has a word and a sentence (translation keys).
import { msg } from '../i18n/msg';
import type { StatDef } from '../hud/stats';
import type { Pair } from '../hud/types';

export type Settled = 'none' | 'low' | 'medium' | 'high';

const Z = 1.96;

// The width, in percentage points, of the 95% Wilson score interval of count/total (clipped to
// 0..100); none without chances.
export function wilsonWidth(count: number, total: number): number | null {
  if (!(total > 0)) return null;
  const p = Math.min(1, Math.max(0, count / total));
  const z2 = Z * Z;
  const d = 1 + z2 / total;
  const centre = (p + z2 / (2 * total)) / d;
  const half = (Z * Math.sqrt((p * (1 - p)) / total + z2 / (4 * total * total))) / d;
  const low = Math.max(0, centre - half);
  const high = Math.min(1, centre + half);
  return (high - low) * 100;
}

export function settledOf(def: StatDef, pair: Pair): Settled {
  if (def.format === 'ratio') {
    const n = pair.count + pair.total;
    if (!(n > 0)) return 'none';
    return n < 20 ? 'low' : n < 60 ? 'medium' : 'high';
  }
  const width = wilsonWidth(pair.count, pair.total);
  if (width === null) return 'none';
  return width > 30 ? 'low' : width > 10 ? 'medium' : 'high';
}

// Whether a level is settled enough to show a tone or a verdict colour at full strength.
export function isSettled(level: Settled): boolean {
  return level === 'medium' || level === 'high';
}

export const SETTLED_WORDS: Readonly<Record<Settled, { word: string; sentence: string }>> = {
  none: { word: msg('No chances yet'), sentence: msg('No chances for this stat yet, so there is no number.') },
  low: { word: msg('Few chances'), sentence: msg('Only a few chances so far: this number can still move a lot.') },
  medium: {
    word: msg('Getting steady'),
    sentence: msg('A fair number of chances: the number is settling, give or take a few points.'),
  },
  high: { word: msg('Steady'), sentence: msg('Plenty of chances: this number has settled.') },
};
