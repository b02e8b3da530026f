// Where a panel's tooltip goes (the kit's tooltip place: above the element, below it without
// room, kept inside the window), and whether it shows, which it does not where it overlaps a
// rectangle that covers the table.
import { tipPlace, type TipPlace } from '../kit/tipPlacement';
import { Rect, rectsOverlap, Size } from './geometry';

export { tipPlace, type TipPlace };

export function tipCovered(place: TipPlace, tip: Size, covered: readonly Rect[]): boolean {
  const rect = { left: place.left, top: place.top, width: tip.width, height: tip.height };
  return covered.some((c) => rectsOverlap(rect, c));
}
