// The Reports page ("reports"): the user's own results over the game, period, site, table size
// and money chosen, in five tabs (Results, Where you win, Sessions and time, Tournaments,
// Leak finder), from `report`, `results_chart`, `tournaments`, `hero_statistics` and the
// dashboard's counts. Its choices are saved into the `reports` section; while it is shown the
// all-in EV of the user's hands is worked out in the background, and the EV figures show once
// every all-in of the scope has its value.
import { useCallback, useMemo, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { currencyName, tableSize, type Currency } from '../../format/money';
import { effectiveZone } from '../../format/zones';
import { siteName } from '../../hud/sites';
import { useT } from '../../i18n';
import { numberLocale } from '../../i18n/languages';
import { Button } from '../../kit/Button';
import { Delayed } from '../../kit/Delayed';
import { EmptyState } from '../../kit/EmptyState';
import { Segmented } from '../../kit/Segmented';
import { isPlainObject } from '../../query/jsonValues';
import { saveSectionChange, type Settings } from '../../query/settings';
import { useDayClock } from '../../query/useClock';
import { useRestrictions } from '../../shell/restrictions';
import { useUserSites } from '../../shell/userSites';
import { readStatisticsAnswer } from '../statRecords';
import type { OwnBands } from '../verdict';
import { csvFileName, csvStyle, csvText, groupedCsvLines, tournamentCsvLines } from './csv';
import type { CsvExport } from './CsvButton';
import { evReady, evRestriction } from './evReadiness';
import { GroupedTable } from './GroupedTable';
import { LeakFinder } from './LeakFinder';
import { leakFootnote, leakSize } from './leakFinder';
import { GROUPING_NAMES, GROUPING_TITLES, type PageGrouping } from './reportGroupings';
import {
  chosenGame,
  chosenMoney,
  keptLists,
  leakMoney,
  moneyAgrees,
  readPlayedKinds,
  reportScope,
  shownTab,
  type ReportLists,
} from './reportChoices';
import { NATURAL_SORT, readReportAnswer, rowsWithAtLeast, sortedRows, sortInForce, type ReportAnswer, type SortState } from './reportRows';
import { ReportsFilters } from './ReportsFilters';
import { ReportsIntro, TAB_NAMES } from './ReportsIntro';
import {
  changedReportsSection,
  readReportsSettings,
  TIME_GROUPINGS,
  type ReportsChange,
  type ReportsTab,
  type ReportsView,
} from './reportsSettings';
import { readChartPoints } from './resultsChart';
import { ResultsFootnote, ResultsPanel, ResultTiles } from './ResultsTab';
import { GROUPED_FOOTNOTES, TIME_FOOTNOTE } from './reportTexts';
import { buyInRows, readTournaments, tournamentMoneyKinds } from './tournamentTotals';
import { TournamentsTab } from './TournamentsTab';
import { useAllInEvComputation } from './useAllInEv';
import { useShownAnswer } from './useShownAnswer';

export interface ReportsPageProps {
  // The stored `reports` section, read once when the page opens.
  stored: unknown;
  onSaved: (settings: Settings) => void;
  ownBands: OwnBands;
  // The display currency of the settings, none for automatic.
  preferred: string | null;
  timeZone: string | null;
  onNavigate: (target: string) => void;
}

const CASH_WHERE: readonly PageGrouping[] = ['position', 'stakes', 'tableSize', 'holding'];
const TOURNAMENT_WHERE: readonly PageGrouping[] = ['position', 'tableSize', 'holding'];

// The page's saved state: shown at once, saved merged into the section as stored then.
function useReportsChoices(stored: unknown, onSaved: (settings: Settings) => void) {
  const [settings, setSettings] = useState(() => readReportsSettings(stored));
  const change = useCallback(
    (patch: ReportsChange) => {
      setSettings((current) => ({ ...current, ...patch, view: { ...current.view, ...(patch.view ?? {}) } }));
      void saveSectionChange(
        'reports',
        (section) => changedReportsSection(isPlainObject(section) ? section : {}, patch),
        'Could not save the Reports settings',
      ).then((saved) => saved && onSaved(saved));
    },
    [onSaved],
  );
  return [settings, change] as const;
}

export function ReportsPage({ stored, onSaved, ownBands, preferred, timeZone, onNavigate }: ReportsPageProps) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const clock = useDayClock();
  const restrictions = useRestrictions();
  const userSites = useUserSites();
  const zone = useMemo(() => effectiveZone(timeZone), [timeZone]);
  const [settings, change] = useReportsChoices(stored, onSaved);
  const view = settings.view;
  const changeView = useCallback((patch: Partial<ReportsView>) => change({ view: patch }), [change]);
  useAllInEvComputation();

  const kinds = useShownAnswer('dashboard', { period: '7d', clock }, readPlayedKinds).shown;
  const has = kinds && (kinds.anyCash || kinds.anyTournaments);
  const game = chosenGame(view.game, kinds ?? { anyCash: true, anyTournaments: false });
  const tab = shownTab(view.tab, game);

  // The lists the filters offer, from the last report whose lists differ.
  const [lists, setLists] = useState<ReportLists | null>(null);
  const money = game === 'cash' ? chosenMoney(view.money, preferred, lists?.moneyKinds ?? null) : null;
  const scope = reportScope(view, game, money, lists?.tableSizes ?? null);
  const whereGrouping: PageGrouping = game === 'tournament' && view.grouping === 'stakes' ? 'position' : view.grouping;
  const grouping: PageGrouping = tab === 'time' ? view.timeGrouping : whereGrouping;
  const reportArgs = has ? { scope, grouping, clock } : null;
  const acceptReport = (answer: ReportAnswer) => game !== 'cash' || moneyAgrees(scope.money, view.money, preferred, answer.moneyKinds);
  const report = useShownAnswer('report', reportArgs, readReportAnswer, acceptReport);
  if (report.newest && keptLists(lists, report.newest) !== lists) setLists(keptLists(lists, report.newest));
  const shownReport = report.shown;

  // The money of a cash scope is settled once a report has named the kinds played: the chart
  // and the statistics are asked beside the report of that scope, not after it.
  const moneySettled = game === 'tournament' || lists !== null;
  const chartArgs = has && tab === 'results' && moneySettled ? { scope, clock } : null;
  const chart = useShownAnswer('resultsChart', chartArgs, readChartPoints).shown;

  const tournamentArgs = kinds?.anyTournaments ? { period: view.period, site: view.site, clock } : null;
  const tournaments = useShownAnswer('tournaments', tournamentArgs, readTournaments).shown;
  const tournamentKinds = useMemo(() => (tournaments ? tournamentMoneyKinds(tournaments) : []), [tournaments]);
  const tournamentMoney = chosenMoney(view.tournamentMoney, preferred, tournamentKinds);

  const chosenSize = view.tableSize === 'all' ? null : Number(view.tableSize);
  const statsMoney = leakMoney(game, money, preferred);
  const statsArgs =
    has && tab === 'leaks' && moneySettled
      ? { game, seats: chosenSize, most: false, period: 'all', preferred: null, money: statsMoney, site: view.site, clock }
      : null;
  const statistics = useShownAnswer('heroStatistics', statsArgs, readStatisticsAnswer, (answer) => answer.money === statsMoney).shown;

  const restriction = evRestriction(view.site ? [view.site] : [], restrictions.equityBanningClientOpen);
  const ev = { ready: evReady(restriction, shownReport), restriction };
  const scopeSites = view.site ? [view.site] : userSites;
  const csvOffered = !scopeSites.includes('ggpoker');
  const shownCurrency = game === 'cash' && money !== 'play' ? (preferred ?? money) : null;

  const groupedCsv = (tabGrouping: PageGrouping, sort: SortState): CsvExport | null => {
    if (!csvOffered || !shownReport) return null;
    return {
      name: () =>
        csvFileName(
          t('{{game}} results by {{grouping}}', {
            game: game === 'cash' ? t('Cash') : t('Tournaments'),
            grouping: t(GROUPING_NAMES[tabGrouping]),
          }),
          clock.today,
        ),
      text: () => {
        const fileRestriction = evRestriction(view.site ? [view.site] : [], restrictions.equityBanningClientOpen, true);
        const visible = rowsWithAtLeast(shownReport.rows, tab === 'where' ? view.minHands : 0).rows;
        const rows = sortedRows(visible, tabGrouping, sortInForce(sort, ev.ready, game));
        return csvText(
          groupedCsvLines(
            {
              grouping: tabGrouping,
              cash: game === 'cash',
              currency: shownCurrency,
              rows,
              total: shownReport.total,
              ev: fileRestriction ? 'restricted' : ev.ready ? 'ready' : 'waiting',
              locale,
            },
            t,
          ),
          csvStyle(i18n.language),
        );
      },
    };
  };

  const body = () => {
    if (!kinds)
      return (
        <Delayed>
          <p className="py-16 text-center text-sm text-muted" data-reports-state="waiting">
            {t('Reading your hands…')}
          </p>
        </Delayed>
      );
    if (!has)
      return (
        <EmptyState
          title={t('No reports yet')}
          text={t(
            'Reports are made from the hands you played. Once they come in, from your poker client or imported, your results show up here.',
          )}
          actions={
            <Button variant="primary" onClick={() => onNavigate('import')}>
              {t('Import hands')}
            </Button>
          }
        />
      );
    return null;
  };

  const tabs: ReportsTab[] = ['results', 'where', 'time', ...(game === 'tournament' ? (['tournaments'] as const) : []), 'leaks'];
  const introTabs: ReportsTab[] = ['results', 'where', 'time', ...(kinds?.anyTournaments ? (['tournaments'] as const) : []), 'leaks'];
  const waiting = <p className="py-12 text-center text-sm text-muted">{t('Reading your hands…')}</p>;
  const sortOf = (by: SortState['by'], descending: boolean): SortState => ({ by, descending });

  const tabBody = () => {
    switch (tab) {
      case 'results':
        return (
          <>
            {shownReport ? <ResultTiles total={shownReport.total} ev={ev} /> : <Delayed>{waiting}</Delayed>}
            <ResultsPanel
              points={shownReport || game === 'tournament' ? chart : null}
              evReady={ev.ready}
              view={view.chartView}
              onView={(chartView) => changeView({ chartView })}
              zone={zone}
            />
            <ResultsFootnote />
          </>
        );
      case 'where':
      case 'time': {
        if (!shownReport) return <Delayed>{waiting}</Delayed>;
        const where = tab === 'where';
        const sort = where ? sortOf(view.sort, view.descending) : sortOf(view.timeSort, view.timeDescending);
        return (
          <GroupedTable
            title={t(GROUPING_TITLES[grouping])}
            groupings={where ? (game === 'cash' ? CASH_WHERE : TOURNAMENT_WHERE) : TIME_GROUPINGS}
            grouping={grouping}
            onGrouping={(next) =>
              where
                ? changeView({ grouping: next as ReportsView['grouping'], sort: NATURAL_SORT.by, descending: true })
                : changeView({ timeGrouping: next as ReportsView['timeGrouping'], timeSort: NATURAL_SORT.by, timeDescending: true })
            }
            sort={sort}
            onSort={(next) =>
              where
                ? changeView({ sort: next.by, descending: next.descending })
                : changeView({ timeSort: next.by, timeDescending: next.descending })
            }
            minHands={where ? { value: view.minHands, onChange: (minHands) => changeView({ minHands }) } : undefined}
            rows={shownReport.rows}
            total={shownReport.total}
            game={game}
            ev={ev}
            currency={shownCurrency}
            footnotes={[...GROUPED_FOOTNOTES[game], ...(where ? [] : [TIME_FOOTNOTE])]}
            csv={groupedCsv(grouping, sort)}
          />
        );
      }
      case 'tournaments': {
        const rows = tournaments ? buyInRows(tournaments, tournamentMoney) : null;
        const currency = tournamentMoney === null || tournamentMoney === 'play' ? null : tournamentMoney;
        return (
          <TournamentsTab
            rows={rows}
            money={tournamentMoney}
            csv={
              csvOffered && rows
                ? {
                    name: () => csvFileName(t('Tournaments by buy-in'), clock.today),
                    text: () => csvText(tournamentCsvLines(rows, currency, t), csvStyle(i18n.language)),
                  }
                : null
            }
          />
        );
      }
      case 'leaks': {
        const size = leakSize(chosenSize, statistics?.commonestSeats ?? null);
        const cashKinds = lists?.moneyKinds ?? [];
        return (
          <LeakFinder
            overall={statistics?.overall ?? null}
            ownBands={ownBands}
            size={size}
            footnote={leakFootnote({
              game,
              chosenSize,
              commonestSize: statistics?.commonestSeats ?? null,
              sizeText: (n) => tableSize(n, t),
              site: view.site ? siteName(view.site) : null,
              money: cashKinds.length > 1 && money ? currencyName(money === 'play' ? null : (money as Currency), t) : null,
            })}
          />
        );
      }
    }
  };

  return (
    <div className="flex flex-col gap-5" data-reports-page="" data-tab={has ? tab : undefined} data-game={has ? game : undefined}>
      <div className="flex flex-wrap items-center gap-3">
        <h1 className="mr-auto text-2xl font-semibold">{t('Reports')}</h1>
        {has && settings.introDone && (
          <Button size="sm" onClick={() => change({ introDone: false })}>
            {t('About Reports')}
          </Button>
        )}
      </div>
      {body()}
      {has && (
        <>
          {!settings.introDone && (
            <ReportsIntro
              tabs={introTabs}
              onOpen={(next) => changeView(next === 'tournaments' ? { tab: next, game: 'tournament' } : { tab: next })}
              onDone={() => change({ introDone: true })}
            />
          )}
          <ReportsFilters
            view={view}
            game={game}
            bothGames={kinds.anyCash && kinds.anyTournaments}
            today={clock.today}
            tableSizes={lists?.tableSizes ?? null}
            cashKinds={lists?.moneyKinds ?? []}
            cashMoney={money}
            tournamentKinds={tournamentKinds}
            tournamentMoney={tournamentMoney}
            onChange={changeView}
          />
          <Segmented<ReportsTab>
            label={t('Reports')}
            value={tab}
            options={tabs.map((value) => ({ value, label: t(TAB_NAMES[value]) }))}
            onChange={(next) => changeView({ tab: next })}
          />
          {tabBody()}
        </>
      )}
    </div>
  );
}
