// Where a pop-up goes beside the panel it belongs to: the side with room, in the order of
// preference of the panel's place (right or left first, then below or above), inside the
// bounds less a margin; the arrow points at the panel's centre.

import { Box } from '../../kit/popoverPlacement';

export type { Box };

export type Side = 'left' | 'right' | 'above' | 'below';

export interface Placed {
  rect: Box;
  side: Side;
  fits: boolean;
  arrow: number;
}

const ARROW_END = 12;

function clamp(value: number, low: number, high: number): number {
  return Math.max(low, Math.min(high, value));
}

export function placeBeside(anchor: Box, size: { width: number; height: number }, bounds: Box, gap = 8, margin = 8): Placed {
  const cx = anchor.left + anchor.width / 2;
  const cy = anchor.top + anchor.height / 2;
  const leftHalf = cx < bounds.left + bounds.width / 2;
  const topHalf = cy < bounds.top + bounds.height / 2;
  const sides: Side[] = [
    ...(leftHalf ? (['right', 'left'] as const) : (['left', 'right'] as const)),
    ...(topHalf ? (['below', 'above'] as const) : (['above', 'below'] as const)),
  ];
  const innerWidth = Math.max(0, bounds.width - 2 * margin);
  const innerHeight = Math.max(0, bounds.height - 2 * margin);
  const room: Record<Side, number> = {
    right: bounds.left + bounds.width - margin - (anchor.left + anchor.width + gap),
    left: anchor.left - gap - (bounds.left + margin),
    below: bounds.top + bounds.height - margin - (anchor.top + anchor.height + gap),
    above: anchor.top - gap - (bounds.top + margin),
  };
  const horizontal = (side: Side) => side === 'left' || side === 'right';
  const fitsOn = (side: Side) =>
    horizontal(side) ? room[side] >= size.width && size.height <= innerHeight : room[side] >= size.height && size.width <= innerWidth;
  let side = sides.find(fitsOn);
  const fits = side !== undefined;
  if (!side) {
    const share = (s: Side) => room[s] / Math.max(1, horizontal(s) ? size.width : size.height);
    side = sides.reduce((best, s) => (share(s) > share(best) ? s : best), sides[0]);
  }
  const width = Math.min(size.width, innerWidth);
  const height = Math.min(size.height, innerHeight);
  let left: number;
  let top: number;
  if (side === 'right') [left, top] = [anchor.left + anchor.width + gap, anchor.top];
  else if (side === 'left') [left, top] = [anchor.left - gap - width, anchor.top];
  else if (side === 'below') [left, top] = [cx - width / 2, anchor.top + anchor.height + gap];
  else [left, top] = [cx - width / 2, anchor.top - gap - height];
  left = clamp(left, bounds.left + margin, bounds.left + bounds.width - margin - width);
  top = clamp(top, bounds.top + margin, bounds.top + bounds.height - margin - height);
  const along = horizontal(side) ? cy - top : cx - left;
  const extent = horizontal(side) ? height : width;
  const arrow = extent <= 2 * ARROW_END ? extent / 2 : clamp(along, ARROW_END, extent - ARROW_END);
  return { rect: { left, top, width, height }, side, fits, arrow };
}
