// One statistic as a gauge: a half dial of its three bands in their tones, a needle at the
// value, the band edges written around it, then the value, label, name and chances. The whole
// gauge is a button that opens the statistic's explanation; resting on it shows its tooltip.
// Tones and the needle show at full strength only once the number has settled; the band edges
// (usual ranges) are left out while any poker client is open.
import { Bands, formatNumber, hasChances, StatDef, statName, statValue } from '../hud/stats';
import { PanelContext } from '../hud/panelContext';
import { DEFAULT_HUD_SETTINGS } from '../hud/settings';
import { StatTipBody, Tip, useRestingTip } from '../hud/StatTip';
import type { Pair } from '../hud/types';
import { usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { useRestrictions } from '../shell/restrictions';
import { bandIndex, gaugeArcs, gaugeFraction, gaugeLabels, GAUGE_CENTRE, GAUGE_VIEW_BOX, ARC_WIDTH, needleEnd } from './gaugeGeometry';
import { isSettled, settledOf } from './settled';
import { ChosenTones, toneText } from './toneColors';
import { fullValue, plainBound } from './values';

function boundText(def: StatDef, bound: number, locale: string): string {
  return def.format === 'percent' ? plainBound(def, bound, locale) : formatNumber(bound, locale, 1);
}

// "12 of 40" for a percent, "12 : 8" for a ratio, "No chances yet" without chances.
export function gaugeChances(
  def: StatDef,
  pair: Pair,
  locale: string,
  t: (key: string, values?: Record<string, unknown>) => string,
): string {
  if (!hasChances(pair)) return t('No chances yet');
  const n = formatNumber(pair.count, locale);
  const total = formatNumber(pair.total, locale);
  return def.format === 'ratio' ? `${n} : ${total}` : t('{{n}} of {{total}}', { n, total });
}

// The accessible name of a statistic that opens its explanation: "{{name}}: {{value}}, {{n}}
// of {{total}}. What it means", without chances "{{name}}: {{value}}. What it means".
export function explainLabel(
  name: string,
  value: string,
  pair: Pair,
  locale: string,
  t: (key: string, values?: Record<string, unknown>) => string,
): string {
  return hasChances(pair)
    ? t('{{name}}: {{value}}, {{n}} of {{total}}. What it means', {
        name,
        value,
        n: formatNumber(pair.count, locale),
        total: formatNumber(pair.total, locale),
      })
    : t('{{name}}: {{value}}. What it means', { name, value });
}

// The HUD's tooltip of a statistic beside the element it rests on.
export function StatTipAt({ anchor, def, pair, locale }: { anchor: HTMLElement; def: StatDef; pair: Pair; locale: string }) {
  return (
    <PanelContext.Provider value={{ settings: DEFAULT_HUD_SETTINGS, locale }}>
      <Tip anchor={anchor}>
        <StatTipBody stat={def.id} counter={pair} />
      </Tip>
    </PanelContext.Provider>
  );
}

export function Gauge({
  def,
  pair,
  bands,
  colors,
  onExplain,
}: {
  def: StatDef;
  pair: Pair;
  bands: Bands;
  colors?: ChosenTones;
  onExplain: () => void;
}) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const { anchor, shownAt, handlers } = useRestingTip<HTMLButtonElement>();
  const value = statValue(def, pair);
  const hasValue = value !== null && !Number.isNaN(value);
  const settled = isSettled(settledOf(def, pair));
  const valueBand = hasValue ? bandIndex(value, bands) : null;
  const arcs = gaugeArcs(def, bands);
  const shownValue = fullValue(def, pair, locale);
  const name = statName(def, t);
  const label = explainLabel(name, shownValue, pair, locale, t);
  const tone = valueBand === null ? 'neutral' : (arcs.find((arc) => arc.index === valueBand)?.tone ?? 'neutral');
  const valueTone = settled ? toneText(tone, colors) : { className: '' };
  const arcColor = (arcTone: typeof tone) =>
    arcTone === 'neutral' ? 'rgb(var(--muted))' : (colors?.[arcTone] ?? `rgb(var(--${arcTone}))`);
  const [cx, cy] = GAUGE_CENTRE;
  return (
    <button
      ref={anchor}
      type="button"
      aria-label={label}
      data-gauge={def.id}
      data-settled={settledOf(def, pair)}
      className="flex w-full flex-col items-center rounded-lg border border-line bg-raised px-3 pb-3 pt-2 text-center hover:border-muted"
      onClick={onExplain}
      {...handlers}
    >
      <svg viewBox={GAUGE_VIEW_BOX} className="w-full max-w-[13rem]" aria-hidden="true">
        {arcs.map((arc) => (
          <path
            key={arc.index}
            d={arc.path}
            fill="none"
            stroke={arcColor(arc.tone)}
            strokeWidth={ARC_WIDTH}
            opacity={settled && arc.index === valueBand ? 1 : 0.25}
            data-arc={arc.tone}
          />
        ))}
        {!clientOpen &&
          gaugeLabels(def, bands).map((place) => (
            <text
              key={place.bounds}
              x={place.x}
              y={place.y}
              textAnchor={place.anchor}
              fontSize="9"
              fill="rgb(var(--muted))"
              data-band-label=""
            >
              {place.bounds === 'both'
                ? `${boundText(def, bands[0], locale)}–${boundText(def, bands[1], locale)}`
                : boundText(def, place.bounds === 'low' ? bands[0] : bands[1], locale)}
            </text>
          ))}
        {hasValue && (
          <g opacity={settled ? 1 : 0.5} data-needle="">
            <line
              x1={cx}
              y1={cy}
              x2={needleEnd(gaugeFraction(def, value))[0]}
              y2={needleEnd(gaugeFraction(def, value))[1]}
              stroke="rgb(var(--ink))"
              strokeWidth={2.5}
              strokeLinecap="round"
            />
            <circle cx={cx} cy={cy} r={4} fill="rgb(var(--ink))" />
          </g>
        )}
      </svg>
      <span
        className={`text-2xl font-semibold tabular-nums ${valueTone.className}`}
        style={{ ...valueTone.style, opacity: settled ? 1 : 0.6 }}
        data-value=""
      >
        {shownValue}
      </span>
      <span className="text-xs font-semibold text-muted">{def.label}</span>
      <span className="text-sm">{name}</span>
      <span className="text-xs text-muted" data-chances="">
        {gaugeChances(def, pair, locale, t)}
      </span>
      {shownAt && <StatTipAt anchor={shownAt} def={def} pair={pair} locale={locale} />}
    </button>
  );
}
