// The HUD's format: a button with the format's small picture and name opening the formats in
// two groups, and buttons to the previous and next format. The around-the-seat format is not
// offered; a stored one still shows.
import { useRef, useState } from 'react';
import { ChevronLeft, ChevronRight } from 'lucide-react';
import { useT } from '../../i18n';
import { IconButton } from '../../kit/Button';
import { Popover } from '../../kit/Popover';
import { LUCKYDUCK } from '../players';
import { FORMATS, FormatKey, HudSettings } from '../settings';
import { neighbourFormats, ONE_LINE_FORMATS, PANEL_FORMATS } from './formatOrder';
import { ScaledPanel } from './ScaledPanel';

const formatLabel = (format: FormatKey) => FORMATS.find(([key]) => key === format)![1];

function Picture({ settings, format }: { settings: HudSettings; format: FormatKey }) {
  return <ScaledPanel settings={{ ...settings, format, widths: undefined }} player={LUCKYDUCK} scale={0.5} width={96} height={44} />;
}

export function FormatPicker({
  value,
  settings,
  onChange,
}: {
  value: FormatKey;
  settings: HudSettings;
  onChange: (format: FormatKey) => void;
}) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const { previous, next } = neighbourFormats(value);
  const group = (title: string, formats: readonly FormatKey[]) => (
    <section className="flex flex-col gap-1.5">
      <h3 className="text-xs font-semibold text-muted">{title}</h3>
      <div role="radiogroup" aria-label={title} className="grid grid-cols-2 gap-1.5">
        {formats.map((format) => (
          <button
            key={format}
            type="button"
            role="radio"
            aria-checked={format === value}
            data-format={format}
            className="flex flex-col items-center gap-1 rounded-md border border-line p-1.5 text-xs hover:border-muted aria-checked:border-accent aria-checked:bg-accent/10"
            onClick={() => {
              onChange(format);
              setOpen(false);
            }}
          >
            <Picture settings={settings} format={format} />
            {t(formatLabel(format))}
          </button>
        ))}
      </div>
    </section>
  );
  return (
    <div className="flex items-center gap-1">
      <IconButton
        label={t('Previous format')}
        title={t(formatLabel(previous))}
        icon={<ChevronLeft size={16} />}
        onClick={() => onChange(previous)}
      />
      <button
        ref={anchor}
        type="button"
        aria-label={t('Format')}
        aria-expanded={open}
        data-format-button={value}
        className="flex items-center gap-2 rounded-md border border-line bg-raised px-2 py-1 text-sm hover:border-muted"
        onClick={() => setOpen(!open)}
      >
        <Picture settings={settings} format={value} />
        <span className="font-medium">{t(formatLabel(value))}</span>
      </button>
      <IconButton label={t('Next format')} title={t(formatLabel(next))} icon={<ChevronRight size={16} />} onClick={() => onChange(next)} />
      <Popover anchor={anchor} open={open} onClose={() => setOpen(false)} width={300} label={t('Format')}>
        <div className="flex flex-col gap-3 p-1">
          {group(t('Panels'), PANEL_FORMATS)}
          {group(t('One line'), ONE_LINE_FORMATS)}
        </div>
      </Popover>
    </div>
  );
}
