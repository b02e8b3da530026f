import { describe, expect, it } from 'vitest';
import { tipCovered, tipPlace } from './tipPlace';

const window = { width: 800, height: 600 };
const tip = { width: 200, height: 60 };
const at = (left: number, top: number, width = 40, height = 20) => ({ left, top, width, height });

describe('where a panel tooltip goes', () => {
  it.each([
    { where: 'mid-window', anchor: at(300, 300), size: tip, place: { left: 220, top: 234, above: true } },
    { where: 'just room above', anchor: at(300, 72), size: tip, place: { left: 220, top: 6, above: true } },
    { where: 'a pixel short above', anchor: at(300, 71), size: tip, place: { left: 220, top: 97, above: false } },
    { where: 'at the top edge', anchor: at(300, 0), size: tip, place: { left: 220, top: 26, above: false } },
    { where: 'at the left edge', anchor: at(0, 300), size: tip, place: { left: 6, top: 234, above: true } },
    { where: 'at the right edge', anchor: at(780, 300, 20), size: tip, place: { left: 594, top: 234, above: true } },
    {
      where: 'in a window too short either way',
      anchor: at(300, 10),
      size: tip,
      window: { width: 800, height: 100 },
      place: { left: 220, top: 34, above: false },
    },
    { where: 'larger than the window', anchor: at(300, 300), size: { width: 900, height: 700 }, place: { left: 6, top: 6, above: false } },
  ])('$where: $place', ({ anchor, size, place, ...rest }) => {
    expect(tipPlace(anchor, size, rest.window ?? window)).toEqual(place);
  });
});

describe('a tooltip over what covers the table', () => {
  const place = { left: 100, top: 100, above: true };
  it.each([
    { cover: [], hidden: false },
    { cover: [at(250, 120, 50, 50)], hidden: true },
    { cover: [at(0, 0, 50, 50), at(150, 150, 10, 10)], hidden: true },
    // Touching edges do not overlap.
    { cover: [at(300, 100, 50, 50), at(100, 160, 50, 50)], hidden: false },
  ])('hides behind $cover: $hidden', ({ cover, hidden }) => {
    expect(tipCovered(place, tip, cover)).toBe(hidden);
  });
});
