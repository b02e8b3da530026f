// Who mucked in a hand (`get_mucked`), asked only when the hand has shown cards; nobody while
// the answer is not in, or after a failure (logged).
import { useEffect, useState } from 'react';
import type { ParsedHand } from '../format/parsedHand';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';

const NOBODY: ReadonlySet<string> = new Set();

export function useMucked(hand: ParsedHand, ask: boolean): ReadonlySet<string> {
  const [mucked, setMucked] = useState<{ hand: ParsedHand; players: ReadonlySet<string> } | null>(null);
  const wanted = ask && hand.shown.length > 0;
  useEffect(() => {
    if (!wanted) return;
    let live = true;
    callCommand<string[]>('get_mucked', { id: hand.id, site: hand.site }).then(
      (players) => {
        if (live && players.length) setMucked({ hand, players: new Set(players) });
      },
      (error: unknown) => {
        if (live) logFailure('Could not read who mucked', error);
      },
    );
    return () => {
      live = false;
    };
  }, [hand, wanted]);
  return mucked && mucked.hand === hand ? mucked.players : NOBODY;
}
