// One statistic on a panel: its label before or above its value, the value in its tone colour.
import { CSSProperties } from 'react';
import { usePanelContext } from './panelContext';
import { toneStyleOf } from './colors';
import { bandsIn, countText, StatKey, statDef, statText, statTone, Tone, ValueDisplay } from './stats';
import type { Pair } from './types';

export type Confidence = null | 'none' | 'low' | 'medium' | 'high';

// The colour and glow of a tone under the settings in force; neutral keeps the text colour.
export function useToneStyle(): (tone: Tone) => CSSProperties {
  const { settings } = usePanelContext();
  const tones = toneStyleOf(settings);
  return (tone) =>
    tone === 'cold'
      ? { color: tones.cold, textShadow: tones.shadowCold }
      : tone === 'hot'
        ? { color: tones.hot, textShadow: tones.shadowHot }
        : {};
}

export function useStatTone(): (stat: StatKey, counter: Pair) => Tone {
  const { settings } = usePanelContext();
  return (stat, counter) => {
    const def = statDef(stat);
    return def ? statTone(def, counter, bandsIn(def, settings.statBands)) : 'neutral';
  };
}

const FADES: Record<string, number> = { none: 0.3, low: 0.5, medium: 0.85 };

// How settled a value looks: faded by its confidence (30% none, 50% low, 85% medium), bold
// when high.
export function confidenceStyle(confidence: Confidence): CSSProperties {
  return {
    ...(confidence && confidence in FADES ? { opacity: FADES[confidence] } : {}),
    ...(confidence === 'high' ? { fontWeight: 600 } : {}),
  };
}

export function StatValue({
  stat,
  counter,
  showLabel = true,
  labelPosition = 'before',
  centered = false,
  confidence = null,
  valueAs,
}: {
  stat: StatKey;
  counter: Pair;
  showLabel?: boolean;
  labelPosition?: 'before' | 'above';
  centered?: boolean;
  confidence?: Confidence;
  valueAs?: ValueDisplay;
}) {
  const { settings, locale } = usePanelContext();
  const toneStyle = useToneStyle();
  const toneOf = useStatTone();
  const def = statDef(stat);
  if (!def) return null;
  const display = valueAs ?? settings.statValue;
  const counts = display === 'percent' ? null : countText(def, counter, locale);
  const main = display === 'count' && counts !== null ? counts : statText(def, counter, locale);
  const small = display === 'both' ? counts : null;
  const toned = confidence !== 'none' && confidence !== 'low';
  const valueStyle: CSSProperties = {
    ...(toned ? toneStyle(toneOf(stat, counter)) : {}),
    ...confidenceStyle(confidence),
  };
  const label = showLabel ? (
    <span
      data-stat-label=""
      className="opacity-70"
      style={{ color: settings.labelColor, fontSize: labelPosition === 'above' ? '0.7em' : '0.85em' }}
    >
      {def.label}
    </span>
  ) : null;
  return (
    <span
      className={
        labelPosition === 'above' ? 'inline-flex flex-col leading-tight' : 'inline-flex items-baseline gap-[0.25em] whitespace-nowrap'
      }
      style={centered ? { alignItems: 'center', textAlign: 'center' } : undefined}
    >
      {label}
      <span data-stat-value="" className="tabular-nums" style={valueStyle}>
        {main}
        {small !== null && <span style={{ fontSize: '0.7em', opacity: 0.7 }}> {small}</span>}
      </span>
    </span>
  );
}
