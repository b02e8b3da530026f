// The drawing area of the table-layout screen's sample table for a width: the look's table
// picture fills it, so that the panels stand where they would over a live table; the Winamax
// look keeps the client's frame around its picture, as a live window has it.
import { PICTURE_ASPECT, WINAMAX_FRAME, type Size, type TableLook } from '../geometry';

export function layoutArea(width: number, look: TableLook): Size {
  if (look !== 'winamax') return { width, height: width / PICTURE_ASPECT[look] };
  const across = WINAMAX_FRAME.left + WINAMAX_FRAME.right;
  const down = WINAMAX_FRAME.top + WINAMAX_FRAME.bottom;
  return { width, height: Math.max(0, width - across) / PICTURE_ASPECT.winamax + down };
}
