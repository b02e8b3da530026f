// Where the poker client's table picture lies inside an overlay window, and the sizes that
// follow from the picture's size.
import { clamp, length } from './numbers';
import type { Rect, Size, TableLook } from './types';

// The width and height ratios of each look's table picture.
export const PICTURE_ASPECT: Record<TableLook, number> = { pokerstars: 792 / 546, winamax: 1015 / 755 };

// The pictures in which default places are worked out.
export const REFERENCE_PICTURE: Record<TableLook, Size> = {
  pokerstars: { width: 1056, height: 728 },
  winamax: { width: 1056, height: 1056 / (1015 / 755) },
};

// Winamax draws a frame around its table and, on wide windows, a side panel on the right.
export const WINAMAX_FRAME = { left: 5, top: 27, right: 5, bottom: 5 };
const WINAMAX_SIDE_PANEL = 241;

// Only real Winamax tables (or Winamax tables of the HUD lab) show the Winamax picture; a
// simulated Winamax table imitates the other client.
export function tableLookOf(site: string, simulatedOutsideLab: boolean): TableLook {
  return site === 'winamax' && !simulatedOutsideLab ? 'winamax' : 'pokerstars';
}

function innerArea(width: number, height: number, look: TableLook): Rect {
  if (look === 'pokerstars') return { left: 0, top: 0, width, height };
  const innerHeight = height - WINAMAX_FRAME.top - WINAMAX_FRAME.bottom;
  let innerWidth = width - WINAMAX_FRAME.left - WINAMAX_FRAME.right;
  const sidePanel = innerHeight > 0 && innerWidth - innerHeight * PICTURE_ASPECT.winamax > WINAMAX_SIDE_PANEL / 2;
  if (sidePanel) innerWidth -= WINAMAX_SIDE_PANEL;
  return { left: WINAMAX_FRAME.left, top: WINAMAX_FRAME.top, width: Math.max(0, innerWidth), height: Math.max(0, innerHeight) };
}

// The table picture in window pixels: the largest rectangle of the look's aspect inside the
// client's inner area, centred in it.
export function tablePictureArea(window: Size, look: TableLook): Rect {
  const inner = innerArea(length(window.width), length(window.height), look);
  const aspect = PICTURE_ASPECT[look] ?? PICTURE_ASPECT.pokerstars;
  const width = Math.min(inner.width, inner.height * aspect);
  const height = width / aspect;
  return { left: inner.left + (inner.width - width) / 2, top: inner.top + (inner.height - height) / 2, width, height };
}

// The same area under the name the table-drawing pages use.
export const tableAreaInWindow = tablePictureArea;

// How much panels grow with the picture: its width over 1056, held to 1 .. 1.6.
export function hudScale(picture: Size): number {
  return clamp(length(picture.width) / 1056, 1, 1.6);
}

// The size of a client's name plate on a picture of this size.
export function plateSize(picture: Size): Size {
  return { width: (length(picture.width) * 194) / 953, height: (length(picture.height) * 58) / 657 };
}
