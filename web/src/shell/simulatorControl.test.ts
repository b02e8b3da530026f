import { describe, expect, it } from 'vitest';
import { afterToggle, simulatorButtonTexts } from './simulatorControl';

describe('the simulator button', () => {
  it.each([
    [{ running: false, starting: false, failed: false }, 'Simulator', 'Open a practice table with the HUD over it'],
    [{ running: false, starting: true, failed: false }, 'Starting…', 'Open a practice table with the HUD over it'],
    [{ running: true, starting: false, failed: false }, 'Simulator', 'Close the table simulator'],
    [{ running: false, starting: false, failed: true }, 'Simulator', 'Could not start the table simulator. Try again.'],
  ])('shows %o as %s with its hint', (state, label, hint) => {
    expect(simulatorButtonTexts(state)).toEqual({ label, hint });
  });

  it('takes the answer as the new running state, and keeps it after a failure', () => {
    const starting = { running: false, starting: true, failed: false };
    expect(afterToggle(starting, { running: true })).toEqual({ running: true, starting: false, failed: false });
    expect(afterToggle({ ...starting, running: true }, { running: false })).toEqual({ running: false, starting: false, failed: false });
    expect(afterToggle(starting, { failed: true })).toEqual({ running: false, starting: false, failed: true });
  });
});
