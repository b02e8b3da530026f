import { describe, expect, it } from 'vitest';
import { pressClosesSettings, SETTINGS_TOGGLE_MARK } from './settingsPress';

// An element inside the elements of the marks given.
const within = (...marks: string[]) => ({ closest: (selector: string) => (marks.some((mark) => selector === `[${mark}]`) ? {} : null) });

describe('a press while the replayer settings are open', () => {
  it.each([
    { name: 'outside the panel closes it', target: within(), inside: false, closes: true },
    { name: 'inside the panel keeps it', target: within(), inside: true, closes: false },
    {
      name: 'on the Settings button is left to the button, which closes it',
      target: within(SETTINGS_TOGGLE_MARK),
      inside: false,
      closes: false,
    },
    { name: 'on something that is not an element closes it', target: {}, inside: false, closes: true },
    { name: 'without a target closes it', target: null, inside: false, closes: true },
  ])('$name', ({ target, inside, closes }) => {
    expect(pressClosesSettings(target, inside)).toBe(closes);
  });
});
