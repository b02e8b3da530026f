// The key stats widget: the user's stats of all time, one tile per key stat in the layout's
// order, each value in the HUD's cold or hot colour by its bands (neutral and faded with few
// chances), the tiles spread evenly over rows. Its header holds the table size (from a medium
// width), "All time", the site choice, "Statistics" and the button that opens the chooser; a
// tile explains its stat.
import { useMemo, useState } from 'react';
import { Settings2 } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { tableSize } from '../../../format/money';
import { formatNumber, statDef, statName, statText, type BandsByStat, type StatDef, type StatKey } from '../../../hud/stats';
import { useRestingTip } from '../../../hud/StatTip';
import type { Pair } from '../../../hud/types';
import { useT } from '../../../i18n';
import { numberLocale } from '../../../i18n/languages';
import { IconButton } from '../../../kit/Button';
import { Select } from '../../../kit/Fields';
import { useElementWidth } from '../../../kit/useElementWidth';
import { useAsk } from '../../../query/useAsk';
import { explainLabel, gaugeChances, StatTipAt } from '../../../stats/Gauge';
import { StatExplainer } from '../../../stats/StatExplainer';
import { counterOf, readStatisticsAnswer, type StatisticsAnswer } from '../../../stats/statRecords';
import { TABLE_SIZES } from '../../../stats/seatOptions';
import { fullValue } from '../../../stats/values';
import { usualRange } from '../../../stats/verdict';
import type { WidgetProps } from '../../scope';
import { SiteChoice } from '../common/SiteChoice';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { WidgetLink } from '../common/WidgetLink';
import { tileColumns, tileGrid, tileTone } from './keyStats';
import { ALL_TIME, NO_HANDS_OF_YOURS } from './statTexts';
import { keyStatsAsk } from './statisticsAsks';
import { useStatWidgetInputs } from './statWidgetInputs';
import { MEDIUM_WIDGET_PX } from './widgetWidths';

const FAINT_OPACITY = 0.6;

function StatTile({
  def,
  pair,
  bands,
  colors,
  span,
  onExplain,
}: {
  def: StatDef;
  pair: Pair;
  bands: readonly [number, number];
  colors: { cold: string; hot: string };
  span: number;
  onExplain: () => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const { anchor, shownAt, handlers } = useRestingTip<HTMLButtonElement>();
  const { tone, faint } = tileTone(def, pair, bands);
  const name = statName(def, t);
  const value = fullValue(def, pair, locale);
  const label = explainLabel(name, value, pair, locale, t);
  return (
    <button
      ref={anchor}
      type="button"
      aria-label={label}
      className="flex min-w-0 flex-col items-center rounded-lg border border-line px-2 py-2 text-center hover:border-muted"
      style={{ gridColumn: `span ${span}` }}
      onClick={onExplain}
      data-stat-tile={def.id}
      data-tone={tone}
      {...handlers}
    >
      <span className="text-xs font-semibold text-muted">{def.label}</span>
      <span
        className="text-xl font-semibold tabular-nums"
        style={{ color: tone === 'neutral' ? undefined : colors[tone], opacity: faint ? FAINT_OPACITY : 1 }}
        data-value=""
      >
        {statText(def, pair, locale)}
      </span>
      <span className="truncate text-xs text-muted">{gaugeChances(def, pair, locale, t)}</span>
      {shownAt && <StatTipAt anchor={shownAt} def={def} pair={pair} locale={locale} />}
    </button>
  );
}

function SizeChoice({
  answer,
  seats,
  onChange,
}: {
  answer: StatisticsAnswer | null;
  seats: number | null;
  onChange: (seats: number | null) => void;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const handsAt = (size: number) => answer?.handsBySeats.find((entry) => entry.seats === size)?.hands ?? 0;
  const commonest = answer?.commonestSeats ?? null;
  const sizes = TABLE_SIZES.filter((size) => handsAt(size) > 0 || size === seats);
  return (
    <Select
      label={t('Table size')}
      size="sm"
      value={seats === null ? '' : String(seats)}
      onChange={(event) => onChange(event.target.value ? Number(event.target.value) : null)}
    >
      <option value="">{commonest === null ? t('Most played') : t('Most played ({{size}})', { size: tableSize(commonest, t) })}</option>
      {sizes.map((size) => (
        <option key={size} value={size}>
          {handsAt(size) > 0
            ? t('{{size}} · {{n}} hands', { size: tableSize(size, t), n: formatNumber(handsAt(size), locale) })
            : t('{{size}} · no hands', { size: tableSize(size, t) })}
        </option>
      ))}
    </Select>
  );
}

export function StatGaugesWidget(props: WidgetProps) {
  const { scope } = props;
  const t = useT();
  const inputs = useStatWidgetInputs();
  const [attach, width] = useElementWidth<HTMLDivElement>();
  const [explained, setExplained] = useState<StatKey | null>(null);
  const raw = useAsk('heroStatistics', keyStatsAsk(scope, inputs.keyStatsSeats));
  const answer = useMemo(() => (raw === undefined ? null : readStatisticsAnswer(raw)), [raw]);
  const size = inputs.keyStatsSeats ?? answer?.seats ?? null;
  const defs = useMemo(() => inputs.keyStats.flatMap((key) => statDef(key) ?? []), [inputs.keyStats]);
  const inForce = useMemo<BandsByStat>(
    () => Object.fromEntries(defs.map((def) => [def.id, usualRange(def, inputs.ownBands, size).bands])),
    [defs, inputs.ownBands, size],
  );
  const grid = tileGrid(defs.length, tileColumns(width));
  const spans = grid.rows.flatMap((count) => Array.from({ length: count }, () => grid.columns / count));

  const body = () => {
    if (!answer) return <WidgetLoading />;
    if (answer.summary.hands === 0) return <WidgetMessage text={t(NO_HANDS_OF_YOURS)} />;
    return (
      <div
        className="grid gap-2"
        style={{ gridTemplateColumns: `repeat(${grid.columns}, minmax(0, 1fr))` }}
        data-stat-tiles={grid.rows.join(',')}
      >
        {defs.map((def, i) => (
          <StatTile
            key={def.id}
            def={def}
            pair={counterOf(answer.overall, def.id)}
            bands={inForce[def.id] ?? def.bands}
            colors={inputs.colors}
            span={spans[i]}
            onExplain={() => setExplained(def.id)}
          />
        ))}
      </div>
    );
  };

  return (
    <WidgetCard
      title={t('Key stats')}
      actions={
        <>
          {width >= MEDIUM_WIDGET_PX && <SizeChoice answer={answer} seats={inputs.keyStatsSeats} onChange={inputs.setKeyStatsSeats} />}
          <span className="text-xs text-muted">{t(ALL_TIME)}</span>
          <SiteChoice id={props.id} scope={scope} />
          <WidgetLink to="statistics" actions={scope.actions} />
          <IconButton label={t('Choose the key stats')} icon={<Settings2 size={16} />} onClick={inputs.openKeyStatsChooser} />
        </>
      }
    >
      <div ref={attach} className="flex min-h-0 flex-1 flex-col">
        {body()}
      </div>
      <StatExplainer stat={explained} bands={inForce} colors={inputs.colors} onClose={() => setExplained(null)} />
    </WidgetCard>
  );
}
