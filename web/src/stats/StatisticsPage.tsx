// The Statistics page ("hero-statistics"): the user's own statistics from `hero_statistics`,
// overall and by position, each against its usual range at the table size counted. Until the
// lessons are done it shows them; then the view of the chosen mode: the stat explorer
// (Beginner), gauges with every stat by position (Gauges) or one dense table (Table). Every
// choice is saved at once into the `statistics` section.
import { useCallback, useMemo, useState } from 'react';
import { GraduationCap } from 'lucide-react';
import { tableSize } from '../format/money';
import { PeriodPicker } from '../hands/filters/PeriodPicker';
import { siteName } from '../hud/sites';
import { BandsByStat, statCatalogue, StatDef, StatKey } from '../hud/stats';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Segmented } from '../kit/Segmented';
import type { Settings } from '../query/settings';
import { useAsk } from '../query/useAsk';
import { useDayClock } from '../query/useClock';
import { StatExplainer } from './StatExplainer';
import { Explorer } from './explorer/Explorer';
import { Lessons } from './lessons/Lessons';
import { answersAsked, moneyToAsk } from './moneyAsked';
import { handsPosition, PositionGroup } from './positions';
import { StatColors } from './StatColors';
import { StatisticsFilters } from './StatisticsFilters';
import { readStatisticsAnswer, StatisticsAnswer } from './statRecords';
import type { StatisticsMode, StatisticsSettings } from './statisticsSettings';
import { useStatisticsChoices } from './useStatisticsChoices';
import { OwnBands, usualRange } from './verdict';
import { GaugesView } from './views/GaugesView';
import { StatsNotice } from './views/StatsNotice';
import { TableView } from './views/TableView';

export interface StatisticsPageProps {
  // The stored `statistics` section, read once when the page opens.
  stored: unknown;
  onSaved: (settings: Settings) => void;
  // The user's own thresholds by table size (the HUD settings' `statBandsBySize`).
  ownBands: OwnBands;
  // The display currency of the settings, none for automatic.
  displayCurrency: string | null;
  onShowHands: (filter: Record<string, unknown>) => void;
}

// The arguments of `hero_statistics` for the page's choices and the money asked.
export function statisticsArgs(choices: StatisticsSettings, money: string | null, displayCurrency: string | null) {
  const dated = choices.lessonsDone && choices.mode !== 'beginner';
  return {
    game: choices.game,
    seats: typeof choices.seats === 'number' ? choices.seats : null,
    most: choices.seats === 'most',
    period: dated ? choices.period : 'all',
    preferred: displayCurrency,
    money,
    site: choices.site,
  };
}

function EmptyScope({
  choices,
  answer,
  onChange,
}: {
  choices: StatisticsSettings;
  answer: StatisticsAnswer;
  onChange: (patch: Partial<StatisticsSettings>) => void;
}) {
  const t = useT();
  const otherSizes = answer.handsBySeats.some((entry) => entry.hands > 0);
  if (typeof choices.seats === 'number' && otherSizes)
    return (
      <StatsNotice
        text={t('No hands of yours at {{size}} tables.', { size: tableSize(choices.seats, t) })}
        action={t('Show all tables')}
        onAction={() => onChange({ seats: 'all' })}
      />
    );
  if (choices.site === null)
    return choices.game === 'cash' ? (
      <StatsNotice
        text={t('No cash game hands of yours yet.')}
        action={t('Show tournaments')}
        onAction={() => onChange({ game: 'tournament' })}
      />
    ) : (
      <StatsNotice
        text={t('No tournament hands of yours yet.')}
        action={t('Show cash games')}
        onAction={() => onChange({ game: 'cash' })}
      />
    );
  return (
    <StatsNotice
      text={t('No hands of yours on {{site}} here.', { site: siteName(choices.site) })}
      action={t('Show all poker sites')}
      onAction={() => onChange({ site: null })}
    />
  );
}

