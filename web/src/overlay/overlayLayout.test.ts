import { describe, expect, it } from 'vitest';
import { seatPlates } from '../hud/geometry';
import { LayoutInput, layoutPanels } from './overlayLayout';

// A PokerStars 6-max table in a window of the look's reference size (scale 1).
const base: LayoutInput = {
  drawingArea: { width: 1056, height: 728 },
  look: 'pokerstars',
  tableSize: 6,
  format: 'extended',
  seats: [0, 3, 5],
  measured: new Map([
    [0, { width: 150, height: 60 }],
    [3, { width: 190, height: 60 }],
    [5, { width: 170, height: 64 }],
  ]),
  kept: {},
  panelSize: 'm',
  drag: null,
  widen: true,
};

describe('laying out the panels', () => {
  it.each([
    { name: 'at the width of the widest', widen: true, widths: [190, 190, 190] },
    { name: 'each at its own width during a width drag', widen: false, widths: [150, 190, 170] },
  ])('draws every panel $name', ({ widen, widths }) => {
    const layout = layoutPanels({ ...base, widen });
    expect(base.seats.map((seat) => layout.rects.get(seat)!.width)).toEqual(widths);
  });

  it('puts an around-the-seat panel’s gap cell on its seat’s plate', () => {
    const plate = seatPlates(6, 'pokerstars')[5];
    const gapCentres = new Map([[5, { x: 97, y: 29 }]]);
    const layout = layoutPanels({ ...base, format: 'seatTarvo', seats: [5], gapCentres, widen: false });
    const rect = layout.rects.get(5)!;
    expect(rect.left + 97).toBeCloseTo(plate.x * 1056, 6);
    expect(rect.top + 29).toBeCloseTo(plate.y * 728, 6);
  });

  it.each([
    { name: 'a kept point stands kept', kept: { 3: { x: 0.2, y: 0.4 } }, keptSeats: [3] },
    { name: 'a kept point off the table is not kept', kept: { 3: { x: 1.2, y: 0.4 } }, keptSeats: [] },
    { name: 'a kept panel covering another goes back', kept: { 3: standardPlaceOf(0) }, keptSeats: [] },
  ])('$name', ({ kept, keptSeats }) => {
    expect([...layoutPanels({ ...base, kept }).keptSeats]).toEqual(keptSeats);
  });
});

// The standard place of seat 0's panel, where a kept panel would cover it whole.
function standardPlaceOf(seat: number) {
  const layout = layoutPanels(base);
  const rect = layout.rects.get(seat)!;
  return { x: (rect.left + rect.width / 2) / 1056, y: (rect.top + rect.height / 2) / 728 };
}
