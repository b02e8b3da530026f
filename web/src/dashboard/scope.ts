// What the Dashboard page hands every widget: the game, period and money in force, the sites
// picked for the widget, the clock, the user's screen names and notes, and the page's requests
// (replay, show hands, open a session, a player, Reports, the ideas board, go to a page).
import type { Currency } from '../format/money';
import type { Period } from '../format/period';
import type { HandFilter } from '../hands/filters/filterRules';
import type { NotesMap } from '../hud/notes/noteKey';
import type { DayClock } from '../query/clock';
import type { HandRef } from '../shell/handRefs';
import type { ReportsMode } from '../stats/reports/reportsSettings';
import type { WidgetId } from './catalogue';

export type DashboardGame = 'cash' | 'tournaments' | 'playMoney';

// For tournaments the tournaments' currency, or null; for cash a currency, "play" for play
// money, or null.
export type ScopeMoney = Currency | 'play' | null;

export interface DashboardActions {
  // Replays `start` (the first of the list when none) with the list to step through.
  replayHands: (hands: readonly HandRef[], start?: HandRef) => void;
  // The Hands page on a filter laid over its defaults.
  showHands: (filter: Partial<HandFilter>) => void;
  openSession: (id: number) => void;
  // Only for sites that keep the opponents' names (pokerstars, winamax).
  openPlayer: (site: string, name: string) => void;
  openReports: (mode: ReportsMode) => void;
  openBoard: (kind: 'bug' | 'idea') => void;
  // A page id, or "permission:" and a permission's id.
  goTo: (target: string) => void;
}

export interface WidgetScope {
  game: DashboardGame;
  period: Period;
  // The period the page asked `dashboard` with: the one picked, or "all" while none is.
  askedPeriod: Period;
  money: ScopeMoney;
  // The sites picked for this widget, in the site list's order; empty: every site.
  sites: readonly string[];
  // The sites that may be offered to a widget: with hands or with a poker client found.
  sitesAvailable: readonly string[];
  clock: DayClock;
  // The user's time zone in force (an IANA name): days and period bounds are taken in it.
  zone: string;
  screenNames: readonly { site: string; name: string }[];
  // Null while they load.
  notes: NotesMap | null;
  actions: DashboardActions;
  // The widget's own site choice and the way to change it (saved with the layout).
  counted: { sites: readonly string[]; change: (sites: readonly string[]) => void };
  remove: () => void;
}

export interface WidgetProps {
  id: WidgetId;
  scope: WidgetScope;
}
