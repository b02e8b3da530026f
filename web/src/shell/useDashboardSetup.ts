// The Dashboard's inputs about the set-up (`DashboardSetup`), kept by the main window: the
// set-up steps, the account notices with their dismissals in local storage, and the country
// notices with theirs in the `country` settings section. The Dashboard page reads them from
// `DashboardSetupContext`.
import { createContext, useCallback, useMemo, useState } from 'react';
import { saveSectionChange } from '../query/settings';
import {
  accountNotices,
  countryNotices,
  keepDismissedAccountNotice,
  readDismissedAccountNotices,
  setupSteps,
  type AccountInputs,
  type DashboardSetup,
  type PermissionStatus,
} from './dashboardInputs';

const DISMISSED_KEPT = 200;

export const DashboardSetupContext = createContext<DashboardSetup>({
  setupSteps: [],
  accountNotices: [],
  countryNotices: [],
  dismissAccountNotice: () => {},
  dismissCountryNotice: () => {},
});

function localStorageOrNone(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

export interface DashboardSetupInputs extends AccountInputs {
  permissions: readonly PermissionStatus[] | null;
  // Whether any hand is stored; none until known.
  handsStored: boolean | null;
  country: string | null;
  countryDismissed: readonly string[];
  // Takes the `country` section as saved.
  onCountrySection: (section: unknown) => void;
}

export function useDashboardSetup(inputs: DashboardSetupInputs): DashboardSetup {
  const [dismissed, setDismissed] = useState(() => readDismissedAccountNotices(localStorageOrNone()));
  const { onCountrySection } = inputs;
  const dismissAccountNotice = useCallback((key: string) => setDismissed(keepDismissedAccountNotice(localStorageOrNone(), key)), []);
  const dismissCountryNotice = useCallback(
    (key: string) => {
      const add = (section: unknown) => {
        const current = section && typeof section === 'object' && !Array.isArray(section) ? (section as Record<string, unknown>) : {};
        const kept = Array.isArray(current.dismissed) ? current.dismissed.filter((k): k is string => typeof k === 'string') : [];
        return { ...current, dismissed: [...kept.filter((k) => k !== key), key].slice(-DISMISSED_KEPT) };
      };
      void saveSectionChange('country', add, 'Could not hide the country notice').then((saved) => saved && onCountrySection(saved.country));
    },
    [onCountrySection],
  );
  const { permissions, handsStored, detections, unreadSites, screenNames, accountSites, suggestions, country, countryDismissed } = inputs;
  return useMemo(
    () => ({
      setupSteps: setupSteps(permissions, handsStored, detections),
      accountNotices: accountNotices({ detections, unreadSites, screenNames, accountSites, suggestions }, dismissed),
      countryNotices: countryNotices(detections, country, countryDismissed),
      dismissAccountNotice,
      dismissCountryNotice,
    }),
    [
      permissions,
      handsStored,
      detections,
      unreadSites,
      screenNames,
      accountSites,
      suggestions,
      country,
      countryDismissed,
      dismissed,
      dismissAccountNotice,
      dismissCountryNotice,
    ],
  );
}
