// What the main window keeps for the set-up, in one hook: the user's country (chosen, else
// detected), the names the hand histories suggest per site (asked while the set-up flow, the
// Poker sites page or the Dashboard shows), locating a client or hand-history folder, whether
// the first-run flow shows (not onboarded, once the permissions answered) and its end, and
// the Dashboard's set-up steps and notices.
import { useCallback, useMemo, useState, type Dispatch, type SetStateAction } from 'react';
import { computerZone } from '../../format/zones';
import type { HudSettings } from '../../hud/settings';
import type { SiteDetection } from '../../hud/sites';
import { callCommand } from '../../platform/commands';
import type { SectionEdits } from '../../query/sectionEdits';
import type { Settings } from '../../query/settings';
import type { PermissionStatus } from '../../shell/dashboardInputs';
import { useDashboardSetup } from '../../shell/useDashboardSetup';
import { useLocating } from '../../shell/useLocating';
import { useSiteSuggestions } from '../../shell/useSiteSuggestions';
import { detectCountry, readCountrySection } from '../countries';
import { hudWithChoices, saveFirstRun } from './finishSetup';

export interface SetupHostInputs {
  settings: Settings;
  setSettings: Dispatch<SetStateAction<Settings>>;
  detections: readonly SiteDetection[];
  // Runs the site detection again at once.
  detectAgain: () => void;
  permissions: readonly PermissionStatus[] | null;
  // The sites of the stored hands; none until read.
  sitesPlayed: readonly string[] | null;
  dataVersion: number;
  page: string;
  // The window's saver of the HUD section, and the section as shown.
  hudEdits: SectionEdits;
  shownHud: Record<string, unknown>;
}

function detectedCountry(): string | null {
  return detectCountry(computerZone(), navigator.languages ?? [], Intl.DateTimeFormat().resolvedOptions().locale);
}

export function useSetupHost({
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
}: SetupHostInputs) {
  const countrySection = useMemo(() => readCountrySection(settings.country), [settings.country]);
  const [detected] = useState(detectedCountry);
  const country = countrySection.chosen ?? detected;

  // The flow closes at once when it ends, whether or not the end could be saved.
  const [ended, setEnded] = useState(false);
  const flowShown = !settings.onboarded && permissions !== null && !ended;

  const suggestionInputs = JSON.stringify([settings.screenNames, settings.accountSites, detections.map((d) => d.handHistory), dataVersion]);
  const suggestions = useSiteSuggestions(flowShown || page === 'sites' || page === 'dashboard', suggestionInputs);

  const { locate, refusal, closeRefusal } = useLocating(detectAgain);

  const finish = useCallback(
    (chosen: HudSettings, startedFrom: HudSettings) => {
      setEnded(true);
      hudEdits.received(hudWithChoices(hudEdits.shown(), startedFrom, chosen));
      void hudEdits
        .flush()
        .then(() => saveFirstRun((command, args) => callCommand(command, args), startedFrom, chosen))
        .then((saved) => {
          if (!saved) return;
          setSettings(saved);
          hudEdits.received(saved.hud);
        });
    },
    [hudEdits, setSettings],
  );

  const takeCountrySection = useCallback((section: unknown) => setSettings((s) => ({ ...s, country: section })), [setSettings]);
  const dashboard = useDashboardSetup({
    permissions,
    handsStored: sitesPlayed === null ? null : sitesPlayed.length > 0,
    detections,
    unreadSites: settings.unreadSites,
    screenNames: settings.screenNames,
    accountSites: settings.accountSites,
    suggestions,
    country,
    countryDismissed: countrySection.dismissed,
    onCountrySection: takeCountrySection,
  });

  return {
    country,
    suggestions,
    locate,
    refusal,
    closeRefusal,
    flowShown,
    hudStored: Object.keys(shownHud).length > 0,
    finish,
    dashboard,
  };
}
