import { memo, startTransition, Suspense, useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { HudPage } from '../hud/customize/HudPage';
import { readHudSettings, type HudSettings } from '../hud/settings';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { subscribe } from '../platform/events';
import { logFailure } from '../platform/logging';
import { sameJson } from '../platform/poller';
import { usePoll } from '../platform/usePoll';
import { appVersion } from '../platform/windowOps';
import { listenForDataChanges } from '../query/dataVersion';
import { hudSectionEdits } from '../query/sectionEdits';
import { OverlaySettings, Settings, withDefaults } from '../query/settings';
import { readReplayerSettings } from '../table/settings';
import { MainContentContext, queryLayer, useDataVersion } from '../query/useAsk';
import { DatabaseBanner, DatabaseProblem, RebuildBanner, RestingNotice } from './Banners';
import { INITIAL_OVERLAY_STATUS, OverlayStatus, sameOverlayStatus } from './hudStatus';
import { Navigation } from './Navigation';
import { isPageId, pageHeading, PageId, RESTING_PAGES } from './pages';
import { useRestrictions } from './restrictions';
import { takeReopenPage } from './route';
import { TITLE_BAR_HEIGHT, TitleBar } from './TitleBar';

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

function PageBody({
  page,
  hud,
  onHudChange,
  replayer,
}: {
  page: string;
  hud: HudSettings;
  onHudChange: (hud: HudSettings) => void;
  replayer: unknown;
}) {
  const t = useT();
  const tableLook = useMemo(() => {
    const look = readReplayerSettings(replayer);
    return { felt: look.felt, shape: look.shape, holeCards: look.holeCards, design: look.table };
  }, [replayer]);
  if (page === 'hud-customize') return <HudPage settings={hud} onChange={onHudChange} tableLook={tableLook} />;
  // The other pages' bodies come with their own parts of the program; until then each shows
  // its heading.
  return <h1 className="text-2xl font-semibold">{t(pageHeading(page))}</h1>;
}

export function MainApp({ initialSettings, customTitleBar }: { initialSettings: Settings; customTitleBar: boolean }) {
  const t = useT();
  const { i18n } = useTranslation();
  const restrictions = useRestrictions();
  const { rebuild, version: dataVersion } = useDataVersion();
  const [page, setPage] = useState<string>(() => {
    const reopen = takeReopenPage(sessionStorageOrNone());
    return reopen && isPageId(reopen) ? reopen : 'dashboard';
  });
  const [marked, setMarked] = useState(page);
  const [settings, setSettings] = useState(initialSettings);
  const [databaseProblem, setDatabaseProblem] = useState<DatabaseProblem | null>(null);
  const [hudSwitchFailed, setHudSwitchFailed] = useState(false);
  const [, setVersion] = useState<string | null>(null);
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
      callCommand<boolean>('ideas_available').catch((error) => logFailure('Could not ask whether this build has an ideas board', error));
    }
    appVersion().then(setVersion, () => {});
    return () => stops.forEach((stop) => stop());
  }, [hudEdits]);

  // Polls whose answers the Poker sites page, the set-up steps and the navigation use.
  usePoll({
    label: 'Site detection',
    intervalMs: 3000,
    initial: SITES_CHECKING as unknown,
    fetch: () => callCommand('detect_sites'),
    same: sameJson,
    afterFailure: SITES_AFTER_FAILURE,
  });
  usePoll<unknown>({
    label: 'Permission check',
    intervalMs: 1000,
    initial: null,
    fetch: () => callCommand('check_permissions'),
    same: sameJson,
  });
  const overlayStatus = usePoll<OverlayStatus>({
    label: 'Overlay status',
    intervalMs: 2000,
    initial: INITIAL_OVERLAY_STATUS,
    fetch: () => callCommand<OverlayStatus>('overlay_status'),
    same: sameOverlayStatus,
  });

  const navigate = useCallback((id: PageId) => {
    setMarked(id);
    queryLayer.openNavigationWindow(NAVIGATION_WINDOW_MS);
    startTransition(() => setPage(id));
  }, []);

  useEffect(() => {
    content.current?.scrollTo({ top: 0 });
    if (page === 'hud-layout' || page === 'sites') {
      callCommand('get_settings').then(
        (read) => setSettings((s) => ({ ...s, overlay: withDefaults(read).overlay })),
        (error) => logFailure('Could not load the overlay settings', error),
      );
    }
  }, [page]);

  const switchHud = useCallback((on: boolean) => {
    callCommand<OverlaySettings>('set_hud', { on }).then(
      (overlay) => setSettings((s) => ({ ...s, overlay: withDefaults({ overlay }).overlay })),
      (error) => {
        logFailure('Could not switch the HUD over tables', error);
        setHudSwitchFailed(true);
      },
    );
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
        <StillNavigation page={marked} onNavigate={navigate} overlay={settings.overlay} status={overlayStatus} onHudSwitch={switchHud} />
        <main ref={content} className="min-w-0 flex-1 overflow-y-auto p-8" data-page={page} data-data-version={dataVersion}>
          {databaseProblem && <DatabaseBanner problem={databaseProblem} onOpenFolder={openFolder} />}
          {rebuild && <RebuildBanner progress={rebuild} language={i18n.language} />}
          <MainContentContext.Provider value={true}>
            <Suspense fallback={null}>
              {resting ? (
                <RestingNotice restrictions={restrictions} onSettings={() => navigate('settings')} />
              ) : (
                <PageBody page={page} hud={hud} onHudChange={changeHud} replayer={settings.replayer} />
              )}
            </Suspense>
          </MainContentContext.Provider>
        </main>
      </div>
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
