// The calendar: the last weeks up to today, one cell a day coloured by its net (four steps of
// the winning or the losing colour), the month names above the weeks, the counts and a key
// under the grid, then the facts. A played day shows its hands on the Hands page.
import { useState } from 'react';
import { dateFormat } from '../../../format/formatters';
import { signedAmount, type Currency } from '../../../format/money';
import { whole } from '../../../format/numbers';
import { useT } from '../../../i18n';
import { msg } from '../../../i18n/msg';
import { useElementWidth } from '../../../kit/useElementWidth';
import type { WidgetProps } from '../../scope';
import { resultTone } from '../common/ResultArrow';
import { widgetHandFilter } from '../common/scopeFilters';
import { SiteChoice } from '../common/SiteChoice';
import { sitesList } from '../common/siteChoice';
import { WidgetCard, WidgetLoading, WidgetMessage } from '../common/WidgetCard';
import { scopeCurrency } from '../common/widgetMoney';
import {
  CELL_GAP_PX,
  DAY_NAMES_PX,
  LEVEL_STRENGTH,
  calendarFacts,
  calendarSummary,
  calendarWeeks,
  cellPx,
  dayLevel,
  daysPlayed,
  factsShown,
  weeksFitting,
  type CalendarFact,
  type DayLevel,
  type DayPlayed,
} from './calendarDays';
import { useLocale, useResultsView } from './useResultsView';

const MONTHS = [
  msg('Jan'),
  msg('Feb'),
  msg('Mar'),
  msg('Apr'),
  msg('May'),
  msg('Jun'),
  msg('Jul'),
  msg('Aug'),
  msg('Sep'),
  msg('Oct'),
  msg('Nov'),
  msg('Dec'),
];
const ROW_NAMES: Record<number, string> = { 0: msg('Mon'), 2: msg('Wed'), 4: msg('Fri') };
const WEEKDAYS = [msg('Mondays'), msg('Tuesdays'), msg('Wednesdays'), msg('Thursdays'), msg('Fridays'), msg('Saturdays'), msg('Sundays')];

export function levelColour(level: DayLevel): string {
  if (level === 0) return 'rgb(var(--line) / 0.45)';
  if (level === 'even') return 'rgb(var(--muted) / 0.45)';
  return `rgb(var(${level.won ? '--positive' : '--negative'}) / ${LEVEL_STRENGTH[level.level - 1]})`;
}

const longDate = (day: string, locale: string) =>
  dateFormat(locale, 'UTC', { weekday: 'short', month: 'short', day: 'numeric', year: 'numeric' }).format(new Date(`${day}T00:00:00Z`));
const shortDate = (day: string, locale: string) =>
  dateFormat(locale, 'UTC', { month: 'short', day: 'numeric' }).format(new Date(`${day}T00:00:00Z`));

