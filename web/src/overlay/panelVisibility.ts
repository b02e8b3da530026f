// Which panels are drawn: a panel is drawn once it is measured as it is drawn now, and not
// while something covers it (a window of another program over the table). A covered panel
// keeps its place and its rectangle is still reported, so that it comes back where it was;
// an unmeasured one holds the report back.

import { Rect, rectsOverlap } from '../hud/geometry';

export function coveredBy(rect: Rect, covered: readonly Rect[]): boolean {
  return covered.some((c) => rectsOverlap(rect, c));
}

// `rect`: the panel's rectangle in page coordinates, as `covered`.
export function panelShowing(measured: boolean, rect: Rect, covered: readonly Rect[]): { drawn: boolean; reported: boolean } {
  return { drawn: measured && !coveredBy(rect, covered), reported: measured };
}
