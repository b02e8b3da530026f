import { describe, expect, it } from 'vitest';
import { dragOutlived, dragSignal } from './dragSignal';

describe('the drag told to the core', () => {
  it.each([
    { name: 'a drag is told at its start and its end', steps: ['start', 'stop'], sent: [true, false] },
    { name: 'an end without a start tells nothing', steps: ['stop'], sent: [] },
    {
      name: 'a second end (a release, then the lost capture after it) tells nothing more',
      steps: ['start', 'stop', 'stop'],
      sent: [true, false],
    },
    { name: 'a second start tells nothing more', steps: ['start', 'start', 'stop'], sent: [true, false] },
    { name: 'a new drag after an end is told again', steps: ['start', 'stop', 'start', 'stop'], sent: [true, false, true, false] },
  ] as const)('$name', ({ steps, sent }) => {
    const told: boolean[] = [];
    const signal = dragSignal((on) => told.push(on));
    for (const step of steps) signal[step]();
    expect(told).toEqual(sent);
  });
});

describe('a drag outliving its panel', () => {
  it.each([
    { name: 'no drag', drag: null, shown: [1, 2], outlived: false },
    { name: 'its panel is shown', drag: { seat: 2 }, shown: [1, 2], outlived: false },
    { name: 'its player left', drag: { seat: 3 }, shown: [1, 2], outlived: true },
    { name: 'the HUD was hidden', drag: { seat: 1 }, shown: [], outlived: true },
  ])('$name: $outlived', ({ drag, shown, outlived }) => {
    expect(dragOutlived(drag, shown)).toBe(outlived);
  });
});
