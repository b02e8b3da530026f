// The stat-colour choice: a "Colors" button opening a pop-over where the two tones (tight or
// passive, loose or aggressive) take one of the HUD's preset colours, or the theme's usual one.
// A choice equal to the theme's colour (ignoring case) reads "Usual"; "Back to the usual
// colors" clears both. The caller keeps the choice (the Statistics page in its settings).
import { useRef, useState } from 'react';
import { Palette } from 'lucide-react';
import { BRIGHT_PRESETS, DEFAULT_TONES } from '../hud/colors';
import { useT } from '../i18n';
import { msg } from '../i18n/msg';
import { Button, LinkButton } from '../kit/Button';
import { ColorSwatches } from '../kit/ColorPicker';
import { Popover } from '../kit/Popover';
import { useTableTheme } from '../table/theme';
import type { ChosenTones } from './toneColors';

const DEFAULT_TEXT = msg('The colors of the gauges and of the key stats on the dashboard. The HUD keeps its own, in Customize HUD.');

const TONES = [
  ['cold', msg('Tight or passive')],
  ['hot', msg('Loose or aggressive')],
] as const;

// Whether a chosen colour is the theme's usual one for its tone.
export function isUsualColor(chosen: string | null, usual: string): boolean {
  return chosen === null || chosen.toLowerCase() === usual.toLowerCase();
}

export function StatColors({
  value,
  onChange,
  text = DEFAULT_TEXT,
}: {
  value: ChosenTones;
  onChange: (next: ChosenTones) => void;
  text?: string;
}) {
  const t = useT();
  const theme = useTableTheme();
  const usual = DEFAULT_TONES[theme];
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  return (
    <>
      <Button
        ref={anchor}
        size="sm"
        icon={<Palette size={16} />}
        title={t('Stat colors')}
        aria-expanded={open}
        onClick={() => setOpen((o) => !o)}
      >
        {t('Colors')}
      </Button>
      <Popover anchor={anchor} open={open} onClose={() => setOpen(false)} width={300} align="end" label={t('Stat colors')}>
        <div className="flex flex-col gap-3 p-1" data-stat-colors="">
          <p className="text-xs text-muted">{t(text)}</p>
          {TONES.map(([tone, label]) => {
            const shown = value[tone] ?? usual[tone];
            return (
              <div key={tone} className="flex flex-col gap-1.5" data-tone-choice={tone}>
                <div className="flex items-center gap-2 text-sm font-medium">
                  <span className="h-3 w-3 rounded-full" style={{ background: shown }} />
                  {t(label)}
                  {isUsualColor(value[tone], usual[tone]) && <span className="text-xs font-normal text-muted">{t('Usual')}</span>}
                </div>
                <ColorSwatches
                  label={t(label)}
                  swatches={[
                    { color: usual[tone], label: t('Usual') },
                    ...BRIGHT_PRESETS.map(([name, color]) => ({ color, label: t(name) })),
                  ]}
                  value={shown}
                  onPick={(color) =>
                    onChange({ ...value, [tone]: color === null || isUsualColor(color, usual[tone]) ? null : color.toLowerCase() })
                  }
                />
              </div>
            );
          })}
          {(value.cold !== null || value.hot !== null) && (
            <LinkButton className="self-start text-sm" onClick={() => onChange({ cold: null, hot: null })}>
              {t('Back to the usual colors')}
            </LinkButton>
          )}
        </div>
      </Popover>
    </>
  );
}
