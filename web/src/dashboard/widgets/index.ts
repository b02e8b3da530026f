// The widgets by id, as the Dashboard's grid and the "Add widgets" dialog draw them.
import type { ComponentType } from 'react';
import type { WidgetId } from '../catalogue';
import type { WidgetProps } from '../scope';
import { BetaFeedbackWidget } from './players/BetaFeedbackWidget';
import { RecentHandsWidget } from './players/RecentHandsWidget';
import { RecentNotesWidget } from './players/RecentNotesWidget';
import { RegularsWidget } from './players/RegularsWidget';
import { Calendar } from './results/Calendar';
import { KeyNumbers } from './results/KeyNumbers';
import { Recent } from './results/Recent';
import { Records } from './results/Records';
import { ResultsGraph } from './results/ResultsGraph';
import { AllInEvWidget } from './stats/AllInEvWidget';
import { HandMatrixWidget } from './stats/HandMatrixWidget';
import { LeaksWidget } from './stats/LeaksWidget';
import { PositionsWidget, ResultsByWidget, SessionLengthWidget, WhenYouWinWidget } from './stats/ReportBarsWidget';
import { StatGaugesWidget } from './stats/StatGaugesWidget';
import { TodayWidget } from './stats/TodayWidget';

export const WIDGETS: Record<WidgetId, ComponentType<WidgetProps>> = {
  keyNumbers: KeyNumbers,
  resultsGraph: ResultsGraph,
  recent: Recent,
  allInEv: AllInEvWidget,
  resultsBy: ResultsByWidget,
  calendar: Calendar,
  whenYouWin: WhenYouWinWidget,
  sessionLength: SessionLengthWidget,
  records: Records,
  statGauges: StatGaugesWidget,
  leaks: LeaksWidget,
  positions: PositionsWidget,
  handMatrix: HandMatrixWidget,
  today: TodayWidget,
  regulars: RegularsWidget,
  recentNotes: RecentNotesWidget,
  recentHands: RecentHandsWidget,
  betaFeedback: BetaFeedbackWidget,
};
