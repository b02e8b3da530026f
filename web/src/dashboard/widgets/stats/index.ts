// The report and statistics widgets by id, the key stats chooser the page opens, and the
// inputs the page gives them beyond the widget scope.
import type { ComponentType } from 'react';
import type { WidgetId } from '../../catalogue';
import type { WidgetProps } from '../../scope';
import { AllInEvWidget } from './AllInEvWidget';
import { HandMatrixWidget } from './HandMatrixWidget';
import { LeaksWidget } from './LeaksWidget';
import { PositionsWidget, ResultsByWidget, SessionLengthWidget, WhenYouWinWidget } from './ReportBarsWidget';
import { StatGaugesWidget } from './StatGaugesWidget';
import { TodayWidget } from './TodayWidget';

export { KeyStatsChooser } from './KeyStatsChooser';
export { isUsualKeyStats, MOST_KEY_STATS, USUAL_KEY_STATS } from './keyStats';
export { StatWidgetInputsContext, type StatWidgetInputs } from './statWidgetInputs';

export const STATS_WIDGETS: Readonly<Partial<Record<WidgetId, ComponentType<WidgetProps>>>> = {
  allInEv: AllInEvWidget,
  resultsBy: ResultsByWidget,
  whenYouWin: WhenYouWinWidget,
  sessionLength: SessionLengthWidget,
  positions: PositionsWidget,
  statGauges: StatGaugesWidget,
  leaks: LeaksWidget,
  handMatrix: HandMatrixWidget,
  today: TodayWidget,
};
