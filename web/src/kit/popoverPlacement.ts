// Where a popover card goes: below its anchor, 8 pixels away, unless the room below is
// smaller than the card and the room above is larger or enough; its height is limited to the
// room it got; horizontally it keeps 8 pixels inside the bounds (the viewport, or the dialog
// that holds the anchor).

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Placement {
  left: number;
  top: number;
  maxHeight: number;
  below: boolean;
}

export const GAP = 8;

export function placePopover(anchor: Box, card: { width: number; height: number }, bounds: Box, align: 'start' | 'end'): Placement {
  const roomBelow = bounds.top + bounds.height - (anchor.top + anchor.height) - GAP - GAP;
  const roomAbove = anchor.top - bounds.top - GAP - GAP;
  const below = !(roomBelow < card.height && (roomAbove > roomBelow || roomAbove >= card.height));
  const room = Math.max(0, below ? roomBelow : roomAbove);
  const height = Math.min(card.height, room);
  const top = below ? anchor.top + anchor.height + GAP : anchor.top - GAP - height;
  const wanted = align === 'start' ? anchor.left : anchor.left + anchor.width - card.width;
  const minLeft = bounds.left + GAP;
  const maxLeft = bounds.left + bounds.width - GAP - card.width;
  const left = Math.max(minLeft, Math.min(wanted, maxLeft));
  return { left, top, maxHeight: room, below };
}
