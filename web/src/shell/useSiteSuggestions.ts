// The screen names the hand histories suggest for each site (`screen_name_suggestions` with
// the site), asked while `active` (the set-up flow, the Poker sites page or the Dashboard
// shows) and again whenever `inputs` change (the screen names, the account sites, the
// detected hand-history statuses, the data version). A failure is logged as "Could not look
// for screen names" and leaves the site's last answer.
import { useEffect, useState } from 'react';
import { siteRegistry } from '../hud/sites';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { logFailure } from '../platform/logging';

export type Suggestions = Readonly<Record<string, readonly string[]>>;

const NONE: Suggestions = {};

export function readSuggestions(answer: unknown): string[] {
  return Array.isArray(answer) ? answer.filter((name): name is string => typeof name === 'string') : [];
}

export function useSiteSuggestions(active: boolean, inputs: string): Suggestions {
  const [suggestions, setSuggestions] = useState<Suggestions>(NONE);
  useEffect(() => {
    if (!active || !isDesktop()) return;
    let live = true;
    for (const { key: site } of siteRegistry) {
      callCommand('screen_name_suggestions', { site }).then(
        (answer) => {
          if (!live) return;
          const names = readSuggestions(answer);
          setSuggestions((all) => (JSON.stringify(all[site] ?? []) === JSON.stringify(names) ? all : { ...all, [site]: names }));
        },
        (error) => live && logFailure('Could not look for screen names', error),
      );
    }
    return () => {
      live = false;
    };
  }, [active, inputs]);
  return suggestions;
}
