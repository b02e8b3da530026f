// The colour choices of the form's fields, by kind: the presets offered (those the user has not
// hidden, the fixed ones always) and what saving, removing and restoring do to the settings.
import { BACKGROUND_PRESETS, BRIGHT_PRESETS, removeColor, restorePresets, saveColor, shownPresets } from '../colors';
import { msg } from '../../i18n/msg';
import type { ColorKind, HudSettings } from '../settings';
import type { ColorPreset } from './ColorField';

export const USUAL = msg('Usual');

const asPresets = (list: readonly (readonly [string, string])[]): ColorPreset[] => list.map(([label, color]) => ({ label, color }));

// The kind's presets, "Usual" first where the field has a usual colour.
export function kindPresets(kind: ColorKind): ColorPreset[] {
  if (kind === 'background') return asPresets(BACKGROUND_PRESETS);
  const bright = asPresets(BRIGHT_PRESETS);
  return kind === 'stat' ? bright : [{ label: USUAL, color: null, fixed: true }, ...bright];
}

export interface KindChoices {
  presets: ColorPreset[];
  saved: string[];
  canRestore: boolean;
  save: (color: string) => HudSettings;
  remove: (color: string) => HudSettings;
  restore: () => HudSettings;
}

export function kindChoices(settings: HudSettings, kind: ColorKind): KindChoices {
  const all = kindPresets(kind);
  const colors = all.flatMap((p) => (p.color ? [p.color] : []));
  const shown = new Set(shownPresets(settings, kind, colors));
  return {
    presets: all.filter((p) => p.fixed || (p.color !== null && shown.has(p.color))),
    saved: settings.savedColors?.[kind] ?? [],
    canRestore: (settings.hiddenPresets?.[kind]?.length ?? 0) > 0,
    save: (color) => saveColor(settings, kind, color, colors),
    remove: (color) => removeColor(settings, kind, color, colors),
    restore: () => restorePresets(settings, kind),
  };
}
