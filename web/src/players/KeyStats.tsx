// The player panel's "Key stats": eight statistics, each its label, a bar with the usual range
// shaded and its value. Bar and value take the cold or hot colour only once the number has
// settled (medium or high confidence), else they stay neutral and faded. Clicking one opens its
// explanation.
import { useTranslation } from 'react-i18next';
import type { StatDef, StatKey } from '../hud/stats';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { isSettled, settledOf } from '../stats/settled';
import { counterOf, type StatsRecord } from '../stats/statRecords';
import { useThemeColors } from '../stats/themeColors';
import { ChosenTones } from '../stats/toneColors';
import { plainValue } from '../stats/values';
import { OwnBands, shownTone, usualRange } from '../stats/verdict';
import { barFill, KEY_STAT_DEFS, keyStatTip, rangeOnBar } from './keyStats';

function KeyStat({
  def,
  counters,
  colors,
  ownBands,
  seats,
  onExplain,
}: {
  def: StatDef;
  counters: StatsRecord;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  onExplain: (key: StatKey) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const theme = useThemeColors();
  const pair = counterOf(counters, def.id);
  const bands = usualRange(def, ownBands, seats).bands;
  const tone = shownTone(def, pair, bands);
  const color = tone === 'neutral' ? theme.muted : (colors[tone] ?? theme[tone]);
  const faded = !isSettled(settledOf(def, pair));
  const fill = barFill(def, pair);
  const range = rangeOnBar(def, bands);
  return (
    <button
      type="button"
      className="group flex flex-col gap-1 rounded-md px-1.5 py-1 text-left hover:bg-raised"
      title={keyStatTip(def, pair, locale, t)}
      onClick={() => onExplain(def.id)}
      data-key-stat={def.id}
    >
      <span className="flex items-baseline justify-between gap-2 text-xs">
        <span className="font-medium text-muted">{def.label}</span>
        <span
          className="text-sm font-semibold tabular-nums"
          style={{ color: tone === 'neutral' ? undefined : color, opacity: faded ? 0.6 : 1 }}
        >
          {plainValue(def, pair, locale)}
        </span>
      </span>
      <span className="relative h-1.5 w-full overflow-hidden rounded-full bg-line" data-bar-fill={fill === null ? '' : fill.toFixed(3)}>
        <span
          className="absolute inset-y-0 bg-ink/15"
          style={{ left: `${range.from * 100}%`, width: `${(range.to - range.from) * 100}%` }}
        />
        {fill !== null && (
          <span
            className="absolute inset-y-0 left-0 rounded-full"
            style={{ width: `${fill * 100}%`, background: color, opacity: faded ? 0.45 : 1 }}
          />
        )}
      </span>
    </button>
  );
}

export function KeyStats(props: {
  counters: StatsRecord;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  onExplain: (key: StatKey) => void;
}) {
  return (
    <div className="grid grid-cols-2 gap-x-3 gap-y-1">
      {KEY_STAT_DEFS.map((def) => (
        <KeyStat key={def.id} def={def} {...props} />
      ))}
    </div>
  );
}
