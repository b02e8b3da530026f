// The form that shapes the HUD: a preset, the format, colours and sizes, the statistics (for
// every table or one table class), thresholds per table size, the key that moves panels and the
// player pop-up. It edits one settings value and hands every change to its host, which keeps
// the host's state of tables and sizes (`hostRules.ts`), previews and saves.
import { Mouse } from 'lucide-react';
import { useT } from '../../i18n';
import { msg } from '../../i18n/msg';
import { Button } from '../../kit/Button';
import { Switch } from '../../kit/Fields';
import { Segmented } from '../../kit/Segmented';
import { StepSlider } from '../../kit/StepSlider';
import { changeBackground, DEFAULT_TONES, backgroundLook, isReadableBackground, isReadableOn } from '../colors';
import { dragKeyName, dragKeySummary, dragKeySymbol, isMac, offeredDragKeys } from '../dragKeys';
import {
  ColorKind,
  DEFAULT_FONT_SIZE,
  DragKey,
  FONT_SIZES,
  FONTS,
  fontStackOf,
  HudSettings,
  POPUP_TEMPLATES,
  TextWeight,
} from '../settings';
import type { StatKey, ValueDisplay } from '../stats';
import { ColorField } from './ColorField';
import { kindChoices, USUAL } from './colorChoices';
import { FormatPicker } from './FormatPicker';
import { FormRow, FormSection } from './FormSection';
import type { HostState, TablesTarget } from './hostRules';
import { matchingPreset } from './presets';
import { StatsSection } from './StatsSection';
import { ThresholdsSection } from './ThresholdsSection';

export interface HudSettingsFormProps {
  settings: HudSettings;
  onChange: (settings: HudSettings) => void;
  host: HostState;
  onForTables: (target: TablesTarget) => void;
  onBandsSize: (size: number) => void;
  onChoosePreset: () => void;
  onChooseSlot: (place: number) => void;
  onExplain: (key: StatKey) => void;
  // The sample choice of the thresholds is offered (no poker client runs).
  sampleChoice: boolean;
  // Absent where the host shows no pop-up in its previews.
  popupInPreviews?: boolean;
  onPopupInPreviewsChange?: (on: boolean) => void;
  onPopupOpenChange?: (open: boolean) => void;
}

const NORMAL_SIZE = FONT_SIZES.find(([size]) => size === DEFAULT_FONT_SIZE)![1];
const PERCENTS = Array.from({ length: 101 }, (_, i) => i);
const GLOWS = Array.from({ length: 21 }, (_, i) => i * 5);
const QUARTERS = [0, 25, 50, 75, 100];
const VALUE_CHOICES: readonly [ValueDisplay, string][] = [
  ['percent', msg('Percent')],
  ['count', msg('Count')],
  ['both', msg('Both')],
];
const WEIGHTS: readonly [TextWeight, string][] = [
  ['regular', msg('Normal weight')],
  ['bold', msg('Bold')],
  ['heavy', msg('Extra bold')],
];