export function Calendar({ id, scope }: WidgetProps) {
  const t = useT();
  const { locale, language } = useLocale();
  const [attach, width] = useElementWidth<HTMLDivElement>();
  const [tip, setTip] = useState<string | null>(null);
  const view = useResultsView(scope, 'all', false);
  const choice = <SiteChoice id={id} scope={scope} />;
  const tournaments = scope.game === 'tournaments';
  const weeks = weeksFitting(width || 300);
  const title = t('Calendar');
  const body = (() => {
    if (!view) return <WidgetLoading />;
    if (!view.sessions.length && !view.tournaments.length) {
      const sites = scope.sites.length ? sitesList(scope.sites, language) : null;
      const text = sites
        ? tournaments
          ? t('No tournaments on {{site}} yet.', { site: sites })
          : t('No sessions on {{site}} yet.', { site: sites })
        : tournaments
          ? t('No tournaments yet.')
          : t('No sessions yet.');
      return <WidgetMessage text={text} />;
    }
    const currency = scopeCurrency(scope);
    const days = daysPlayed(view.sessions, view.tournaments, scope.zone);
    const grid = calendarWeeks(scope.clock.today, weeks);
    const summary = calendarSummary(grid, days);
    const cell = cellPx(width || 300, weeks);
    const showDay = (day: string) => scope.actions.showHands(widgetHandFilter(scope, { from: day, to: day }));
    const dayTip = (day: string, played: DayPlayed | undefined) => {
      if (!played) return `${longDate(day, locale)} · ${t('Not played')}`;
      const count = tournaments ? t('{{count}} tournaments', { count: played.count }) : t('{{count}} sessions', { count: played.count });
      const parts = [longDate(day, locale), `${count} · ${signedAmount(played.net, locale, currency)}`];
      if (played.unknownWins === 1) parts.push(t('A win whose prize is not in the hands, counted as nothing'));
      else if (played.unknownWins > 1)
        parts.push(t('{{count}} wins whose prize is not in the hands, counted as nothing', { count: played.unknownWins }));
      return parts.join('\n');
    };
    const gridName = t('Days played over the last {{count}} weeks: {{played}} played, {{won}} won, {{lost}} lost', {
      count: weeks,
      played: summary.played,
      won: summary.won,
      lost: summary.lost,
    });
    const facts = calendarFacts(summary.shownDays, days);
    return (
      <>
        <div className="relative">
          <div className="flex text-[10px] text-muted" style={{ paddingLeft: DAY_NAMES_PX, gap: CELL_GAP_PX, height: 14 }} aria-hidden>
            {grid.map((week) => (
              <span key={week.monday} className="overflow-visible whitespace-nowrap" style={{ width: cell }}>
                {week.month === null ? '' : t(MONTHS[week.month - 1])}
              </span>
            ))}
          </div>
          <div role="grid" aria-label={gridName} className="flex" style={{ gap: CELL_GAP_PX }} data-calendar-grid="">
            <div
              className="flex flex-col text-[10px] text-muted"
              style={{ width: DAY_NAMES_PX - CELL_GAP_PX, gap: CELL_GAP_PX }}
              aria-hidden
            >
              {Array.from({ length: 7 }, (_, i) => (
                <span key={i} style={{ height: cell, lineHeight: `${cell}px` }}>
                  {ROW_NAMES[i] ? t(ROW_NAMES[i]) : ''}
                </span>
              ))}
            </div>
            {grid.map((week) => (
              <div key={week.monday} role="row" className="flex flex-col" style={{ gap: CELL_GAP_PX }}>
                {week.days.map((day, i) => {
                  if (day === null) return <span key={i} style={{ width: cell, height: cell }} />;
                  const played = days.get(day);
                  const level = dayLevel(played, summary.largest);
                  const ring = day === scope.clock.today ? 'ring-2 ring-accent ring-offset-1 ring-offset-raised' : '';
                  const common = {
                    title: dayTip(day, played),
                    className: `block rounded-[3px] ${ring}`,
                    style: { width: cell, height: cell, background: levelColour(level) },
                    onPointerEnter: () => setTip(dayTip(day, played)),
                    onPointerLeave: () => setTip(null),
                    'data-day': day,
                  };
                  return played ? (
                    <button
                      key={day}
                      type="button"
                      role="gridcell"
                      aria-label={t('Show the hands of {{group}}', { group: longDate(day, locale) })}
                      onClick={() => showDay(day)}
                      {...common}
                    />
                  ) : (
                    <span key={day} role="gridcell" aria-label={dayTip(day, played)} {...common} />
                  );
                })}
              </div>
            ))}
          </div>
          {tip && (
            <div className="sr-only" aria-live="polite">
              {tip}
            </div>
          )}
        </div>
        <div className="mt-2 flex flex-wrap items-center justify-between gap-2 text-xs text-muted">
          <span>
            {summary.played === 0
              ? t('No days played in these weeks.')
              : t('{{count}} days played · {{won}} won · {{lost}} lost', {
                  count: summary.played,
                  won: whole(summary.won, locale),
                  lost: whole(summary.lost, locale),
                })}
          </span>
          <span className="inline-flex items-center gap-1" role="img" aria-label={t('From a big loss to a big win')}>
            <span aria-hidden>{t('Lost')}</span>
            {[4, 3, 2, 1].map((level) => (
              <span
                key={`l${level}`}
                className="h-2.5 w-2.5 rounded-[2px]"
                style={{ background: levelColour({ won: false, level: level as 1 | 2 | 3 | 4 }) }}
              />
            ))}
            <span className="h-2.5 w-2.5 rounded-[2px]" style={{ background: levelColour(0) }} />
            {[1, 2, 3, 4].map((level) => (
              <span
                key={`w${level}`}
                className="h-2.5 w-2.5 rounded-[2px]"
                style={{ background: levelColour({ won: true, level: level as 1 | 2 | 3 | 4 }) }}
              />
            ))}
            <span aria-hidden>{t('Won')}</span>
          </span>
        </div>
        {facts.length > 0 && (
          <div
            className="mt-3 grid gap-3 text-sm"
            style={{ gridTemplateColumns: `repeat(${Math.max(1, factsShown(width, facts.length))}, minmax(0, 1fr))` }}
          >
            {facts.slice(0, Math.max(1, factsShown(width, facts.length))).map((fact) => (
              <Fact key={fact.kind} fact={fact} currency={currency} locale={locale} tournaments={tournaments} onDay={showDay} />
            ))}
          </div>
        )}
      </>
    );
  })();
  return (
    <WidgetCard
      title={title}
      actions={
        <>
          <span className="text-xs text-muted">{t('Last {{count}} weeks', { count: weeks })}</span>
          {choice}
        </>
      }
    >
      <div ref={attach}>{body}</div>
    </WidgetCard>
  );
}

