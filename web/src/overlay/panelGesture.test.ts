import { describe, expect, it } from 'vitest';
import { pressOutcome, Press, travelled } from './panelGesture';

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
});
