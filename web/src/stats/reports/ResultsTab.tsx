// The Results tab: five tiles over the report's total (hands, result, win rate, EV win rate,
// luck), the panel "Results over the hands played" with the chart or the table of its points
// (the first point of every month, then the last hand), and the footnote.
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { dateFormat } from '../../format/formatters';
import { signed, whole } from '../../format/numbers';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { Delayed } from '../../kit/Delayed';
import { Explained } from './Explained';
import { bbText, PENDING, toneClass, winRateText } from './figures';
import { ResultsChart } from './ResultsChart';
import { availableLines, chartTableRows, LINE_NAMES, toggledLine, type ChartPoint, type LineKey } from './resultsChart';
import { rowFigures, type ReportRow } from './reportRows';
import { ALL_IN_COUNTING, IN_BIG_BLINDS, LINE_EXPLANATIONS, TILE_EXPLANATIONS, type Explanation } from './reportTexts';

function Tile({
  explanation,
  value,
  detail,
  tone = '',
  tile,
}: {
  explanation: Explanation;
  value: string;
  detail?: string;
  tone?: string;
  tile: string;
}) {
  const t = useT();
  return (
    <div className="rounded-lg border border-line bg-raised p-4" data-tile={tile}>
      <div className="text-xs font-semibold text-muted">
        <Explained name={t(explanation.name)} text={explanation.text.map((s) => t(s)).join(' ')}>
          {t(explanation.name)}
        </Explained>
      </div>
      <div className={`mt-1 text-2xl font-semibold tabular-nums ${tone}`} data-tile-value="">
        {value}
      </div>
      {detail && <div className="mt-0.5 text-xs text-muted">{detail}</div>}
    </div>
  );
}

export interface EvState {
  ready: boolean;
  restriction: string | null;
}

export function ResultTiles({ total, ev }: { total: ReportRow; ev: EvState }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const figures = rowFigures(total);
  const luck = total.netBb - total.evBb;
  const luckDetail = ev.restriction
    ? t(ev.restriction)
    : !ev.ready
      ? t('working out the all-ins')
      : luck > 0
        ? t('more than the all-ins were worth')
        : luck < 0
          ? t('less than the all-ins were worth')
          : t('as the all-ins were worth');
  return (
    <div className="grid gap-3 sm:grid-cols-3 xl:grid-cols-5" data-result-tiles="">
      <Tile tile="hands" explanation={TILE_EXPLANATIONS.hands} value={whole(total.hands, locale)} />
      <Tile tile="result" explanation={TILE_EXPLANATIONS.result} value={bbText(total.netBb, locale)} tone={toneClass(total.netBb)} />
      <Tile
        tile="winRate"
        explanation={TILE_EXPLANATIONS.winRate}
        value={winRateText(figures.bbPer100, total.hands, locale)}
        detail={t('bb per 100 hands')}
        tone={toneClass(total.hands ? figures.bbPer100 : null)}
      />
      <Tile
        tile="evWinRate"
        explanation={TILE_EXPLANATIONS.evWinRate}
        value={ev.ready ? winRateText(figures.evBbPer100, total.hands, locale) : PENDING}
        detail={t('all-ins at what they were worth')}
        tone={ev.ready ? toneClass(total.hands ? figures.evBbPer100 : null) : ''}
      />
      <Tile
        tile="luck"
        explanation={TILE_EXPLANATIONS.luck}
        value={ev.ready ? bbText(luck, locale) : PENDING}
        detail={luckDetail}
        tone={ev.ready ? toneClass(luck) : ''}
      />
    </div>
  );
}

type LineTexts = Readonly<Record<LineKey, { name: string; text: string }>>;

export function lineExplanations(t: (key: string) => string): LineTexts {
  const about = (key: LineKey) => ({ name: t(LINE_EXPLANATIONS[key].name), text: LINE_EXPLANATIONS[key].text.map((s) => t(s)).join(' ') });
  return { net: about('net'), ev: about('ev'), showdown: about('showdown'), nonShowdown: about('nonShowdown') };
}

export function ChartTable({
  points,
  lines,
  zone,
  explanations,
}: {
  points: readonly ChartPoint[];
  lines: readonly LineKey[];
  zone: string;
  explanations: LineTexts;
}) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const rows = chartTableRows(points, zone);
  const month = (day: string) => dateFormat(locale, 'UTC', { month: 'short', year: 'numeric' }).format(Date.parse(`${day}T00:00:00Z`));
  return (
    <div className="max-h-96 overflow-auto">
      <table className="w-full text-sm" data-chart-table="">
        <thead className="sticky top-0 bg-raised text-xs text-muted">
          <tr>
            <th className="px-2 py-1.5 text-left font-semibold">{t('From')}</th>
            <th className="px-2 py-1.5 text-right font-semibold">{t('Hands')}</th>
            {lines.map((key) => (
              <th key={key} className="px-2 py-1.5 text-right font-semibold">
                <Explained name={explanations[key].name} text={explanations[key].text}>
                  {t('{{line}} (bb)', { line: t(LINE_NAMES[key]) })}
                </Explained>
              </th>
            ))}
          </tr>
        </thead>
        <tbody className="tabular-nums">
          {rows.map((row, i) => (
            <tr key={i} className="border-t border-line">
              <td className="px-2 py-1">{row.month ? month(row.month) : t('Last hand')}</td>
              <td className="px-2 py-1 text-right">{whole(row.point.hands, locale)}</td>
              {lines.map((key) => (
                <td key={key} className={`px-2 py-1 text-right ${toneClass(row.point[key])}`}>
                  {signed(row.point[key], locale, 1)}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

export function ResultsPanel({
  points,
  evReady,
  view,
  onView,
  zone,
}: {
  points: readonly ChartPoint[] | null;
  evReady: boolean;
  view: 'chart' | 'table';
  onView: (view: 'chart' | 'table') => void;
  zone: string;
}) {
  const t = useT();
  const [hidden, setHidden] = useState<ReadonlySet<LineKey>>(() => new Set());
  const available = availableLines(evReady);
  const lines = available.filter((key) => !hidden.has(key));
  const explanations = lineExplanations(t);
  const body = () => {
    if (points === null)
      return (
        <Delayed>
          <p className="py-12 text-center text-sm text-muted">{t('Reading your hands…')}</p>
        </Delayed>
      );
    if (points.length <= 1) return <p className="py-12 text-center text-sm text-muted">{t('No hands in this period.')}</p>;
    return view === 'chart' ? (
      <ResultsChart
        points={points}
        available={available}
        hidden={hidden}
        onToggle={(line) => setHidden(toggledLine(hidden, line, available))}
        explanations={explanations}
      />
    ) : (
      <ChartTable points={points} lines={lines.length ? lines : available.slice(0, 1)} zone={zone} explanations={explanations} />
    );
  };
  return (
    <section className="rounded-lg border border-line bg-raised p-4" data-results-panel={view}>
      <div className="mb-3 flex flex-wrap items-center justify-between gap-2">
        <h2 className="text-sm font-semibold">{t('Results over the hands played')}</h2>
        <Button size="sm" onClick={() => onView(view === 'chart' ? 'table' : 'chart')}>
          {view === 'chart' ? t('View as table') : t('View as chart')}
        </Button>
      </div>
      {body()}
    </section>
  );
}

export function ResultsFootnote() {
  const t = useT();
  return (
    <p className="text-xs text-muted">
      {t(IN_BIG_BLINDS)} {t(ALL_IN_COUNTING)}
    </p>
  );
}
