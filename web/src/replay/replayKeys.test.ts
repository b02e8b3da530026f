import { describe, expect, it } from 'vitest';
import { keyAction } from './replayKeys';

describe('the replayer keys', () => {
  const free = { field: false, button: false, aside: false };
  it.each([
    ['ArrowLeft', free, 'back'],
    ['ArrowRight', free, 'forward'],
    ['Home', free, 'first'],
    ['End', free, 'last'],
    [' ', free, 'toggle'],
    ['b', free, 'amounts'],
    ['B', free, 'amounts'],
    ['x', free, null],
    // Space on a button presses the button.
    [' ', { ...free, button: true }, null],
    ['ArrowRight', { ...free, button: true }, 'forward'],
    // Fields, list boxes, the settings panel and dialogs keep their keys.
    ['ArrowLeft', { ...free, field: true }, null],
    ['Home', { ...free, aside: true }, null],
  ] as const)('%j in %j: %s', (key, target, action) => {
    expect(keyAction(key, target, true)).toBe(action);
  });

  it('"b" switches the amounts only where the settings can be changed', () => {
    expect(keyAction('b', { field: false, button: false, aside: false }, false)).toBeNull();
  });
});
