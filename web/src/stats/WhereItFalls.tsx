// The small bar of a statistic: its scale (0 to 100, or 0 to 6 for a ratio) in three segments,
// the bands in their tones' order, and a round marker at the value, in its tone once settled.
import { Bands, StatDef, statValue, Tone } from '../hud/stats';
import type { Pair } from '../hud/types';
import { bandIndex, gaugeFraction, tonesInOrder } from './gaugeGeometry';
import { isSettled, settledOf } from './settled';
import { ChosenTones } from './toneColors';

function toneColor(tone: Tone, colors?: ChosenTones): string {
  if (tone === 'neutral') return 'rgb(var(--muted))';
  return colors?.[tone] ?? `rgb(var(--${tone}))`;
}

export function WhereItFalls({ def, pair, bands, colors }: { def: StatDef; pair: Pair; bands: Bands; colors?: ChosenTones }) {
  const value = statValue(def, pair);
  const tones = tonesInOrder(def);
  const edges = [0, gaugeFraction(def, bands[0]), gaugeFraction(def, bands[1]), 1];
  const hasValue = value !== null && !Number.isNaN(value);
  const markerTone = hasValue && isSettled(settledOf(def, pair)) ? tones[bandIndex(value, bands)] : 'neutral';
  return (
    <div className="relative h-2 w-28" data-falls={def.id}>
      <div className="flex h-full w-full overflow-hidden rounded-full">
        {tones.map((tone, i) => (
          <div key={i} style={{ width: `${(edges[i + 1] - edges[i]) * 100}%`, background: toneColor(tone, colors), opacity: 0.35 }} />
        ))}
      </div>
      {hasValue && (
        <div
          className="absolute top-1/2 h-3 w-3 -translate-x-1/2 -translate-y-1/2 rounded-full border-2 border-surface"
          style={{
            left: `${gaugeFraction(def, value) * 100}%`,
            background: markerTone === 'neutral' ? 'rgb(var(--ink))' : toneColor(markerTone, colors),
          }}
          data-marker={markerTone}
        />
      )}
    </div>
  );
}
