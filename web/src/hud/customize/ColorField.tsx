// A colour of the HUD: a button with a swatch and the colour's name that opens a panel of the
// kind's presets, the user's own colours, a colour wheel with a hex field and, where presets
// were hidden, the way to bring them back. A colour tried in the panel is kept among the
// user's own when the panel closes, unless it is a preset, already kept, the colour it opened
// with, or was removed meanwhile.
import { ReactNode, useRef, useState } from 'react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { ColorSwatches, ColorWheel, HexField, SystemColorButton } from '../../kit/ColorPicker';
import { Popover } from '../../kit/Popover';
import { colorName, colorToKeep } from './colorFieldRules';

export interface ColorPreset {
  // None: the field's usual colour.
  color: string | null;
  label: string;
  // Fixed presets cannot be hidden.
  fixed?: boolean;
}

export const COLOR_PANEL_WIDTH = 304;

export function ColorField({
  label,
  fieldLabel = label,
  value,
  presets,
  alsoNamed = [],
  saved,
  look = 'dot',
  nameShown = false,
  usualColor,
  canRestore,
  warning,
  caption,
  onChange,
  onSave,
  onRemove,
  onRestore,
}: {
  label: string;
  // The button's own label, where it says more than the label beside it.
  fieldLabel?: string;
  // None: the usual colour (no colour of its own).
  value: string | null;
  // The presets shown (those not hidden).
  presets: readonly ColorPreset[];
  // Colours named though not offered (a tone equal to the usual one of its background).
  alsoNamed?: readonly ColorPreset[];
  saved: readonly string[];
  look?: 'dot' | 'frame';
  // The colour's name beside the label rather than on the button.
  nameShown?: boolean;
  // The colour that "no colour" draws.
  usualColor?: string;
  canRestore: boolean;
  warning?: string | null;
  caption?: ReactNode;
  onChange: (color: string | null) => void;
  onSave: (color: string) => void;
  onRemove: (color: string) => void;
  onRestore: () => void;
}) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const opened = useRef<string | null>(null);
  const removed = useRef<string[]>([]);
  const named = colorName(value, [...presets, ...alsoNamed]);
  const name = named === null ? t('Custom') : named.startsWith('#') ? named : t(named);
  const own = saved.filter((c) => !presets.some((p) => p.color?.toLowerCase() === c.toLowerCase()));
  const drawn = value ?? usualColor ?? null;

  const openPanel = () => {
    opened.current = value;
    removed.current = [];
    setOpen(true);
  };
  const close = () => {
    setOpen(false);
    const keep = colorToKeep(opened.current, value, presets, saved, removed.current);
    if (keep) onSave(keep);
  };
  const remove = (color: string) => {
    removed.current = [...removed.current, color];
    onRemove(color);
  };

  return (
    <div className="flex flex-col gap-1" data-color-field={label}>
      <div className="flex items-center gap-2 text-sm">
        <span className="font-medium">{label}</span>
        {nameShown && <span className="text-muted">{name}</span>}
      </div>
      <button
        ref={anchor}
        type="button"
        aria-label={fieldLabel}
        aria-expanded={open}
        className="inline-flex h-9 w-fit items-center gap-2 rounded-md border border-line bg-raised px-2 text-sm hover:border-muted"
        onClick={() => (open ? close() : openPanel())}
      >
        <span
          aria-hidden="true"
          className={look === 'frame' ? 'h-5 w-5 rounded border-2 bg-transparent' : 'h-5 w-5 rounded-full border border-line'}
          style={look === 'frame' ? { borderColor: drawn ?? 'rgba(255,255,255,0.3)' } : { background: drawn ?? 'transparent' }}
        />
        {!nameShown && <span>{name}</span>}
      </button>
      {warning && <p className="text-xs text-negative">{warning}</p>}
      {caption}
      <Popover anchor={anchor} open={open} onClose={close} width={COLOR_PANEL_WIDTH} label={fieldLabel}>
        <div className="flex flex-col gap-3 p-1 text-sm" data-color-panel="">
          <section className="flex flex-col gap-1.5">
            <h3 className="text-xs font-semibold text-muted">{t('Presets')}</h3>
            <ColorSwatches
              label={t('Presets')}
              swatches={presets.map((p) => ({ color: p.color, label: t(p.label), removable: !p.fixed && p.color !== null }))}
              value={value}
              onPick={onChange}
              onRemove={remove}
              removeLabel={(l) => t('Remove {{label}}', { label: l })}
            />
          </section>
          <section className="flex flex-col gap-1.5">
            <h3 className="text-xs font-semibold text-muted">{t('Your colors')}</h3>
            {own.length > 0 && (
              <ColorSwatches
                label={t('Your colors')}
                swatches={own.map((c) => ({ color: c, label: c.toUpperCase(), removable: true }))}
                value={value}
                onPick={onChange}
                onRemove={remove}
                removeLabel={(l) => t('Remove {{label}}', { label: l })}
              />
            )}
            <SystemColorButton label={t('Add a color of your own')} value={value ?? '#ffffff'} onInput={onChange} />
          </section>
          <section className="flex flex-col gap-1.5">
            <h3 className="text-xs font-semibold text-muted">{t('Custom')}</h3>
            <div className="flex items-start gap-3">
              <ColorWheel label={t('Custom color')} brightnessLabel={t('Brightness')} value={drawn ?? '#ffffff'} onChange={onChange} />
              <HexField label={t('Hex code')} value={value} onCommit={onChange} />
            </div>
          </section>
          {canRestore && (
            <Button size="sm" variant="ghost" className="self-start" onClick={onRestore}>
              {t('Bring back the default colors')}
            </Button>
          )}
        </div>
      </Popover>
    </div>
  );
}
