// The end of the set-up flow, saved in one patch: `onboarded`, and the HUD section as stored
// now with the changes made in the HUD step on top, so that HUD settings saved meanwhile (an
// overlay's "Customize the HUD") survive. Answers the settings as saved, or none after a
// failure, logged as "Could not save the first-run settings".
import type { HudSettings } from '../../hud/settings';
import { logFailure } from '../../platform/logging';
import { applyChanges, changesBetween } from '../../query/sectionEdits';
import { withDefaults, type Settings } from '../../query/settings';

type Call = (command: string, args?: Record<string, unknown>) => Promise<unknown>;

// The HUD section `base` with the step's changes from `startedFrom` to `chosen` on top.
export function hudWithChoices(base: unknown, startedFrom: HudSettings, chosen: HudSettings): Record<string, unknown> {
  const { changes, absent } = changesBetween(startedFrom, chosen);
  return applyChanges(base, changes, absent);
}

export async function saveFirstRun(call: Call, startedFrom: HudSettings, chosen: HudSettings): Promise<Settings | null> {
  try {
    const stored = withDefaults(await call('get_settings')).hud;
    const hud = hudWithChoices(stored, startedFrom, chosen);
    return withDefaults(await call('update_settings', { patch: { onboarded: true, hud } }));
  } catch (error) {
    logFailure('Could not save the first-run settings', error);
    return null;
  }
}
