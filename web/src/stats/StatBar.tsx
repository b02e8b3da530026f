// A statistic on a bar: its usual range as a green band and the value as a round marker
// coloured by its verdict, faded while the number has few chances behind it. Zoomed, the bar
// shows the part of the scale around the range and the value. While any poker client is open
// the band, the verdict and the range's label are left out.
import { Bands, StatDef, statValue } from '../hud/stats';
import type { Pair } from '../hud/types';
import { usePageI18n } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { useRestrictions } from '../shell/restrictions';
import { settledOf } from './settled';
import { barLabels, barScale, fractionOn } from './statBarScale';
import { plainBound, rangeText } from './values';
import { verdictFillClass, verdictOf } from './verdict';

export type StatBarSize = 'sm' | 'md' | 'lg';

const TRACK: Record<StatBarSize, string> = { sm: 'h-1.5', md: 'h-2.5', lg: 'h-3.5' };
const MARKER: Record<StatBarSize, number> = { sm: 10, md: 14, lg: 18 };

export function StatBar({
  def,
  pair,
  bands,
  size,
  zoom = false,
}: {
  def: StatDef;
  pair: Pair;
  bands: Bands;
  size: StatBarSize;
  zoom?: boolean;
}) {
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const clientOpen = useRestrictions().anyClientOpen;
  const value = statValue(def, pair);
  const scale = barScale(def, value, bands, zoom, clientOpen);
  const shown = value !== null && !Number.isNaN(value);
  const at = shown ? fractionOn(scale, value) : null;
  const level = settledOf(def, pair);
  const faded = level === 'low' || level === 'none';
  const markerClass = clientOpen ? 'bg-accent' : verdictFillClass(verdictOf(def, pair, bands));
  const bandFrom = fractionOn(scale, bands[0]);
  const bandTo = fractionOn(scale, bands[1]);
  const labels = barLabels(scale, bands, clientOpen);
  const marker = MARKER[size];
  return (
    <div className="w-full" data-stat-bar={def.id} data-scale={`${scale.min}-${scale.max}`}>
      <div className={`relative w-full rounded-full bg-line ${TRACK[size]}`}>
        {!clientOpen && (
          <div
            data-usual-band=""
            className="absolute inset-y-0 rounded-full bg-positive/40"
            style={{ left: `${bandFrom * 100}%`, width: `${(bandTo - bandFrom) * 100}%` }}
          />
        )}
        {at !== null && (
          <div
            data-marker=""
            className={`absolute top-1/2 rounded-full border-2 border-surface ${markerClass}`}
            style={{
              width: marker,
              height: marker,
              left: `calc(${at * 100}% - ${marker / 2}px)`,
              marginTop: -marker / 2,
              opacity: faded ? 0.6 : 1,
            }}
          />
        )}
      </div>
      {size !== 'sm' && (
        <div className="relative mt-1 h-4 text-[11px] tabular-nums text-muted">
          {labels.lowEnd && <span className="absolute left-0">{plainBound(def, scale.min, locale)}</span>}
          {labels.rangeAt !== null && (
            <span
              data-range-label=""
              className="absolute -translate-x-1/2 whitespace-nowrap font-medium text-positive"
              style={{ left: `${labels.rangeAt * 100}%` }}
            >
              {rangeText(def, bands, locale, 'plain')}
            </span>
          )}
          {labels.highEnd && <span className="absolute right-0">{plainBound(def, scale.max, locale)}</span>}
        </div>
      )}
    </div>
  );
}
