// The "Stats" tab of a player's details: every statistic of the catalogue by its category, each
// its label, name, value in the stat colours (once settled) and sample, headed by "Over {{n}}
// hands together". Resting on a value explains it; clicking opens the explanation.
import { useTranslation } from 'react-i18next';
import { STAT_CATEGORIES, statCatalogue, statName, type StatKey } from '../hud/stats';
import { whole } from '../format/numbers';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { sampleText } from '../stats/ByPositionTable';
import { counterOf, type StatsRecord } from '../stats/statRecords';
import { ChosenTones, toneText } from '../stats/toneColors';
import { plainValue } from '../stats/values';
import { OwnBands, shownTone, usualRange } from '../stats/verdict';
import { keyStatTip } from './keyStats';

export function PlayerStatsView({
  counters,
  colors,
  ownBands,
  seats,
  onExplain,
}: {
  counters: StatsRecord;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  onExplain: (key: StatKey) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  return (
    <div className="flex flex-col gap-4" data-player-stats="">
      <p className="text-sm text-muted">{t('Over {{n}} hands together', { n: whole(counters.hands, locale), count: counters.hands })}</p>
      <div className="grid gap-4 md:grid-cols-2">
        {STAT_CATEGORIES.map(([category, title]) => (
          <section key={category} className="flex flex-col">
            <h4 className="mb-1 text-xs font-semibold uppercase tracking-wide text-muted">{t(title)}</h4>
            {statCatalogue
              .filter((def) => def.category === category)
              .map((def) => {
                const pair = counterOf(counters, def.id);
                const tone = toneText(shownTone(def, pair, usualRange(def, ownBands, seats).bands), colors);
                return (
                  <button
                    key={def.id}
                    type="button"
                    className="flex items-baseline gap-2 rounded px-1 py-0.5 text-left text-sm hover:bg-raised"
                    title={keyStatTip(def, pair, locale, t)}
                    onClick={() => onExplain(def.id)}
                    data-stat-row={def.id}
                  >
                    <span className="w-16 shrink-0 font-medium">{def.label}</span>
                    <span className="min-w-0 flex-1 truncate text-xs text-muted">{statName(def, t)}</span>
                    <span className="w-10 shrink-0 text-right font-semibold tabular-nums" style={tone.style}>
                      <span className={tone.className}>{plainValue(def, pair, locale)}</span>
                    </span>
                    <span className="w-24 shrink-0 text-right text-xs tabular-nums text-muted">{sampleText(def, pair, locale, t)}</span>
                  </button>
                );
              })}
          </section>
        ))}
      </div>
    </div>
  );
}
