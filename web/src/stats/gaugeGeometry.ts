// The drawing of a gauge: a half dial whose three arcs are the statistic's bands in its tones'
// order, a needle at the value and the labels of the band edges. Units of a box from (−18, −4),
// 156 by 70, centred at (60, 60); fraction 0 of the scale lies at the left, 1 at the right.
import type { Bands, StatDef, Tone } from '../hud/stats';
import { scaleTop } from './statBarScale';

export const GAUGE_VIEW_BOX = '-18 -4 156 70';
const CX = 60;
const CY = 60;
export const ARC_RADIUS = 44;
export const ARC_WIDTH = 8;
const NEEDLE = 36;
const LABEL_RADIUS = 57;
// Half of the 1.5-degree gap between two arcs, as a fraction of the half turn.
const HALF_GAP = 0.75 / 180;
// A band narrower than this share of the scale gets one label, at its middle.
const NARROW_BAND = 0.16;

export function gaugeFraction(def: StatDef, value: number): number {
  if (value === Infinity) return 1;
  return Math.min(1, Math.max(0, value / scaleTop(def)));
}

function pointAt(fraction: number, radius: number): [number, number] {
  const angle = Math.PI * (1 - fraction);
  return [CX + radius * Math.cos(angle), CY - radius * Math.sin(angle)];
}

const round = (n: number) => Math.round(n * 100) / 100;

export function tonesInOrder(def: StatDef): [Tone, Tone, Tone] {
  return def.higherIs === 'hot' ? ['cold', 'neutral', 'hot'] : ['hot', 'neutral', 'cold'];
}

// The band a value lies in: 0 under the low bound, 1 under the high one, else 2.
export function bandIndex(value: number, bands: Bands): 0 | 1 | 2 {
  if (value === Infinity) return 2;
  return value < bands[0] ? 0 : value < bands[1] ? 1 : 2;
}

export interface GaugeArc {
  index: 0 | 1 | 2;
  tone: Tone;
  path: string;
}

// The arcs drawn: each band of the scale less half a gap at every inner edge, left out when
// nothing of it is left.
export function gaugeArcs(def: StatDef, bands: Bands): GaugeArc[] {
  const edges = [0, gaugeFraction(def, bands[0]), gaugeFraction(def, bands[1]), 1];
  const tones = tonesInOrder(def);
  const arcs: GaugeArc[] = [];
  for (const index of [0, 1, 2] as const) {
    const start = edges[index] + (index > 0 ? HALF_GAP : 0);
    const end = edges[index + 1] - (index < 2 ? HALF_GAP : 0);
    if (!(end > start)) continue;
    const [x1, y1] = pointAt(start, ARC_RADIUS);
    const [x2, y2] = pointAt(end, ARC_RADIUS);
    arcs.push({
      index,
      tone: tones[index],
      path: `M ${round(x1)} ${round(y1)} A ${ARC_RADIUS} ${ARC_RADIUS} 0 0 1 ${round(x2)} ${round(y2)}`,
    });
  }
  return arcs;
}

export function needleEnd(fraction: number): [number, number] {
  const [x, y] = pointAt(fraction, NEEDLE);
  return [round(x), round(y)];
}

export const GAUGE_CENTRE: readonly [number, number] = [CX, CY];

export interface GaugeLabel {
  // Which bounds it writes: the low one, the high one, or both joined.
  bounds: 'low' | 'high' | 'both';
  x: number;
  y: number;
  anchor: 'start' | 'middle' | 'end';
}

export function gaugeLabels(def: StatDef, bands: Bands): GaugeLabel[] {
  const low = gaugeFraction(def, bands[0]);
  const high = gaugeFraction(def, bands[1]);
  const at = (fraction: number, bounds: GaugeLabel['bounds']): GaugeLabel => {
    const [x, y] = pointAt(fraction, LABEL_RADIUS);
    const anchor = x < CX - 6 ? 'end' : x > CX + 6 ? 'start' : 'middle';
    return { bounds, x: round(x), y: round(y), anchor };
  };
  return high - low < NARROW_BAND ? [at((low + high) / 2, 'both')] : [at(low, 'low'), at(high, 'high')];
}