export function HudSettingsForm(props: HudSettingsFormProps) {
  const t = useT();
  const { settings, onChange } = props;
  const set = (patch: Partial<HudSettings>) => onChange({ ...settings, ...patch });
  const preset = matchingPreset(settings);
  const look = backgroundLook(settings.backgroundColor);
  const tones = DEFAULT_TONES[look];

  // A colour field of a kind, its value one key of the settings (removed for "no colour").
  const colorField = (
    kind: ColorKind,
    key: 'backgroundColor' | 'borderColor' | 'coldColor' | 'hotColor' | 'nameColor' | 'handsColor' | 'labelColor',
    label: string,
    extra: Partial<Parameters<typeof ColorField>[0]> = {},
  ) => {
    const choices = kindChoices(settings, kind);
    const setColor = (color: string | null) => {
      if (key === 'backgroundColor') {
        if (color) onChange(changeBackground(settings, color));
        return;
      }
      if (color === null) {
        if (key === 'coldColor' || key === 'hotColor') return;
        const out = { ...settings };
        delete out[key];
        onChange(out);
      } else set({ [key]: color });
    };
    return (
      <ColorField
        label={label}
        value={settings[key] ?? null}
        presets={choices.presets}
        saved={choices.saved}
        canRestore={choices.canRestore}
        onChange={setColor}
        onSave={(color) => onChange(choices.save(color))}
        onRemove={(color) => onChange(choices.remove(color))}
        onRestore={() => onChange(choices.restore())}
        {...extra}
      />
    );
  };

  const toneHint =
    settings.coldColor.toLowerCase() === settings.hotColor.toLowerCase()
      ? t('Both colors are the same, so tight and loose look alike.')
      : !isReadableOn(settings.coldColor, settings.backgroundColor) || !isReadableOn(settings.hotColor, settings.backgroundColor)
        ? t('Hard to read on this background.')
        : null;
  const textUsual = look === 'dark' ? '#e9ebef' : '#1c1f24';
  // Only "Normal" and "System" are sentences; the other sizes and fonts are names.
  const sizeLabel = (text: string) => (text === NORMAL_SIZE ? t(text) : text);
  const fontName = (key: string, label: string) => (key === 'system' ? t(label) : label);
  const [fontKey, fontLabel] = FONTS.find(([key]) => key === settings.fontFamily) ?? FONTS[0];
  const [dragSummary, dragValues] = dragKeySummary(settings.dragKey);
  const popupLabel = POPUP_TEMPLATES.find(([key]) => key === settings.popupTemplate)![1];
  const dragKeys: DragKey[] = ['none', 'control', ...offeredDragKeys()];

  return (
    <div className="flex flex-col gap-4" data-hud-form="">
      <div className="flex flex-wrap items-center gap-2">
        <Button variant="secondary" onClick={props.onChoosePreset} data-preset-button="">
          {t('Choose from presets')}
        </Button>
        <span className="text-sm text-muted" data-preset-name="">
          {preset ? t(preset.name) : t('Custom')}
        </span>
      </div>
      <FormRow label={t('Format')}>
        <FormatPicker value={settings.format} settings={settings} onChange={(format) => set({ format })} />
      </FormRow>
      <label className="flex items-center justify-between gap-3 text-sm">
        <span className="font-medium">{t('Compact on crowded Winamax tables')}</span>
        <Switch
          label={t('Compact on crowded Winamax tables')}
          checked={settings.compactWhenCrowded}
          onChange={(on) => set({ compactWhenCrowded: on })}
        />
      </label>
      {colorField('background', 'backgroundColor', t('Background'), {
        nameShown: true,
        warning: isReadableBackground(settings.backgroundColor)
          ? null
          : t('Numbers are hard to read on mid-tone backgrounds. Very dark or very light works best.'),
      })}
      <FormRow label={t('HUD size')}>
        <StepSlider
          label={t('HUD size')}
          values={FONT_SIZES.map(([size]) => size)}
          value={settings.fontSize}
          onChange={(fontSize) => set({ fontSize })}
          valueText={(size) => sizeLabel(FONT_SIZES.find(([s]) => s === size)![1])}
          ticks={FONT_SIZES.map(([size, text]) => [size, sizeLabel(text)] as const)}
        />
      </FormRow>
      <FormRow label={t('Transparency')} detail={`${settings.backgroundTransparency}%`}>
        <StepSlider
          label={t('Transparency')}
          values={PERCENTS}
          value={settings.backgroundTransparency}
          onChange={(backgroundTransparency) => set({ backgroundTransparency })}
          valueText={(n) => `${n}%`}
          ticks={QUARTERS.map((n) => [n, `${n}%`] as const)}
        />
      </FormRow>
      {colorField('border', 'borderColor', t('Border'), { look: 'frame', usualColor: undefined })}
      <FormRow label={t('Show stats as')}>
        <Segmented
          label={t('Show stats as')}
          value={settings.statValue}
          onChange={(statValue) => set({ statValue })}
          options={VALUE_CHOICES.map(([value, text]) => ({ value, label: t(text) }))}
        />
      </FormRow>
      <FormRow label={t('Stat colors')}>
        <div className="flex flex-wrap gap-4">
          {colorField('stat', 'coldColor', t('Tight / passive'), {
            fieldLabel: t('Tight / passive color'),
            alsoNamed: [{ color: tones.cold, label: USUAL }],
          })}
          {colorField('stat', 'hotColor', t('Loose / aggressive'), {
            fieldLabel: t('Loose / aggressive color'),
            alsoNamed: [{ color: tones.hot, label: USUAL }],
          })}
        </div>
        {toneHint && <p className="text-xs text-negative">{toneHint}</p>}
      </FormRow>

      <FormSection title={t('Text')} summary={fontName(fontKey, fontLabel)}>
        <FormRow label={t('Font')}>
          <div role="radiogroup" aria-label={t('Font')} className="flex flex-wrap gap-1.5">
            {FONTS.map(([key, label]) => (
              <button
                key={key}
                type="button"
                role="radio"
                aria-checked={key === settings.fontFamily}
                className="rounded-md border border-line px-2 py-1 text-sm hover:border-muted aria-checked:border-accent aria-checked:bg-accent/10"
                style={{ fontFamily: fontStackOf(key) }}
                onClick={() => set({ fontFamily: key })}
              >
                {fontName(key, label)}
              </button>
            ))}
          </div>
        </FormRow>
        <FormRow label={t('Bold text')}>
          <Segmented
            label={t('Bold text')}
            value={settings.textWeight}
            onChange={(textWeight) => set({ textWeight })}
            options={WEIGHTS.map(([value, text]) => ({ value, label: t(text) }))}
          />
        </FormRow>
        {(
          [
            ['nameGlow', t('Name glow')],
            ['statGlow', t('Stat glow')],
          ] as const
        ).map(([key, label]) => (
          <FormRow key={key} label={label}>
            <StepSlider
              label={label}
              values={GLOWS}
              value={settings[key]}
              onChange={(n) => set({ [key]: n })}
              valueText={(n) => (n === 0 ? t('Off') : String(n))}
              ticks={QUARTERS.map((n) => [n, n === 0 ? t('Off') : String(n)] as const)}
            />
          </FormRow>
        ))}
        <FormRow label={t('Text colors')}>
          <div className="flex flex-wrap gap-4">
            {colorField('text', 'nameColor', t('Name'), { fieldLabel: t('Name color'), usualColor: textUsual })}
            {colorField('text', 'handsColor', t('Hands'), { fieldLabel: t('Hands color'), usualColor: textUsual })}
            {colorField('text', 'labelColor', t('Stat names'), { fieldLabel: t('Stat names color'), usualColor: textUsual })}
          </div>
        </FormRow>
      </FormSection>

      <StatsSection {...props} />
      <ThresholdsSection {...props} />

      <FormSection title={t('Moving panels')} summary={t(dragSummary, dragValues)}>
        <div role="radiogroup" aria-label={t('Moving panels')} className="flex flex-col gap-1.5">
          {dragKeys.map((key) => {
            const name = key === 'none' ? t('Mouse only') : dragKeyName(key);
            const symbol = key === 'none' ? <Mouse size={14} /> : (dragKeySymbol(key, isMac()) ?? name[0]);
            return (
              <button
                key={key}
                type="button"
                role="radio"
                aria-checked={settings.dragKey === key}
                data-drag-key={key}
                className="flex items-center gap-3 rounded-md border border-line px-3 py-2 text-left text-sm hover:border-muted aria-checked:border-accent aria-checked:bg-accent/10"
                onClick={() => set({ dragKey: key })}
              >
                <span aria-hidden="true" className="flex h-6 w-6 items-center justify-center rounded border border-line font-mono text-xs">
                  {symbol}
                </span>
                <span className="font-medium">{key === 'none' ? name : t('{{key}} + drag', { key: name })}</span>
                {key === 'control' && <span className="ml-auto text-xs text-muted">{t('The usual')}</span>}
              </button>
            );
          })}
        </div>
      </FormSection>

      <FormSection
        title={t('Player pop-up')}
        summary={
          settings.popupTemplate === 'classic'
            ? t('Classic window')
            : t('{{template}}, {{look}}', { template: t(popupLabel), look: settings.popupLook === 'dark' ? t('Dark') : t('Light') })
        }
        onOpenChange={props.onPopupOpenChange}
      >
        <FormRow label={t('Pop-up')}>
          <Segmented
            label={t('Pop-up')}
            value={settings.popupTemplate}
            onChange={(popupTemplate) => set({ popupTemplate })}
            options={POPUP_TEMPLATES.map(([value, text]) => ({ value, label: t(text) }))}
          />
        </FormRow>
        {settings.popupTemplate !== 'classic' && (
          <FormRow label={t('Pop-up look')}>
            <Segmented
              label={t('Pop-up look')}
              value={settings.popupLook}
              onChange={(popupLook) => set({ popupLook })}
              options={[
                { value: 'dark', label: t('Dark') },
                { value: 'light', label: t('Light') },
              ]}
            />
          </FormRow>
        )}
        {props.popupInPreviews !== undefined && props.onPopupInPreviewsChange && (
          <label className="flex items-center justify-between gap-3 text-sm">
            <span className="font-medium">{t('Show it in the previews')}</span>
            <Switch label={t('Show it in the previews')} checked={props.popupInPreviews} onChange={props.onPopupInPreviewsChange} />
          </label>
        )}
      </FormSection>
    </div>
  );
}
