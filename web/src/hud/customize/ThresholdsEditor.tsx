// The colour thresholds of one table size: a sample player's statistics coloured by the
// thresholds in force, and the two numbers of the chosen statistic, the user's own or the
// standard ones. Numbers are taken on leaving a field or with Enter.
import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { Segmented } from '../../kit/Segmented';
import { textColorOf, toneStyleOf } from '../colors';
import type { HudSettings } from '../settings';
import { Bands, BandsByStat, StatKey, statDef, statName, statText, statTone, Tone } from '../stats';
import { DEFAULT_SAMPLE_TYPE, SAMPLE_TYPES, samplePlayerOf, SampleType } from './sampleTypes';
import { bandsInForce, commitThresholds, fieldsValid, standardBands, thresholdText, withoutBands } from './thresholdFields';
import { thresholdWords } from './thresholdWords';

export function ThresholdsEditor({
  size,
  keys,
  own,
  usual,
  usualName,
  settings,
  sampleChoice,
  onChange,
}: {
  size: number;
  keys: readonly StatKey[];
  // The user's own thresholds at this size, and the usual ones.
  own: BandsByStat;
  usual: BandsByStat;
  usualName: string;
  // For the tones' colours.
  settings: HudSettings;
  // The sample choice is offered (no poker client runs).
  sampleChoice: boolean;
  onChange: (own: BandsByStat) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [type, setType] = useState<SampleType>(DEFAULT_SAMPLE_TYPE);
  const [chosenKey, setChosenKey] = useState<StatKey | null>(null);
  const chosen = chosenKey && keys.includes(chosenKey) ? chosenKey : (keys[0] ?? null);
  const sample = samplePlayerOf(sampleChoice ? type : DEFAULT_SAMPLE_TYPE, size);
  const tones = toneStyleOf({ ...settings, statGlow: 0 });
  const toneColor = (tone: Tone) => (tone === 'cold' ? tones.cold : tone === 'hot' ? tones.hot : undefined);
  const def = chosen ? statDef(chosen)! : null;
  const inForce = def ? bandsInForce(def, own, usual) : null;

  if (keys.length === 0 || !def || !inForce) {
    return (
      <p className="text-sm text-muted">
        {t(
          'Where a stat turns from one color to the plain text color, and from that to the other. Click a stat on the HUD to set its two numbers, as PokerStars allows.',
        )}
      </p>
    );
  }
  return (
    <div className="flex flex-col gap-3" data-thresholds={size}>
      <p className="text-sm text-muted">
        {t(
          'Where a stat turns from one color to the plain text color, and from that to the other. Click a stat on the HUD to set its two numbers, as PokerStars allows.',
        )}
      </p>
      {sampleChoice && (
        <div className="flex flex-wrap items-center gap-2 text-sm">
          <span className="font-medium">{t('Sample player')}</span>
          <Segmented
            label={t('Sample player')}
            size="sm"
            value={type}
            onChange={setType}
            options={SAMPLE_TYPES.map(([value, text]) => ({ value, label: t(text) }))}
          />
        </div>
      )}
      <div className="flex flex-col gap-1.5">
        <h4 className="text-xs font-semibold text-muted">{t('The HUD: pick a stat')}</h4>
        <div
          className="grid grid-cols-4 gap-1.5 rounded-md p-1.5"
          style={{ background: settings.backgroundColor, color: textColorOf(settings.backgroundColor) }}
        >
          {keys.map((key) => {
            const d = statDef(key)!;
            const pair = sample.stats[key];
            const tone = statTone(d, pair, bandsInForce(d, own, usual));
            const mine = own[key] !== undefined;
            return (
              <button
                key={key}
                type="button"
                data-threshold-stat={key}
                aria-pressed={key === chosen}
                aria-label={mine ? t('{{stat}}, your own numbers', { stat: d.label }) : d.label}
                className="relative flex flex-col items-center rounded px-1 py-1 text-xs outline-offset-1 aria-pressed:outline aria-pressed:outline-2 aria-pressed:outline-[rgb(var(--accent))]"
                onClick={() => setChosenKey(key)}
              >
                <span className="opacity-70">{d.label}</span>
                <span className="text-sm font-semibold tabular-nums" style={{ color: toneColor(tone) }}>
                  {statText(d, pair, locale)}
                </span>
                {mine && <span aria-hidden="true" className="absolute right-1 top-1 h-1.5 w-1.5 rounded-full bg-current" />}
              </button>
            );
          })}
        </div>
      </div>
      <ThresholdRow
        key={`${def.id} ${inForce[0]} ${inForce[1]} ${locale}`}
        statKey={def.id}
        inForce={inForce}
        own={own}
        usual={usual}
        usualName={usualName}
        settings={settings}
        locale={locale}
        onChange={onChange}
      />
      {Object.keys(own).length > 0 && (
        <Button
          size="sm"
          variant="ghost"
          className="self-start"
          title={t('Back to {{name}}', { name: usualName })}
          onClick={() => onChange({})}
        >
          {t('Every stat back to standard')}
        </Button>
      )}
    </div>
  );
}

// The chosen statistic's two numbers, started from those in force (a new statistic or new
// numbers in force start the fields again).
function ThresholdRow({
  statKey,
  inForce,
  own,
  usual,
  usualName,
  settings,
  locale,
  onChange,
}: {
  statKey: StatKey;
  inForce: Bands;
  own: BandsByStat;
  usual: BandsByStat;
  usualName: string;
  settings: HudSettings;
  locale: string;
  onChange: (own: BandsByStat) => void;
}) {
  const t = useT();
  const def = statDef(statKey)!;
  const [texts, setTexts] = useState<[string, string]>(() => [thresholdText(inForce[0], locale), thresholdText(inForce[1], locale)]);
  // What the fields hold this moment: a field left right after typing commits what was typed.
  const typed = useRef(texts);
  const type = (index: 0 | 1, text: string) => {
    const next: [string, string] = index === 0 ? [text, typed.current[1]] : [typed.current[0], text];
    typed.current = next;
    setTexts(next);
  };
  const unit = def.format === 'percent' ? '%' : '';
  const standard = standardBands(def, usual);
  const valid = fieldsValid(def, texts);
  const commit = () => {
    const result = commitThresholds(def, typed.current, own, usual);
    if (result.kind === 'own') onChange(result.own);
  };
  const [lowWords, highWords] = thresholdWords(def.id);
  const tones = toneStyleOf({ ...settings, statGlow: 0 });
  const higherHot = def.higherIs === 'hot';
  const lowColor = higherHot ? tones.cold : tones.hot;
  const highColor = higherHot ? tones.hot : tones.cold;
  const plain = textColorOf(settings.backgroundColor);
  const field = (index: 0 | 1, label: string) => (
    <label className="flex items-center gap-1">
      <input
        aria-label={label}
        aria-invalid={!valid}
        inputMode="decimal"
        value={texts[index]}
        className={`h-8 w-16 rounded-md border bg-raised px-2 text-right tabular-nums ${valid ? 'border-line' : 'border-negative'}`}
        onChange={(event) => type(index, event.target.value)}
        onBlur={commit}
        onKeyDown={(event) => {
          if (event.key === 'Enter') commit();
        }}
      />
      {unit && <span className="text-muted">{unit}</span>}
    </label>
  );
  const label = def.label;
  return (
    <div className="flex flex-col gap-2 rounded-md border border-line p-2" data-threshold-row={def.id}>
      <div className="text-sm">
        <span className="font-semibold">{label}</span> <span className="text-muted">{statName(def, t)}</span>
      </div>
      <div className="flex flex-wrap items-center gap-2 text-sm">
        {field(0, t('{{stat}}: lower threshold', { stat: label }))}
        <div
          aria-hidden="true"
          className="h-2 w-24 rounded-full"
          style={{ background: `linear-gradient(to right, ${lowColor} 0 30%, ${plain} 30% 70%, ${highColor} 70% 100%)` }}
        />
        {field(1, t('{{stat}}: upper threshold', { stat: label }))}
      </div>
      <p className={`text-sm ${valid ? 'text-muted' : 'text-negative'}`} data-threshold-sentence="">
        {valid
          ? t('Under {{low}}{{unit}}: {{lowWords}}. Over {{high}}{{unit}}: {{highWords}}. In between, plain.', {
              low: thresholdText(inForce[0], locale),
              high: thresholdText(inForce[1], locale),
              unit,
              lowWords: t(lowWords),
              highWords: t(highWords),
            })
          : t('Two numbers from 0 to {{top}}, the first lower.', { top: def.format === 'percent' ? 100 : 20 })}
      </p>
      <Button
        size="sm"
        variant="secondary"
        className="self-start"
        disabled={own[def.id] === undefined}
        title={t('Back to {{name}}', { name: usualName })}
        onClick={() => onChange(withoutBands(own, def.id))}
      >
        {t('Back to standard: {{low}}–{{high}}{{unit}}', {
          low: thresholdText(standard[0], locale),
          high: thresholdText(standard[1], locale),
          unit,
        })}
      </Button>
    </div>
  );
}