export function StatisticsPage({ stored, onSaved, ownBands, displayCurrency, onShowHands }: StatisticsPageProps) {
  const t = useT();
  const clock = useDayClock();
  const [choices, change] = useStatisticsChoices(stored, onSaved);
  const [explained, setExplained] = useState<StatKey | null>(null);

  // The money asked follows the kinds of money of the newest answer: the call is made for the
  // kinds known when it is made, and an answer is taken only when its money is the one asked
  // under its own kinds (so an answer that lists other kinds is never shown).
  const wanted = choices.money ?? displayCurrency;
  const [kindsSource, setKindsSource] = useState<StatisticsAnswer | null>(null);
  const asking = moneyToAsk(choices.game, wanted, kindsSource ? kindsSource.moneyKinds : null);
  const args = useMemo(() => ({ ...statisticsArgs(choices, asking, displayCurrency), clock }), [choices, asking, displayCurrency, clock]);
  const raw = useAsk('heroStatistics', args);
  const newest = useMemo(() => readStatisticsAnswer(raw), [raw]);
  if (newest && newest !== kindsSource) setKindsSource(newest);
  const asked = moneyToAsk(choices.game, wanted, (newest ?? kindsSource)?.moneyKinds ?? null);
  // The answer shown changes only when one of the money asked arrives.
  const [shown, setShown] = useState<StatisticsAnswer | null>(null);
  if (newest && newest !== shown && answersAsked(newest.money, asked)) setShown(newest);

  const size = shown?.seats ?? null;
  const rangeOf = useCallback((def: StatDef) => usualRange(def, ownBands, size), [ownBands, size]);
  const bandsOf = useCallback((def: StatDef) => rangeOf(def).bands, [rangeOf]);
  const inForce = useMemo<BandsByStat>(() => Object.fromEntries(statCatalogue.map((def) => [def.id, bandsOf(def)])), [bandsOf]);

  const periodCounted = args.period;
  const showPosition = (group: PositionGroup) =>
    onShowHands({
      game: choices.game,
      period: periodCounted,
      position: handsPosition(group),
      seats: shown?.seats != null ? String(shown.seats) : 'any',
      money: shown?.money ?? null,
      site: choices.site,
    });
  const period = <PeriodPicker value={choices.period} today={clock.today} onChange={(next) => change({ period: next })} />;
  const line =
    choices.site !== null
      ? t('Your own play, over your hands on {{site}}.', { site: siteName(choices.site) })
      : choices.lessonsDone && choices.mode === 'expert'
        ? t('Every stat over your hands, overall and by position.')
        : t('Your own play, over every hand of yours on this computer.');

  const body = () => {
    if (!shown) return <p className="text-sm text-muted">{t('Counting your hands…')}</p>;
    if (shown.summary.hands === 0) return <EmptyScope choices={choices} answer={shown} onChange={change} />;
    if (!choices.lessonsDone)
      return (
        <Lessons
          answer={shown}
          rangeOf={rangeOf}
          saved={choices.lessonsFinished}
          onFinished={(lesson) => change({ lessonsFinished: [...new Set([...choices.lessonsFinished, lesson])].sort((a, b) => a - b) })}
          onDone={() => change({ lessonsDone: true })}
          onSkip={() => change({ lessonsDone: true, mode: 'expert' })}
        />
      );
    const allTime = () => change({ period: 'all' });
    if (choices.mode === 'expert')
      return (
        <TableView
          answer={shown}
          period={period}
          periodIsAll={choices.period === 'all'}
          onAllTime={allTime}
          rangeOf={rangeOf}
          seatsCounted={shown.seats}
          onPosition={showPosition}
        />
      );
    if (choices.mode === 'intermediate')
      return (
        <GaugesView
          answer={shown}
          period={period}
          periodIsAll={choices.period === 'all'}
          onAllTime={allTime}
          bandsOf={bandsOf}
          colors={choices.colors}
          onExplain={setExplained}
          onPosition={showPosition}
        />
      );
    return <Explorer answer={shown} rangeOf={rangeOf} />;
  };

  return (
    <div
      className="flex flex-col gap-5"
      data-statistics-page=""
      data-mode={choices.lessonsDone ? choices.mode : 'lessons'}
      data-money={asked ?? ''}
    >
      <div className="flex flex-wrap items-center gap-3">
        <h1 className="mr-auto text-2xl font-semibold">{t('Statistics')}</h1>
        {choices.lessonsDone && (
          <>
            {choices.mode === 'intermediate' && <StatColors value={choices.colors} onChange={(colors) => change({ colors })} />}
            <Button size="sm" icon={<GraduationCap size={16} />} onClick={() => change({ lessonsDone: false })}>
              {t('Lessons')}
            </Button>
            <Segmented<StatisticsMode>
              label={t('How the page shows your stats')}
              size="sm"
              value={choices.mode}
              options={[
                { value: 'beginner', label: t('Beginner') },
                { value: 'intermediate', label: t('Gauges') },
                { value: 'expert', label: t('Table view') },
              ]}
              onChange={(mode) => change({ mode })}
            />
          </>
        )}
      </div>
      <StatisticsFilters choices={choices} answer={shown} moneyAsked={asked} onChange={change} />
      <p className="text-sm text-muted">{line}</p>
      {body()}
      <StatExplainer stat={explained} bands={inForce} onClose={() => setExplained(null)} />
    </div>
  );
}
