import { describe, expect, it } from 'vitest';
import { pressMoved, pressOutcome, Press, releaseOf, travelled } from './panelGesture';

const press = (over: Partial<Press> = {}): Press => ({
  button: 0,
  ctrlKey: false,
  altKey: false,
  shiftKey: false,
  metaKey: false,
  ...over,
});

describe('a press on a panel', () => {
  it.each([
    { name: 'a second Control press within 400 ms puts back', gap: 399, seat: 3, kept: true, can: true, action: 'put-back' },
    { name: 'after 400 ms it drags', gap: 400, seat: 3, kept: true, can: true, action: 'drag' },
    { name: 'on another panel it drags', gap: 100, seat: 4, kept: true, can: true, action: 'drag' },
    { name: 'a panel without a kept place drags', gap: 100, seat: 3, kept: false, can: true, action: 'drag' },
    { name: 'without the put-back gesture it drags', gap: 100, seat: 3, kept: true, can: false, action: 'drag' },
  ])('$name', ({ gap, seat, kept, can, action }) => {
    const first = pressOutcome(press({ ctrlKey: true }), 'control', 3, 1000, null, kept, can);
    expect(first.action).toBe('drag');
    expect(pressOutcome(press({ ctrlKey: true }), 'control', seat, 1000 + gap, first.last, kept, can).action).toBe(action);
  });

  it('puts back with Control under the drag key "none", which a plain press does not', () => {
    const first = pressOutcome(press({ ctrlKey: true }), 'none', 1, 0, null, true, true);
    expect(pressOutcome(press(), 'none', 1, 100, first.last, true, true).action).toBe('drag');
    expect(pressOutcome(press({ ctrlKey: true }), 'none', 1, 200, first.last, true, true).action).toBe('put-back');
  });

  it.each([
    { to: { x: 2, y: 2 }, moved: false },
    { to: { x: 3, y: 0 }, moved: true },
  ])('travelling to $to counts as moved: $moved', ({ to, moved }) => {
    expect(travelled({ x: 0, y: 0 }, to)).toBe(moved);
  });

  it.each([
    { name: 'a press released where it went down is a click', path: [], cancelled: false, release: 'click' },
    {
      name: 'a press that wandered less than 3 pixels is a click',
      path: [
        { x: 1, y: 1 },
        { x: 2, y: 2 },
        { x: -2, y: 0 },
      ],
      cancelled: false,
      release: 'click',
    },
    { name: 'a press that travelled 3 pixels drops', path: [{ x: 0, y: 3 }], cancelled: false, release: 'drop' },
    {
      name: 'a press brought back after travelling still drops',
      path: [
        { x: 4, y: 0 },
        { x: 0, y: 0 },
      ],
      cancelled: false,
      release: 'drop',
    },
    { name: 'a cancelled press that moved drops nothing', path: [{ x: 9, y: 0 }], cancelled: true, release: 'nothing' },
    { name: 'a cancelled press that did not move is no click', path: [], cancelled: true, release: 'nothing' },
  ])('$name', ({ path, cancelled, release }) => {
    const from = { x: 0, y: 0 };
    const moved = path.reduce((sofar, to) => pressMoved(sofar, from, to), false);
    expect(releaseOf(moved, cancelled)).toBe(release);
  });
});
