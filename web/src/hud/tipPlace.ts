// Where a panel's tooltip goes: 6 pixels above the element it explains, below it when there
// is no room above, centred on it and kept 6 pixels inside the window; and whether it shows,
// which it does not where it overlaps a rectangle that covers the table.
import { Rect, rectsOverlap, Size } from './geometry';

export const TIP_GAP = 6;
export const TIP_MARGIN = 6;

export interface TipPlace {
  left: number;
  top: number;
  above: boolean;
}

function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(high, value));
}

export function tipPlace(anchor: Rect, tip: Size, window: Size): TipPlace {
  const aboveTop = anchor.top - TIP_GAP - tip.height;
  const above = aboveTop >= TIP_MARGIN;
  const top = above ? aboveTop : anchor.top + anchor.height + TIP_GAP;
  const left = anchor.left + anchor.width / 2 - tip.width / 2;
  // A tip larger than the window keeps its top left corner inside.
  return {
    left: clamp(left, TIP_MARGIN, window.width - TIP_MARGIN - tip.width),
    top: clamp(top, TIP_MARGIN, window.height - TIP_MARGIN - tip.height),
    above,
  };
}

export function tipCovered(place: TipPlace, tip: Size, covered: readonly Rect[]): boolean {
  const rect = { left: place.left, top: place.top, width: tip.width, height: tip.height };
  return covered.some((c) => rectsOverlap(rect, c));
}
