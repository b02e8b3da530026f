// The HUD templates as chips: the active one highlighted and renamable, the others switched to
// with a click, each deleted after a second press (any other chip's action disarms that), and
// "Save as template" while fewer than three exist.
import { useState } from 'react';
import { Check, Pencil, Plus, Trash2 } from 'lucide-react';
import { useT } from '../../i18n';
import { Button, IconButton } from '../../kit/Button';
import { HudSettings, TEMPLATE_NAME_LENGTH } from '../settings';
import {
  canAddTemplate,
  deleteTemplate,
  nextTemplateName,
  renameTemplate,
  saveAsTemplate,
  useTemplate as switchTemplate,
} from '../templates';

// The word of the templates' names; the overlay names them the same.
const TEMPLATE_WORD = 'Template';

export function TemplateChips({ settings, onChange }: { settings: HudSettings; onChange: (settings: HudSettings) => void }) {
  const t = useT();
  const [armed, setArmed] = useState<string | null>(null);
  const [renaming, setRenaming] = useState<{ id: string; name: string } | null>(null);
  const templates = settings.hudTemplates ?? [];
  const act = (change: () => void) => {
    setArmed(null);
    change();
  };
  const rename = () => {
    if (!renaming) return;
    onChange(renameTemplate(settings, renaming.id, renaming.name));
    setRenaming(null);
  };
  return (
    <div role="group" aria-label={t('HUD templates')} className="flex flex-wrap items-center gap-2" data-template-chips="">
      <span className="text-sm font-medium text-muted">{t('HUD templates')}</span>
      {templates.map((template) => {
        const active = template.id === settings.activeHudTemplate;
        return (
          <span
            key={template.id}
            data-template={template.id}
            className={`inline-flex h-8 items-center gap-1 rounded-full border pl-3 pr-1 text-sm ${active ? 'border-accent bg-accent/10' : 'border-line bg-raised'}`}
          >
            {renaming?.id === template.id ? (
              <>
                <input
                  aria-label={t('Template name')}
                  autoFocus
                  maxLength={TEMPLATE_NAME_LENGTH}
                  value={renaming.name}
                  className="w-32 bg-transparent outline-none"
                  onChange={(event) => setRenaming({ id: template.id, name: event.target.value })}
                  onKeyDown={(event) => {
                    if (event.key === 'Enter') rename();
                    if (event.key === 'Escape') setRenaming(null);
                  }}
                />
                <IconButton label={t('Keep the name')} icon={<Check size={14} />} className="h-6 w-6" onClick={rename} />
              </>
            ) : active ? (
              <>
                <span className="font-medium">{template.name}</span>
                <IconButton
                  label={t('Rename {{name}}', { name: template.name })}
                  icon={<Pencil size={13} />}
                  className="h-6 w-6"
                  onClick={() => act(() => setRenaming({ id: template.id, name: template.name }))}
                />
              </>
            ) : (
              <button
                type="button"
                title={t('Use {{name}}', { name: template.name })}
                onClick={() => act(() => onChange(switchTemplate(settings, template.id)))}
              >
                {template.name}
              </button>
            )}
            {armed === template.id ? (
              <button
                type="button"
                className="rounded-full bg-negative px-2 text-xs font-semibold text-white"
                onClick={() => act(() => onChange(deleteTemplate(settings, template.id)))}
              >
                {t('Delete?')}
              </button>
            ) : (
              <IconButton
                label={t('Delete {{name}}', { name: template.name })}
                icon={<Trash2 size={13} />}
                className="h-6 w-6"
                onClick={() => {
                  setRenaming(null);
                  setArmed(template.id);
                }}
              />
            )}
          </span>
        );
      })}
      <Button
        size="sm"
        variant="secondary"
        icon={<Plus size={14} />}
        disabled={!canAddTemplate(settings)}
        title={canAddTemplate(settings) ? undefined : t('Three templates at most')}
        onClick={() => act(() => onChange(saveAsTemplate(settings, nextTemplateName(settings, TEMPLATE_WORD))))}
      >
        {t('Save as template')}
      </Button>
    </div>
  );
}
