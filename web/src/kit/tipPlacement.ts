// Where a tooltip goes: 6 pixels above the element it explains, below it when there is no
// room above, centred on it and kept 6 pixels inside the window.
import type { Box } from './popoverPlacement';

export const TIP_GAP = 6;
export const TIP_MARGIN = 6;

export interface TipSize {
  width: number;
  height: number;
}

export interface TipPlace {
  left: number;
  top: number;
  above: boolean;
}

function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(high, value));
}

export function tipPlace(anchor: Box, tip: TipSize, window: TipSize): TipPlace {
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
