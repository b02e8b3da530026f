// The colours of the matrix's squares: the surface mixed in OKLCH with a share of the accent
// (times dealt), green (won) or red (lost); the raised surface for about even; for a hand never
// dealt, the surface alone (the square is outlined).
import { mixOklch } from '../../table/oklch';
import type { ThemeColors } from '../themeColors';
import { colorScale, colorShare, MatrixMetric, MatrixResults, metricValue, squareKind } from './matrixResults';

export function squareColors(metric: MatrixMetric, results: MatrixResults, theme: ThemeColors): Map<string, string> {
  const scale = colorScale(metric, results);
  const colors = new Map<string, string>();
  for (const [hand, result] of results) {
    const value = metricValue(metric, result);
    const kind = squareKind(metric, value);
    colors.set(hand, kind === 'even' ? theme.raised : mixOklch(theme.surface, theme[kind], colorShare(value, scale)));
  }
  return colors;
}
