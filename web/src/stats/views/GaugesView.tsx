// The Gauges view ("intermediate"): the period and its hands, twelve gauges of the key
// statistics, and every statistic by position. The tones take the user's stat colours.
import { ReactNode } from 'react';
import { Bands, StatDef, statDef, StatKey } from '../../hud/stats';
import { whole } from '../../format/numbers';
import { usePageI18n, useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { useElementWidth } from '../../kit/useElementWidth';
import { ByPositionTable } from '../ByPositionTable';
import { Gauge } from '../Gauge';
import type { PositionGroup } from '../positions';
import { counterOf, StatisticsAnswer } from '../statRecords';
import type { ChosenTones } from '../toneColors';
import { NoHandsInPeriod } from './StatsNotice';
import { GAUGE_STATS } from '../gaugeStats';

// Very wide, the gauges stand in three larger columns beside the table; else above it, in 2,
// 4 or 6 columns by width.
const VERY_WIDE = 1700;
const WIDE = 1100;

export function gaugeColumns(width: number): number {
  if (width >= VERY_WIDE) return 3;
  if (width >= WIDE) return 6;
  return width >= 640 ? 4 : 2;
}

export function GaugesView({
  answer,
  period,
  periodIsAll,
  onAllTime,
  bandsOf,
  colors,
  onExplain,
  onPosition,
}: {
  answer: StatisticsAnswer;
  period: ReactNode;
  periodIsAll: boolean;
  onAllTime: () => void;
  bandsOf: (def: StatDef) => Bands;
  colors: ChosenTones;
  onExplain: (stat: StatKey) => void;
  onPosition: (group: PositionGroup) => void;
}) {
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const [box, width] = useElementWidth<HTMLDivElement>('statistics-view');
  const columns = gaugeColumns(width);
  const hands = answer.inPeriod.hands;
  return (
    <div ref={box} className="flex flex-col gap-4" data-view="gauges">
      <div className="flex flex-wrap items-end gap-x-8 gap-y-3 rounded-lg border border-line bg-raised px-4 py-3">
        <div className="flex flex-col gap-0.5">
          <span className="text-xs text-muted">{t('Period')}</span>
          {period}
        </div>
        <div className="flex flex-col gap-0.5" data-fact={t('Hands')}>
          <span className="text-xs text-muted">{t('Hands')}</span>
          <span className="text-sm font-semibold tabular-nums">{whole(hands, locale)}</span>
        </div>
      </div>
      {hands === 0 ? (
        <NoHandsInPeriod periodIsAll={periodIsAll} onAllTime={onAllTime} />
      ) : (
        <div className={columns === 3 ? 'grid grid-cols-[minmax(0,2fr)_minmax(0,3fr)] items-start gap-4' : 'flex flex-col gap-4'}>
          <div className="grid gap-3" style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }} data-gauges={columns}>
            {GAUGE_STATS.map((key) => {
              const def = statDef(key)!;
              return (
                <Gauge
                  key={key}
                  def={def}
                  pair={counterOf(answer.overall, key)}
                  bands={bandsOf(def)}
                  colors={colors}
                  onExplain={() => onExplain(key)}
                />
              );
            })}
          </div>
          <ByPositionTable
            overall={answer.overall}
            positions={answer.positions}
            bandsOf={bandsOf}
            colors={colors}
            wide={(columns === 3 ? width * 0.6 : width) >= 900}
            onExplain={onExplain}
            onPosition={onPosition}
          />
        </div>
      )}
    </div>
  );
}
