// The Dashboard as the main window shows it: the page's inputs made from the window's state
// (settings, HUD colours, overlay status, site detection, clients open, the sites offered)
// and its requests carried out through the window's navigation, the replay window and the
// Reports jump.
import { useMemo } from 'react';
import { effectiveZone } from '../../format/zones';
import type { HudSettings } from '../../hud/settings';
import type { SiteDetection } from '../../hud/sites';
import { logFailure } from '../../platform/logging';
import type { Settings } from '../../query/settings';
import { readCurrencyChoice } from '../../settings/generalRules';
import type { OverlayStatus } from '../../shell/hudStatus';
import { openPlayer, type PageOptions } from '../../shell/navigationTargets';
import { openReplayWindow } from '../../shell/replayWindow';
import { useRestrictions } from '../../shell/restrictions';
import { useUserSites } from '../../shell/userSites';
import { openReportsInMode } from '../../stats/reports/reportsJump';
import type { DashboardLayout } from '../layout/types';
import type { DashboardActions, DashboardGame } from '../scope';
import { DashboardPage } from './DashboardPage';
import { readLiveTables } from '../../shell/openTables';
import { openReadySites, readySites, screenNamesBySite } from './pageInputs';

export interface ShellDashboardProps {
  settings: Settings;
  onSettings: (change: (settings: Settings) => Settings) => void;
  hud: HudSettings;
  detections: readonly SiteDetection[];
  overlay: OverlayStatus;
  layout: DashboardLayout;
  onLayout: (layout: DashboardLayout) => void;
  game: DashboardGame | null;
  onGame: (game: DashboardGame) => void;
  onNavigate: (target: string, options?: PageOptions) => void;
}

export function ShellDashboard(props: ShellDashboardProps) {
  const { settings, onSettings, onNavigate, hud } = props;
  const restrictions = useRestrictions();
  const sitesAvailable = useUserSites();
  const currency = readCurrencyChoice(settings.money);
  const ready = useMemo(() => readySites(props.detections, settings.unreadSites), [props.detections, settings.unreadSites]);
  const open = useMemo(() => openReadySites(ready, restrictions.openClients), [ready, restrictions.openClients]);
  const tables = useMemo(() => readLiveTables(props.overlay.open), [props.overlay.open]);
  const screenNames = useMemo(
    () => screenNamesBySite(settings.screenNames, settings.accountSites),
    [settings.screenNames, settings.accountSites],
  );
  const colors = useMemo(() => ({ cold: hud.coldColor, hot: hud.hotColor }), [hud.coldColor, hud.hotColor]);
  const reportsSection = settings.reports;
  const actions = useMemo<DashboardActions>(
    () => ({
      replayHands: (hands, start) => {
        const target = start ?? hands[0];
        if (!target) return;
        openReplayWindow(target, hands).catch((error) => logFailure('Could not open the replay window', error));
      },
      showHands: (filter) => onNavigate('hands', { handsFilter: filter as Record<string, unknown> }),
      openSession: (id) => onNavigate('sessions', { session: id }),
      openPlayer: (site, name) => {
        const to = openPlayer(site, name);
        if (to) onNavigate(to.page, to.options);
      },
      openReports: (mode) =>
        openReportsInMode(mode, reportsSection, onNavigate, (saved) => onSettings((s) => ({ ...s, reports: saved.reports }))),
      openBoard: (kind) => onNavigate('ideas', { board: { kind, view: 'new' } }),
      goTo: (target) => onNavigate(target),
    }),
    [onNavigate, onSettings, reportsSection],
  );
  return (
    <DashboardPage
      layout={props.layout}
      onLayout={props.onLayout}
      game={props.game}
      onGame={props.onGame}
      preferred={currency === 'auto' ? null : currency}
      zone={effectiveZone(settings.timeZone)}
      tableCount={props.overlay.tables}
      tables={tables}
      readySites={ready}
      openSites={open}
      sitesAvailable={sitesAvailable}
      colors={colors}
      ownBands={hud.statBandsBySize}
      screenNames={screenNames}
      actions={actions}
      onChangeCountry={() => onNavigate('settings', { focus: 'country' })}
      onCountryHelp={() => onNavigate('help', { purpose: 'country-help' })}
    />
  );
}
