// The presets dialog: every preset but the around-the-seat one as a card with its name and the
// preview player's panel in it, in two columns side by side, panels and one-line formats.
// Choosing one applies it and closes the dialog.
import { useT } from '../../i18n';
import { Dialog } from '../../kit/Dialog';
import { isOneLine, HudSettings } from '../settings';
import type { HudPlayer } from '../types';
import { applyPreset, HudPreset, offeredPresets, presetMatches } from './presets';
import { ScaledPanel } from './ScaledPanel';

const CARD_PANEL_WIDTH = 340;

function PresetCard({
  preset,
  settings,
  player,
  onSelect,
}: {
  preset: HudPreset;
  settings: HudSettings;
  player: HudPlayer;
  onSelect: () => void;
}) {
  const t = useT();
  const active = presetMatches(settings, preset);
  const applied = applyPreset(settings, preset);
  const scale = isOneLine(preset.format) || preset.format === 'tower' ? 1 : 1.5;
  return (
    <button
      type="button"
      data-preset={preset.id}
      aria-pressed={active}
      className="flex flex-col gap-2 rounded-lg border border-line bg-raised p-2 text-left hover:border-muted aria-pressed:border-accent"
      onClick={onSelect}
    >
      <span className="flex items-center justify-between gap-2 text-sm font-semibold">
        {t(preset.name)}
        {active && <span className="rounded bg-accent px-1.5 text-xs font-medium text-white">{t('Active')}</span>}
      </span>
      <span className="flex min-h-[64px] w-full items-center justify-center rounded-md bg-[#0b3b2e] p-2">
        <ScaledPanel settings={applied} player={player} scale={scale} width={CARD_PANEL_WIDTH} />
      </span>
    </button>
  );
}

export function PresetPicker({
  open,
  settings,
  player,
  onSelect,
  onClose,
}: {
  open: boolean;
  settings: HudSettings;
  player: HudPlayer;
  onSelect: (preset: HudPreset) => void;
  onClose: () => void;
}) {
  const t = useT();
  if (!open) return null;
  const { panels, oneLine } = offeredPresets();
  const rows = Math.max(panels.length, oneLine.length);
  const choose = (preset: HudPreset) => {
    onSelect(preset);
    onClose();
  };
  return (
    <Dialog title={t('Choose a preset')} width="lg" onDismiss={onClose} closeButton>
      <p className="mb-3 text-sm text-muted">{t('Pick a starting point. You can still change every setting afterwards.')}</p>
      <div className="grid grid-cols-2 gap-3" data-preset-picker="">
        <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Panels')}</h3>
        <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('One line')}</h3>
        {Array.from({ length: rows }, (_, i) => [panels[i], oneLine[i]]).flatMap(([left, right], i) => [
          left ? (
            <PresetCard key={left.id} preset={left} settings={settings} player={player} onSelect={() => choose(left)} />
          ) : (
            <span key={`l${i}`} />
          ),
          right ? (
            <PresetCard key={right.id} preset={right} settings={settings} player={player} onSelect={() => choose(right)} />
          ) : (
            <span key={`r${i}`} />
          ),
        ])}
      </div>
    </Dialog>
  );
}