function Fact({
  fact,
  currency,
  locale,
  tournaments,
  onDay,
}: {
  fact: CalendarFact;
  currency: Currency | null;
  locale: string;
  tournaments: boolean;
  onDay: (day: string) => void;
}) {
  const t = useT();
  const money = (net: number) => signedAmount(net, locale, currency);
  let label: string;
  let value: string;
  let detail: string;
  let day: string | null = null;
  let tone: number | null = null;
  switch (fact.kind) {
    case 'bestDay':
    case 'worstDay': {
      label = fact.kind === 'bestDay' ? t('Best day') : t('Worst day');
      value = money(fact.net);
      tone = fact.net;
      const count = tournaments ? t('{{count}} tournaments', { count: fact.count }) : t('{{count}} sessions', { count: fact.count });
      detail = `${shortDate(fact.day, locale)} · ${count}`;
      day = fact.day;
      break;
    }
    case 'bestWeekday':
      label = t('Best day of the week');
      value = t(WEEKDAYS[fact.weekday]);
      detail = t('{{net}} over {{count}} days', { net: money(fact.net), count: fact.days });
      break;
    case 'longestRun':
      label = t('Most days in a row');
      value = t('{{count}} days', { count: fact.days });
      detail = t('from {{day}}', { day: shortDate(fact.from, locale) });
      break;
    case 'averageDay':
      label = t('Average day');
      value = money(fact.net);
      tone = fact.net;
      detail = t('over the days played');
      break;
  }
  const inner = (
    <>
      <span className="block text-xs text-muted">{label}</span>
      <span className={`block font-semibold tabular-nums ${resultTone(tone)}`}>{value}</span>
      <span className="block truncate text-xs text-muted">{detail}</span>
    </>
  );
  const date = day;
  return date ? (
    <button
      type="button"
      className="rounded text-left hover:bg-line/30"
      title={t('Show the hands of {{group}}', { group: shortDate(date, locale) })}
      onClick={() => onDay(date)}
      data-fact={fact.kind}
    >
      {inner}
    </button>
  ) : (
    <div data-fact={fact.kind}>{inner}</div>
  );
}
