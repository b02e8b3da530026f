import { memo, startTransition, Suspense, useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { HandsPage } from '../hands/HandsPage';
import { SessionsPage } from '../hands/sessions/SessionsPage';
import { HelpPage } from '../help/HelpPage';
import { sendBugReport } from '../help/bugReport';
import { boardStore } from '../ideas/boardStore';
import { ideasCommands } from '../ideas/ideasCommands';
import { IdeasBoardPage } from '../ideas/IdeasBoardPage';
import { PlayersPage } from '../players/PlayersPage';
import { usePlayersMemory, type PlayersMemory } from '../players/usePlayersMemory';
import { HudPage } from '../hud/customize/HudPage';
import { TableLayoutScreen } from '../hud/layout/TableLayoutScreen';
import { playedSites, type SiteDetection } from '../hud/sites';
import { RestoredAccountsDialog } from '../accounts/RestoredAccountsDialog';
import { answerRestoredAccount, restoredAccountsOf } from '../accounts/restoredAnswers';
import { readHudSettings, type HudSettings } from '../hud/settings';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { emitAll, listen, subscribe } from '../platform/events';
import { logFailure } from '../platform/logging';
import { sameJson } from '../platform/poller';
import { usePoll, usePoller } from '../platform/usePoll';
import { appVersion, onFileDrag } from '../platform/windowOps';
import { followLanguageOfOtherWindows } from '../i18n';
import { languageOfTag } from '../i18n/languages';
import { OddsPage } from '../odds/OddsPage';
import { copyText } from '../platform/clipboard';
import { isSubPage, subPageCard } from '../settings/cards';
import { ImportOverlays } from '../settings/ImportOverlays';
import { ImportPage } from '../settings/ImportPage';
import { ImportRun, type ImportState } from '../settings/importRun';
import { SettingsHub } from '../settings/SettingsHub';
import { readDataSummary, type DataSummary } from '../settings/sizes';
import { SubPageFrame } from '../settings/SubPageFrame';
import { YourDataPage } from '../settings/YourDataPage';
import { readCurrencyChoice } from '../settings/generalRules';
import { HandMatrixPage } from '../stats/HandMatrixPage';
import { StatisticsPage } from '../stats/StatisticsPage';
import { SitesPage, type SitesPageProps } from '../settings/sites/SitesPage';
import { SetupFlow } from '../settings/setup/SetupFlow';
import { useSetupHost } from '../settings/setup/useSetupHost';
import { readLayout } from '../dashboard/layout/readLayout';
import type { DashboardLayout } from '../dashboard/layout/types';
import { ShellDashboard } from '../dashboard/page/ShellDashboard';
import type { DashboardGame } from '../dashboard/scope';
import { RequiredUpdateScreen } from '../updates/RequiredUpdateScreen';
import { UpdateSection, type UpdateSectionProps } from '../updates/UpdateSection';
import { requiredScreenShown, type UpdateState } from '../updates/updateState';
import { useUpdates } from '../updates/useUpdates';
import type { PermissionStatus } from './dashboardInputs';
import { DashboardSetupContext } from './useDashboardSetup';
import { RefusalDialog } from './useLocating';
import { ReportsPage } from '../stats/reports/ReportsPage';
import { AllInEvContext, useAllInEvLoops } from '../stats/reports/useAllInEv';
import { boardRoute, DATA_REPLACED_EVENT, navigationTarget, type PageOptions } from './navigationTargets';
import { listenForDataChanges } from '../query/dataVersion';
import { hudSectionEdits } from '../query/sectionEdits';
import { OverlaySettings, saveSectionChange, SeatPositions, Settings, withDefaults } from '../query/settings';
import { DeckContext } from '../table/Card';
import { readReplayerSettings } from '../table/settings';
import { MainContentContext, queryLayer, useDataVersion } from '../query/useAsk';
import { DatabaseBanner, DatabaseProblem, RebuildBanner, RestingNotice } from './Banners';
import { INITIAL_OVERLAY_STATUS, OverlayStatus, sameOverlayStatus } from './hudStatus';
import { Navigation } from './Navigation';
import { JUMP_EVENT, jumpTarget } from './jumps';
import { isPageId, pageHeading, PageId, RESTING_PAGES } from './pages';
import { useRestrictions } from './restrictions';
import { takeReopenPage } from './route';
import { TITLE_BAR_HEIGHT, TitleBar } from './TitleBar';
import { UserSitesContext } from './userSites';

export const NAVIGATION_WINDOW_MS = 200;

// The navigation is drawn again only when what it shows changes, not at each HUD edit.
const StillNavigation = memo(Navigation);

const SITES_CHECKING = ['pokerstars', 'winamax', 'partypoker'].map((site) => ({ site, status: 'checking', handHistory: 'checking' }));
const SITES_AFTER_FAILURE = ['pokerstars', 'winamax', 'partypoker'].map((site) => ({
  site,
  status: 'actionNeeded',
  handHistory: 'actionNeeded',
}));

function sessionStorageOrNone(): Storage | undefined {
  try {
    return window.sessionStorage;
  } catch {
    return undefined;
  }
}

// What the table-layout screen asks of the main window: its overlay settings (none until read
// for the screen) and the saves through `place_panels` and `set_hero_seat`, each answering
// whether it was kept.
interface LayoutHost {
  overlay: OverlaySettings | null;
  saveLayout: (site: string, tableSize: number, positions: SeatPositions) => Promise<boolean>;
  keepHeroSeat: (site: string, tableSize: number, seat: number | null) => Promise<boolean>;
}

interface PageProps {
  page: string;
  hud: HudSettings;
  onHudChange: (hud: HudSettings) => void;
  settings: Settings;
  onSettings: (change: (settings: Settings) => Settings) => void;
  summary: DataSummary | null;
  options: PageOptions | null;
  onNavigate: (target: string, options?: PageOptions) => void;
  importRun: ImportRun;
  importState: ImportState;
  dataChanges: number;
  onDataChanged: () => void;
  onDataReplaced: () => void;
  flushSaves: () => Promise<void>;
  layout: LayoutHost;
  version: string | null;
  onOpenLogFolder: () => void;
  boardAvailable: boolean;
  boardOpening: number;
  players: PlayersMemory;
  // What the Poker sites page shows beyond the settings, and its requests.
  sites: Omit<SitesPageProps, 'settings' | 'onSettings' | 'onNavigate' | 'onDataChanged'>;
  updates: UpdateSectionProps & { state: UpdateState; installFromButton: () => void };
  // The Dashboard's layout and game, kept by the window for the run, and the overlay status.
  dashboard: {
    layout: DashboardLayout;
    onLayout: (layout: DashboardLayout) => void;
    game: DashboardGame | null;
    onGame: (game: DashboardGame) => void;
    overlay: OverlayStatus;
  };
}

function PageBody(props: PageProps) {
  const { page, hud, onHudChange, settings, onSettings, summary, options, onNavigate, importRun, importState } = props;
  const t = useT();
  const tableLook = useMemo(() => {
    const look = readReplayerSettings(settings.replayer);
    return { felt: look.felt, shape: look.shape, holeCards: look.holeCards, design: look.table };
  }, [settings.replayer]);
  const takeSettings = useCallback((next: Settings) => onSettings(() => next), [onSettings]);
  const restrictions = useRestrictions();
  const takeOdds = useCallback((oddsCalculator: unknown) => onSettings((s) => ({ ...s, oddsCalculator })), [onSettings]);
  if (requiredScreenShown(props.updates.state, page))
    return <RequiredUpdateScreen state={props.updates.state} onInstall={props.updates.installFromButton} />;
  if (page === 'sites')
    return (
      <SitesPage
        {...props.sites}
        settings={settings}
        onSettings={takeSettings}
        onNavigate={onNavigate}
        onDataChanged={props.onDataChanged}
      />
    );
  if (page === 'hands')
    return (
      <HandsPage
        key={JSON.stringify(options ?? null)}
        settings={settings}
        onSettings={onSettings}
        options={options}
        onNavigate={onNavigate}
      />
    );
  if (page === 'dashboard')
    return (
      <ShellDashboard
        {...props.dashboard}
        settings={settings}
        onSettings={onSettings}
        hud={hud}
        detections={props.sites.detections}
        onNavigate={onNavigate}
      />
    );
  if (page === 'sessions') return <SessionsPage settings={settings} openSession={options?.session ?? null} onNavigate={onNavigate} />;
  if (page === 'odds')
    return (
      <DeckContext.Provider value={readReplayerSettings(settings.replayer).deck}>
        <OddsPage
          section={settings.oddsCalculator}
          onSection={takeOdds}
          timeZone={settings.timeZone}
          equityBanned={restrictions.equityBanningClientOpen}
        />
      </DeckContext.Provider>
    );
  if (page === 'help') {
    const purpose = options?.purpose;
    return (
      <HelpPage
        key={purpose ?? 'help'}
        version={props.version}
        onNavigate={onNavigate}
        onOpenLogFolder={props.onOpenLogFolder}
        sendBugReport={sendBugReport}
        boardBugForm={props.boardAvailable ? () => onNavigate('ideas', { board: { kind: 'bug', view: 'new', fromHelp: true } }) : undefined}
        onOpenBoard={() => onNavigate('ideas', { board: { kind: 'idea', view: 'list' } })}
        copyText={copyText}
        startTopic={purpose === 'country-help' ? 'troubleshooting' : null}
        startQuestion={purpose === 'country-help' ? 'country' : null}
        bugDialogOpen={purpose === 'bug-report'}
      />
    );
  }
  if (page === 'ideas') {
    const board = options?.board;
    return (
      <IdeasBoardPage
        key={props.boardOpening}
        defaultKind={board?.kind}
        defaultView={board?.view === 'new' ? { page: 'new', title: '' } : { page: 'list' }}
        onLeave={board?.fromHelp ? () => onNavigate('help') : undefined}
        version={props.version}
        country={props.sites.country}
        timeZone={settings.timeZone}
        onOpenWebBoard={() => {
          ideasCommands.emailIdea().catch(() => {});
        }}
        onReportBugElsewhere={() => onNavigate('help', { purpose: 'bug-report' })}
      />
    );
  }
  if (page === 'players')
    return (
      <PlayersPage
        key={JSON.stringify(options?.player ?? null)}
        startPlayer={options?.player ?? null}
        settings={settings}
        onSettings={onSettings}
        ownBands={hud.statBandsBySize}
        memory={props.players}
        onShowHands={(handsFilter) => onNavigate('hands', handsFilter ? { handsFilter } : undefined)}
      />
    );
  if (page === 'hud-customize') return <HudPage settings={hud} onChange={onHudChange} tableLook={tableLook} />;
  if (page === 'hero-statistics') {
    const currency = readCurrencyChoice(settings.money);
    return (
      <StatisticsPage
        stored={settings.statistics}
        onSaved={(saved) => onSettings((s) => ({ ...s, statistics: saved.statistics }))}
        ownBands={hud.statBandsBySize}
        displayCurrency={currency === 'auto' ? null : currency}
        onShowHands={(handsFilter) => onNavigate('hands', { handsFilter })}
      />
    );
  }
  if (page === 'reports') {
    const currency = readCurrencyChoice(settings.money);
    return (
      <ReportsPage
        stored={settings.reports}
        onSaved={(saved) => onSettings((s) => ({ ...s, reports: saved.reports }))}
        ownBands={hud.statBandsBySize}
        preferred={currency === 'auto' ? null : currency}
        timeZone={settings.timeZone}
        onNavigate={onNavigate}
      />
    );
  }
  if (page === 'hand-matrix') return <HandMatrixPage onShowHands={(handsFilter) => onNavigate('hands', { handsFilter })} />;
  if (page === 'settings')
    return (
      <SettingsHub
        settings={settings}
        onSettings={onSettings}
        summary={summary}
        onNavigate={onNavigate}
        focus={options?.focus}
        flushSaves={props.flushSaves}
        updateSection={<UpdateSection {...props.updates} />}
      />
    );
  if (isSubPage(page)) {
    const card = subPageCard(page);
    return (
      <SubPageFrame icon={card.icon} title={t(card.title)} onBack={() => onNavigate('settings')}>
        {page === 'import' ? (
          <ImportPage
            run={importRun}
            state={importState}
            settings={settings}
            onSettings={takeSettings}
            dataChanges={props.dataChanges}
            onDataChanged={props.onDataChanged}
            onShowImported={(importId) => onNavigate('hands', { handsFilter: { source: 'imported', importId } })}
          />
        ) : page === 'settings-data' ? (
          <YourDataPage summary={summary} onReplaced={props.onDataReplaced} />
        ) : page === 'hud-layout' ? (
          <TableLayoutScreen
            overlay={props.layout.overlay}
            hudSettings={hud}
            onSaveLayout={props.layout.saveLayout}
            onHeroSeatChange={props.layout.keepHeroSeat}
            onNavigate={onNavigate}
            replayerSettings={readReplayerSettings(settings.replayer)}
          />
        ) : null}
      </SubPageFrame>
    );
  }
  // The other pages' bodies come with their own parts of the program; until then each shows
  // its heading.
  return (
    <h1 className="text-2xl font-semibold" data-options={options ? JSON.stringify(options) : undefined}>
      {t(pageHeading(page))}
    </h1>
  );
}

export function MainApp({ initialSettings, customTitleBar }: { initialSettings: Settings; customTitleBar: boolean }) {
  const t = useT();
  const { i18n } = useTranslation();
  const restrictions = useRestrictions();
  const allInEv = useAllInEvLoops(restrictions.equityBanningClientOpen);
  const { rebuild, version: dataVersion } = useDataVersion();
  const [page, setPage] = useState<string>(() => {
    const reopen = takeReopenPage(sessionStorageOrNone());
    return reopen && isPageId(reopen) ? reopen : 'dashboard';
  });
  const [marked, setMarked] = useState(page);
  const [settings, setSettings] = useState(initialSettings);
  const [databaseProblem, setDatabaseProblem] = useState<DatabaseProblem | null>(null);
  const [hudSwitchFailed, setHudSwitchFailed] = useState(false);
  const content = useRef<HTMLElement>(null);
  // The HUD settings as shown: the core's newest with the user's unsaved edits on top. The
  // saver lives as long as the window, so a pending save outlives the page.
  const [hudEdits] = useState(() => hudSectionEdits(initialSettings.hud));
  const shownHud = useSyncExternalStore(
    useCallback((listener: () => void) => hudEdits.subscribe(listener), [hudEdits]),
    () => hudEdits.shown(),
  );
  const hud = useMemo(() => readHudSettings(shownHud), [shownHud]);
  const changeHud = useCallback((next: HudSettings) => hudEdits.edit(hud, next), [hudEdits, hud]);

  useEffect(() => {
    void boardStore.start();
    const stops = [
      listenForDataChanges(),
      subscribe(
        'settings:hud',
        (section) => hudEdits.received(section),
        (error) => logFailure('Could not listen for the HUD settings', error),
      ),
      subscribe(
        'settings:replayer',
        (replayer) => setSettings((s) => ({ ...s, replayer })),
        (error) => logFailure('Could not listen for the replayer settings', error),
      ),
    ];
    if (isDesktop()) {
      callCommand<DatabaseProblem | null>('database_problem').then(setDatabaseProblem, (error) =>
        logFailure('Could not ask about the database', error),
      );
    }
    return () => stops.forEach((stop) => stop());
  }, [hudEdits]);

  // Polls whose answers the Poker sites page, the set-up steps and the navigation use.
  const [detections, detectAgain] = usePoller<readonly SiteDetection[]>({
    label: 'Site detection',
    intervalMs: 3000,
    initial: SITES_CHECKING,
    fetch: () => callCommand('detect_sites'),
    same: sameJson,
    afterFailure: SITES_AFTER_FAILURE,
  });
  // The sites of the stored hands (none until read), read again when the stored data changes.
  const [sitesPlayed, setSitesPlayed] = useState<readonly string[] | null>(null);
  useEffect(() => {
    if (!isDesktop()) return;
    callCommand<string[]>('sites_played').then(
      (sites) => setSitesPlayed(Array.isArray(sites) ? sites : []),
      (error) => logFailure('Could not read the sites played', error),
    );
  }, [dataVersion]);
  const userSites = useMemo(() => playedSites(detections, sitesPlayed ?? []), [detections, sitesPlayed]);
  // The permissions the HUD lacks; none until the first answer.
  const permissions = usePoll<readonly PermissionStatus[] | null>({
    label: 'Permission check',
    intervalMs: 1000,
    initial: null,
    fetch: async () => {
      const answer = await callCommand('check_permissions');
      return Array.isArray(answer) ? (answer as PermissionStatus[]) : [];
    },
    same: sameJson,
  });
  // None until the first answer: an answered 0 tables is told apart from the initial one.
  const overlayAnswer = usePoll<OverlayStatus | null>({
    label: 'Overlay status',
    intervalMs: 2000,
    initial: null,
    fetch: () => callCommand<OverlayStatus>('overlay_status'),
    same: (a, b) => a !== null && b !== null && sameOverlayStatus(a, b),
  });
  const overlayStatus = overlayAnswer ?? INITIAL_OVERLAY_STATUS;

  const [options, setOptions] = useState<PageOptions | null>(null);
  // The Dashboard's layout, read once at the start and saved at every change, and the game
  // picked there, kept for the run.
  const [dashboardLayout, setDashboardLayout] = useState(() => readLayout(initialSettings.dashboard));
  const saveDashboardLayout = useCallback((next: DashboardLayout) => {
    setDashboardLayout(next);
    void saveSectionChange('dashboard', () => next, 'Could not save the dashboard layout');
  }, []);
  const [dashboardGame, setDashboardGame] = useState<DashboardGame | null>(null);
  const dashboard = useMemo(
    () => ({
      layout: dashboardLayout,
      onLayout: saveDashboardLayout,
      game: dashboardGame,
      onGame: setDashboardGame,
      overlay: overlayStatus,
    }),
    [dashboardLayout, saveDashboardLayout, dashboardGame, overlayStatus],
  );
  // The Players page's table size and last list, kept while the application runs.
  const playersMemory = usePlayersMemory();
  // Whether the build has an ideas board: it takes bug reports then.
  const boardAvailable = useSyncExternalStore(boardStore.subscribe, () => boardStore.snapshot().available === true);
  // Each opening of the board starts it afresh.
  const [boardOpening, setBoardOpening] = useState(0);
  const navigate = useCallback((target: string, asked?: PageOptions) => {
    const to = navigationTarget(target);
    if (to.kind === 'permission') {
      callCommand('request_permission', { id: to.id }).catch((error) => logFailure('Could not ask for the permission', error));
      return;
    }
    if (to.kind === 'website') {
      callCommand(to.command).catch((error) => logFailure('Could not open the website', error));
      return;
    }
    if (to.kind !== 'page') return;
    const routed = boardRoute(to.page, asked, boardStore.snapshot().available === true);
    setMarked(routed.page);
    queryLayer.openNavigationWindow(NAVIGATION_WINDOW_MS);
    startTransition(() => {
      if (routed.page === 'ideas') setBoardOpening((n) => n + 1);
      setOptions(routed.options ?? null);
      setPage(routed.page);
    });
  }, []);

  // Jumps asked by any window ("open a session").
  useEffect(
    () =>
      subscribe(
        JUMP_EVENT,
        (payload) => {
          const to = jumpTarget(payload);
          if (to) navigate(to.page, to.options);
        },
        (error) => logFailure('Could not follow the jumps between pages', error),
      ),
    [navigate],
  );

  // The overlay settings as read for the page shown; the table-layout screen waits for them.
  const [overlayRead, setOverlayRead] = useState(false);

  // The window's import: it outlives the pages, and files dropped on any page start one.
  const [importRun] = useState(
    () =>
      new ImportRun({
        call: (command, args) => callCommand(command, args),
        listen: (event, handler) => listen(event, handler),
        log: logFailure,
        showImportPage: () => navigate('import'),
        notImportedText: t('The import could not run.'),
      }),
  );
  const importState = useSyncExternalStore(importRun.subscribe, importRun.snapshot);
  useEffect(() => onFileDrag((drag) => importRun.drag(drag)), [importRun]);

  // Raised when a page changed the data (an import removed, a site deleted or read again).
  const [dataChanges, setDataChanges] = useState(0);
  const dataChanged = useCallback(() => setDataChanges((n) => n + 1), []);
  const changeSettings = useCallback((change: (settings: Settings) => Settings) => setSettings(change), []);
  const takeSettings = useCallback((next: Settings) => setSettings(next), []);

  // The data summary of Settings and Your data, asked when one of them is shown and again after
  // data changes, imports and changes of the screen names.
  const [summary, setSummary] = useState<DataSummary | null>(null);
  const summaryShown = page === 'settings' || page === 'settings-data';
  const names = settings.screenNames.join('\n');
  useEffect(() => {
    if (!summaryShown) return;
    let live = true;
    callCommand('data_summary').then(
      (answer) => live && setSummary(readDataSummary(answer) ?? null),
      (error) => live && logFailure('Could not measure the data', error),
    );
    return () => {
      live = false;
    };
  }, [summaryShown, dataChanges, importState.finished, names]);

  const flushSaves = useCallback(() => hudEdits.flush(), [hudEdits]);
  useEffect(() => followLanguageOfOtherWindows(languageOfTag(i18n.language), flushSaves), [i18n.language, flushSaves]);

  // After a restore or a delete-all every other window reloads first, then this one.
  const dataReplaced = useCallback(() => {
    void emitAll(DATA_REPLACED_EVENT)
      .catch((error) => logFailure('Could not tell the other windows to reload', error))
      .finally(() => window.location.reload());
  }, []);

  // The accounts of a restored backup not answered yet: asked about until every one is.
  const restoredAccounts = restoredAccountsOf(settings.restoredAccounts);
  const answerRestored = useCallback(
    async (name: string, mine: boolean) => {
      const outcome = await answerRestoredAccount((command, args) => callCommand(command, args), name, mine, t);
      if (outcome.lists) {
        const lists = outcome.lists;
        setSettings((s) => ({ ...s, ...lists }));
      }
      if (outcome.error !== null) throw outcome.error;
    },
    [t],
  );

  useEffect(() => {
    content.current?.scrollTo({ top: 0 });
    if (page === 'hud-layout' || page === 'sites') {
      callCommand('get_settings').then(
        (read) => {
          setSettings((s) => ({ ...s, overlay: withDefaults(read).overlay }));
          setOverlayRead(true);
        },
        (error) => {
          logFailure('Could not load the overlay settings', error);
          setOverlayRead(true);
        },
      );
    }
  }, [page]);

  // The layout commands answer the whole settings; their overlay section is taken over.
  const takeOverlay = useCallback((read: unknown) => setSettings((s) => ({ ...s, overlay: withDefaults(read).overlay })), []);
  const layout = useMemo<LayoutHost>(
    () => ({
      overlay: overlayRead ? settings.overlay : null,
      saveLayout: (site, tableSize, positions) =>
        callCommand('place_panels', { site, tableSize, positions }).then(
          (read) => {
            takeOverlay(read);
            return true;
          },
          (error) => {
            logFailure('Could not keep the layout', error);
            return false;
          },
        ),
      keepHeroSeat: (site, tableSize, seat) =>
        callCommand('set_hero_seat', seat === null ? { site, tableSize } : { site, tableSize, seat }).then(
          (read) => {
            takeOverlay(read);
            return true;
          },
          (error) => {
            logFailure('Could not keep where you sit', error);
            return false;
          },
        ),
    }),
    [overlayRead, settings.overlay, takeOverlay],
  );

  const switchHud = useCallback(
    (on: boolean) => {
      callCommand('set_hud', { on }).then(
        (read) => takeOverlay(read),
        (error) => {
          logFailure('Could not switch the HUD over tables', error);
          setHudSwitchFailed(true);
        },
      );
    },
    [takeOverlay],
  );
  const hudSwitchFailedNow = useCallback(() => setHudSwitchFailed(true), []);

  // The set-up: the names the hand histories suggest, locating a client or folder, the
  // first-run flow and what the Dashboard shows of the set-up.
  const setup = useSetupHost({
    settings,
    setSettings,
    detections,
    detectAgain,
    permissions,
    sitesPlayed,
    dataVersion,
    page,
    hudEdits,
    shownHud,
  });
  const updates = useUpdates(overlayAnswer?.tables ?? null);
  const [appVersionText, setAppVersionText] = useState<string | null>(null);
  useEffect(() => {
    appVersion().then(setAppVersionText, () => {});
  }, []);

  const openFolder = (folder: 'data' | 'log') => {
    callCommand(folder === 'data' ? 'open_data_folder' : 'open_log_folder').catch((error) =>
      logFailure(folder === 'data' ? 'Could not open the data folder' : 'Could not open the log folder', error),
    );
  };

  const resting =
    RESTING_PAGES.includes(page as PageId) && (restrictions.stillChecking || restrictions.ggpokerOpen || restrictions.partypokerOpen);

  return (
    <div className="flex h-screen flex-col bg-surface text-ink" style={{ paddingTop: customTitleBar ? TITLE_BAR_HEIGHT : 0 }}>
      {customTitleBar && <TitleBar />}
      <div className="flex min-h-0 flex-1">
        <StillNavigation
          page={marked}
          onNavigate={navigate}
          overlay={settings.overlay}
          status={overlayStatus}
          onHudSwitch={switchHud}
          update={updates.state}
          onInstallUpdate={updates.installFromButton}
        />
        <main
          ref={content}
          className="min-w-0 flex-1 overflow-y-auto p-8 [scrollbar-gutter:stable]"
          data-page={page}
          data-data-version={dataVersion}
        >
          {databaseProblem && <DatabaseBanner problem={databaseProblem} onOpenFolder={openFolder} />}
          {rebuild && <RebuildBanner progress={rebuild} language={i18n.language} />}
          <MainContentContext.Provider value={true}>
            <Suspense fallback={null}>
              {resting ? (
                <RestingNotice restrictions={restrictions} onSettings={() => navigate('settings')} />
              ) : (
                <UserSitesContext.Provider value={userSites}>
                  <DashboardSetupContext.Provider value={setup.dashboard}>
                    <AllInEvContext.Provider value={allInEv}>
                      <PageBody
                        page={page}
                        hud={hud}
                        onHudChange={changeHud}
                        settings={settings}
                        onSettings={changeSettings}
                        summary={summary}
                        options={options}
                        onNavigate={navigate}
                        importRun={importRun}
                        importState={importState}
                        dataChanges={dataChanges}
                        onDataChanged={dataChanged}
                        onDataReplaced={dataReplaced}
                        flushSaves={flushSaves}
                        layout={layout}
                        players={playersMemory}
                        dashboard={dashboard}
                        boardAvailable={boardAvailable}
                        boardOpening={boardOpening}
                        version={appVersionText}
                        onOpenLogFolder={() => openFolder('log')}
                        sites={{
                          detections,
                          permissions,
                          suggestions: setup.suggestions,
                          tables: overlayAnswer?.tables ?? null,
                          winamaxPlayground: overlayStatus.winamaxPlayground && restrictions.openClients.includes('winamax'),
                          country: setup.country,
                          onOverlay: takeOverlay,
                          onLocate: setup.locate,
                          onHudSwitchFailed: hudSwitchFailedNow,
                        }}
                        updates={{
                          state: updates.state,
                          installFromButton: updates.installFromButton,
                          version: appVersionText,
                          found: updates.state.update,
                          website: () => updates.flow.website(),
                          check: () => updates.flow.check(),
                          install: updates.install,
                        }}
                      />
                    </AllInEvContext.Provider>
                  </DashboardSetupContext.Provider>
                </UserSitesContext.Provider>
              )}
            </Suspense>
          </MainContentContext.Provider>
        </main>
      </div>
      <ImportOverlays run={importRun} state={importState} />
      {setup.flowShown ? (
        <SetupFlow
          permissions={permissions ?? []}
          detections={detections}
          settings={settings}
          suggestions={setup.suggestions}
          hud={hud}
          hudStored={setup.hudStored}
          onSettings={takeSettings}
          onThemeMode={(themeMode) => setSettings((s) => ({ ...s, themeMode }))}
          onLocate={setup.locate}
          onFinish={setup.finish}
        />
      ) : (
        restoredAccounts.length > 0 && <RestoredAccountsDialog accounts={restoredAccounts} onAnswer={answerRestored} />
      )}
      {setup.refusal !== null && <RefusalDialog text={setup.refusal} onClose={setup.closeRefusal} />}
      {updates.dialog}
      {hudSwitchFailed && (
        <Dialog title={t('The HUD could not be switched')} width="sm" onDismiss={() => setHudSwitchFailed(false)}>
          <p className="text-sm text-muted">
            {t('Tarvo HUD could not turn the HUD over your tables on or off. Try again; if it keeps failing, restart Tarvo HUD.')}
          </p>
          <div className="mt-4 flex justify-end">
            <Button variant="primary" onClick={() => setHudSwitchFailed(false)}>
              {t('Close')}
            </Button>
          </div>
        </Dialog>
      )}
    </div>
  );
}
