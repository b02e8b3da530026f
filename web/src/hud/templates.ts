// HUD templates: up to three named sets of HUD settings, one of them in use. Each function
// takes the settings and gives new settings; none changes its input.
import { cleanTemplateName, HudSettings, HudTemplate, MAX_TEMPLATES, templateSettingsOf } from './settings';

export function canAddTemplate(settings: HudSettings): boolean {
  return (settings.hudTemplates?.length ?? 0) < MAX_TEMPLATES;
}

// The base word, a space and the first number from 1 that no template's name uses.
export function nextTemplateName(settings: HudSettings, base: string): string {
  const names = new Set((settings.hudTemplates ?? []).map((t) => t.name));
  let n = 1;
  while (names.has(`${base} ${n}`)) n++;
  return `${base} ${n}`;
}

// The templates with the active one holding the current settings.
function withActiveSaved(settings: HudSettings): HudTemplate[] {
  return (settings.hudTemplates ?? []).map((t) =>
    t.id === settings.activeHudTemplate ? { ...t, settings: templateSettingsOf(settings) } : t,
  );
}

export function saveAsTemplate(settings: HudSettings, name: string): HudSettings {
  const cleaned = cleanTemplateName(name);
  if (!canAddTemplate(settings) || cleaned === '') return settings;
  const templates = withActiveSaved(settings);
  const ids = new Set(templates.map((t) => t.id));
  let n = templates.length + 1;
  while (ids.has(`t${n}`)) n++;
  const id = `t${n}`;
  return {
    ...settings,
    hudTemplates: [...templates, { id, name: cleaned, settings: templateSettingsOf(settings) }],
    activeHudTemplate: id,
  };
}

// The chosen template's settings in place of the current ones; the user's colours, drag key and
// crowded-table switch stay.
function loaded(settings: HudSettings, template: HudTemplate, templates: HudTemplate[]): HudSettings {
  const out: HudSettings = {
    ...template.settings,
    dragKey: settings.dragKey,
    compactWhenCrowded: settings.compactWhenCrowded,
    hudTemplates: templates,
    activeHudTemplate: template.id,
  };
  if (settings.savedColors) out.savedColors = settings.savedColors;
  if (settings.hiddenPresets) out.hiddenPresets = settings.hiddenPresets;
  return out;
}

export function useTemplate(settings: HudSettings, id: string): HudSettings {
  if (settings.activeHudTemplate === id) return settings;
  const chosen = settings.hudTemplates?.find((t) => t.id === id);
  if (!chosen) return settings;
  return loaded(settings, chosen, withActiveSaved(settings));
}

export function renameTemplate(settings: HudSettings, id: string, name: string): HudSettings {
  const cleaned = cleanTemplateName(name);
  if (cleaned === '' || !settings.hudTemplates?.some((t) => t.id === id)) return settings;
  return { ...settings, hudTemplates: settings.hudTemplates.map((t) => (t.id === id ? { ...t, name: cleaned } : t)) };
}

export function deleteTemplate(settings: HudSettings, id: string): HudSettings {
  const templates = settings.hudTemplates ?? [];
  if (!templates.some((t) => t.id === id)) return settings;
  const rest = templates.filter((t) => t.id !== id);
  if (rest.length === 0) {
    const out = { ...settings };
    delete out.hudTemplates;
    delete out.activeHudTemplate;
    return out;
  }
  if (settings.activeHudTemplate === id) return loaded(settings, rest[0], rest);
  return { ...settings, hudTemplates: rest };
}
