// How heavy the database is for its number of hands, and where the speed gauge's marker sits.
import { msg } from '../i18n/msg';

export type SpeedLevel = 'smooth' | 'slower' | 'heavy';

export const SPEED_LABELS: Record<SpeedLevel, string> = {
  smooth: msg('Runs smoothly'),
  slower: msg('Some pages slower'),
  heavy: msg('Very big database'),
};

const BOUNDS = [0, 100_000, 300_000, 600_000];

export function speedLevel(hands: number): SpeedLevel {
  if (hands < BOUNDS[1]) return 'smooth';
  if (hands < BOUNDS[2]) return 'slower';
  return 'heavy';
}

// From 0 (no hands) to 1 (600,000 and more): each level takes a third of the gauge.
export function markerPosition(hands: number): number {
  if (hands >= BOUNDS[3]) return 1;
  const h = Math.max(0, hands);
  const band = h < BOUNDS[1] ? 0 : h < BOUNDS[2] ? 1 : 2;
  return (band + (h - BOUNDS[band]) / (BOUNDS[band + 1] - BOUNDS[band])) / 3;
}
