import { describe, expect, it } from 'vitest';
import { hudShown } from './HudNotice';

describe('the HUD at the seats', () => {
  const none = { showAnyway: false, closed: false };
  it.each([
    ['a replayer of 1,300 by 900 shows the notice and no HUD', true, 1300, 900, none, { shown: false, notice: true }],
    ['"Show anyway" shows the HUD beside the notice', true, 1300, 900, { ...none, showAnyway: true }, { shown: true, notice: true }],
    ['"Close" hides the notice', true, 1300, 900, { ...none, closed: true }, { shown: false, notice: false }],
    ['1,350 by 830 is large enough', true, 1350, 830, none, { shown: true, notice: false }],
    ['829 pixels high is not', true, 1600, 829, none, { shown: false, notice: true }],
    ['switched off: neither', false, 1300, 900, none, { shown: false, notice: false }],
  ])('%s', (_, showHud, width, height, choices, expected) => {
    expect(hudShown(showHud, { width, height }, choices)).toEqual(expected);
  });
});
