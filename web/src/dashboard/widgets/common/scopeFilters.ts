// What a widget's scope becomes when it asks other commands: the report scope of `report` and
// `results_chart`, the hand filter of `hands_page` and the Hands page, and the period's window
// on start times (lower bound inclusive, upper bound exclusive; "7d" and "30d" have no upper
// bound, so sessions started after a lagging clock's now still count).
import { periodBounds, type Period, type PeriodBounds } from '../../../format/period';
import { HAND_FILTER_DEFAULTS, type HandFilter } from '../../../hands/filters/filterRules';
import type { DayClock } from '../../../query/clock';
import type { ReportScope } from '../../../stats/reports/reportChoices';
import type { WidgetScope } from '../../scope';

// The reports' scope with the widget's sites (empty: every site) beside the single `site`.
export interface WidgetReportScope extends ReportScope {
  sites: string[];
}

type ScopeParts = Pick<WidgetScope, 'game' | 'period' | 'money' | 'sites'>;

export function widgetReportScope(scope: ScopeParts): WidgetReportScope {
  const tournaments = scope.game === 'tournaments';
  return {
    game: tournaments ? 'tournament' : 'cash',
    period: scope.period,
    seats: null,
    money: tournaments ? null : scope.money,
    site: null,
    sites: [...scope.sites],
  };
}

// The hand list's defaults with the game, period, money and sites of the scope: one picked site
// goes in `site`, two or more in `sites` with `site` null.
export function widgetHandFilter(scope: ScopeParts, period: Period = scope.period): HandFilter {
  const tournaments = scope.game === 'tournaments';
  const filter: HandFilter = {
    ...HAND_FILTER_DEFAULTS,
    game: tournaments ? 'tournament' : 'cash',
    period,
    money: tournaments ? null : scope.money,
    site: scope.sites.length === 1 ? scope.sites[0] : null,
  };
  if (scope.sites.length > 1) filter.sites = [...scope.sites];
  return filter;
}

export function periodWindow(period: Period, clock: DayClock, zone: string): PeriodBounds {
  return periodBounds(period, clock, zone);
}

export function startsInWindow(startMs: number, window: PeriodBounds): boolean {
  return (window.start === null || startMs >= window.start) && (window.end === null || startMs < window.end);
}
