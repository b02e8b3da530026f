import { describe, expect, it } from 'vitest';
import { tableLayout } from '../hud/geometry';
import type { Rect } from '../hud/geometry';
import { nextSeatStep, plateRect, seatBeside, seatLayoutFails, SeatStep, windowRects } from './seatLayout';

// The measured PokerStars 6-max picture at its own size: its controls and plates in pixels.
const picture = { width: 953, height: 657 };
const { controls, plates } = tableLayout(6, 'pokerstars', picture);
const heights = { top: 60, bottom: 30, side: 40 };

describe('around the seat, the windows go beside the plate', () => {
  it.each([
    // The bottom seat's plate ends at 507; the controls below its column start at 519.
    { name: 'at the bottom seat, where they would reach the controls', seat: 2, step: 'wide', scale: 1, beside: true },
    { name: 'not at the top seat, with room down to the controls', seat: 5, step: 'wide', scale: 1, beside: false },
    // The left seat's plate ends at 387; the control below it starts at 436: 49 pixels.
    { name: 'not at the left seat while two windows fit', seat: 3, step: 'wide', scale: 0.5, beside: false },
    { name: 'at the left seat once the side window stacks too (narrow)', seat: 3, step: 'narrow', scale: 0.5, beside: true },
    { name: 'at the left seat when the panels grow', seat: 3, step: 'wide', scale: 1, beside: true },
  ] as { name: string; seat: number; step: SeatStep; scale: number; beside: boolean }[])('$name', ({ seat, step, scale, beside }) => {
    expect(seatBeside(plateRect(plates[seat], picture), heights, step, scale, controls, picture)).toBe(beside);
  });

  it('counts the bottom of the picture when no control lies below the plate', () => {
    const plate: Rect = { left: 700, top: 100, width: 194, height: 58 };
    expect(seatBeside(plate, heights, 'wide', 1, [], { width: 953, height: 254 })).toBe(false);
    expect(seatBeside(plate, heights, 'wide', 1, [], { width: 953, height: 253 })).toBe(true);
  });
});

describe('the around-the-seat layout fails', () => {
  const room = { width: 1000, height: 600 };
  const at = (left: number, top: number, width = 100, height = 40): Rect => ({ left, top, width, height });
  it.each([
    { name: 'not when every window is inside, clear of controls and apart', panels: [[at(10, 10)], [at(300, 10)]], fails: false },
    { name: 'not for windows of one panel side by side', panels: [[at(10, 10), at(113, 10)]], fails: false },
    { name: 'not for windows of two panels 2 pixels apart', panels: [[at(10, 10)], [at(112, 10)]], fails: false },
    { name: 'when windows of two panels come nearer than 2 pixels', panels: [[at(10, 10)], [at(111, 10)]], fails: true },
    { name: 'when a window leaves the picture', panels: [[at(950, 10)]], fails: true },
    { name: 'when a window covers a control', panels: [[at(10, 500)]], fails: true },
  ])('$name', ({ panels, fails }) => {
    expect(seatLayoutFails(panels, [at(0, 520, 400, 80)], room)).toBe(fails);
  });

  it('steps from wide to narrow to bare, and stays bare', () => {
    expect([nextSeatStep('wide'), nextSeatStep('narrow'), nextSeatStep('bare')]).toEqual(['narrow', 'bare', 'bare']);
  });

  it('places a panel’s windows by its measure and scale', () => {
    const measure = {
      gap: at(0, 0, 194, 58),
      windows: { top: at(0, 61, 150, 40), bottom: at(0, 104, 150, 20), side: at(153, 0, 60, 124) },
      step: 'wide' as const,
      beside: false,
    };
    expect(windowRects(at(100, 200, 0, 0), measure, 1.5)).toEqual([
      at(100, 291.5, 225, 60),
      at(100, 356, 225, 30),
      at(329.5, 200, 90, 186),
    ]);
  });
});
