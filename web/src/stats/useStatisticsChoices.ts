// The Statistics page's choices: read from the `statistics` section once, when the page opens;
// each change is shown at once and saved, merged into the section as stored then, so that keys
// this page does not know survive. A failed save is logged.
import { useCallback, useState } from 'react';
import { isPlainObject } from '../query/jsonValues';
import { saveSectionChange, type Settings } from '../query/settings';
import { readStatisticsSettings, StatisticsSettings } from './statisticsSettings';

export function useStatisticsChoices(stored: unknown, onSaved: (settings: Settings) => void) {
  const [choices, setChoices] = useState(() => readStatisticsSettings(stored));
  const change = useCallback(
    (patch: Partial<StatisticsSettings>) => {
      setChoices((current) => ({ ...current, ...patch }));
      void saveSectionChange(
        'statistics',
        (section) => ({ ...(isPlainObject(section) ? section : {}), ...patch }),
        'Could not save the Statistics settings',
      ).then((saved) => saved && onSaved(saved));
    },
    [onSaved],
  );
  return [choices, change] as const;
}
