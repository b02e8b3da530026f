// The dashboard's widgets: their ids in catalogue order (the order of "Add widgets"), group,
// title, description, the sites each may be limited to, and the limits of their place on the
// grid in rem ("content": no taller than the content).
import { msg } from '../i18n/msg';

export const WIDGET_IDS = [
  'keyNumbers',
  'resultsGraph',
  'recent',
  'allInEv',
  'resultsBy',
  'calendar',
  'whenYouWin',
  'sessionLength',
  'records',
  'statGauges',
  'leaks',
  'positions',
  'handMatrix',
  'today',
  'regulars',
  'recentNotes',
  'recentHands',
  'betaFeedback',
] as const;

export type WidgetId = (typeof WIDGET_IDS)[number];

// "all": any poker site; "players": only sites whose hand histories name the opponents;
// "none": no choice of sites.
export type WidgetSites = 'all' | 'players' | 'none';

export interface WidgetEntry {
  id: WidgetId;
  group: string;
  title: string;
  description: string;
  sites: WidgetSites;
  minWidthRem: number;
  maxWidthRem: number | null;
  // Null: no taller than its content.
  maxHeightRem: number | null;
  // Columns of 24 when added.
  addedWidth: number;
}

const RESULTS = msg('Results');
const YOUR_PLAY = msg('Your play');
const PLAYERS_AND_HANDS = msg('Players and hands');
const FEEDBACK = msg('Feedback');

function entry(
  id: WidgetId,
  group: string,
  title: string,
  description: string,
  sites: WidgetSites,
  [minWidthRem, maxWidthRem, maxHeightRem, addedWidth]: [number, number | null, number | null, number],
): WidgetEntry {
  return { id, group, title, description, sites, minWidthRem, maxWidthRem, maxHeightRem, addedWidth };
}

export const CATALOGUE: readonly WidgetEntry[] = [
  entry('keyNumbers', RESULTS, msg('Key numbers'), msg('Net won, win rate or ROI, volume and time'), 'all', [18, null, null, 24]),
  entry('resultsGraph', RESULTS, msg('Net won graph'), msg('The running total over hands or tournaments'), 'all', [24, null, 40, 16]),
  entry('recent', RESULTS, msg('Recent sessions'), msg('The latest sessions or tournaments and their results'), 'all', [34, null, 56, 16]),
  entry('allInEv', RESULTS, msg('All-in EV graph'), msg('Net won against all-in EV, with the showdown and non-showdown lines'), 'all', [
    24,
    null,
    44,
    16,
  ]),
  entry('resultsBy', RESULTS, msg('Results by stakes'), msg('Win rate at each stakes or table size'), 'all', [26, 40, null, 8]),
  entry('calendar', RESULTS, msg('Calendar'), msg('Each day played, colored by its result'), 'all', [18, 48, 36, 8]),
  entry('whenYouWin', RESULTS, msg('When you win'), msg('Win rate by day of the week or hour of the day'), 'all', [28, 40, null, 16]),
  entry('sessionLength', RESULTS, msg('Session length'), msg('Win rate by how long you had been playing'), 'all', [18, 40, null, 8]),
  entry('records', RESULTS, msg('Best and worst'), msg('Best and worst sessions, streaks and biggest pots'), 'all', [18, null, null, 8]),
  entry('statGauges', YOUR_PLAY, msg('Key stats'), msg('Your key stats in the HUD colors, each against its color bands'), 'all', [
    18,
    null,
    null,
    16,
  ]),
  entry('leaks', YOUR_PLAY, msg('Top leaks'), msg('The stats furthest outside the usual ranges'), 'all', [18, 48, 26, 8]),
  entry('positions', YOUR_PLAY, msg('Win rate by position'), msg('Win rate from each position'), 'all', [18, 40, null, 8]),
  entry('handMatrix', YOUR_PLAY, msg('Hand matrix'), msg('Your results with every starting hand'), 'all', [22, 34, 48, 8]),
  entry('today', YOUR_PLAY, msg('Today vs all time'), msg('Today’s numbers beside all time'), 'all', [26, 44, null, 8]),
  entry('regulars', PLAYERS_AND_HANDS, msg('Regulars'), msg('The players you have met most'), 'players', [24, 40, 48, 8]),
  entry('recentNotes', PLAYERS_AND_HANDS, msg('Recent notes'), msg('Your latest notes on players'), 'players', [18, 40, 48, 8]),
  entry('recentHands', PLAYERS_AND_HANDS, msg('Recent hands'), msg('Your latest hands, a click from the replayer'), 'all', [
    26,
    null,
    56,
    16,
  ]),
  entry(
    'betaFeedback',
    FEEDBACK,
    msg('Beta feedback'),
    msg('Report a bug or wish for a feature: every bug you report, we pet a panda'),
    'none',
    [23, 34, null, 8],
  ),
];

const BY_ID = new Map<string, WidgetEntry>(CATALOGUE.map((e) => [e.id, e]));

export function isWidgetId(value: unknown): value is WidgetId {
  return typeof value === 'string' && BY_ID.has(value);
}

export function widgetEntry(id: WidgetId): WidgetEntry {
  return BY_ID.get(id) as WidgetEntry;
}
