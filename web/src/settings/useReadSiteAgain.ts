// Reading a site again after its data was deleted (`read_site_again`): the site being read, if
// any, and the site whose last try failed (logged as "Could not read the site again"); the
// answer, the whole settings, goes to `onRead`.
import { useState } from 'react';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { withDefaults, type Settings } from '../query/settings';

export function useReadSiteAgain(onRead: (settings: Settings) => void) {
  const [reading, setReading] = useState<string | null>(null);
  const [failed, setFailed] = useState<string | null>(null);
  const readAgain = (site: string) => {
    setReading(site);
    setFailed(null);
    callCommand('read_site_again', { site }).then(
      (settings) => {
        setReading(null);
        onRead(withDefaults(settings));
      },
      (error) => {
        logFailure('Could not read the site again', error);
        setReading(null);
        setFailed(site);
      },
    );
  };
  return { reading, failed, readAgain };
}
