// The replay window's hand: `get_hand` and `shown_rate` asked together for the target (with
// its site); the example needs neither. A failed exchange rate shows the hand in its own
// currency.
import { useEffect, useState } from 'react';
import type { ParsedHand } from '../format/parsedHand';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import type { ReplayTarget } from '../shell/handRefs';
import { EXAMPLE_HAND } from './exampleHand';
import type { ShownRate } from './Replayer';

export type LoadedHand =
  { state: 'loading' } | { state: 'failed' } | { state: 'gone' } | { state: 'loaded'; hand: ParsedHand; shownRate: ShownRate | null };

const EXAMPLE: LoadedHand = { state: 'loaded', hand: EXAMPLE_HAND, shownRate: null };

// `request` changes on every request, so that the same hand is read again when asked again.
export function useReplayHand(target: ReplayTarget, request: number): LoadedHand {
  const [loaded, setLoaded] = useState<{ request: number; hand: LoadedHand } | null>(null);

  useEffect(() => {
    if (target === 'example') return;
    let live = true;
    const args = { id: target.id, site: target.site };
    void Promise.allSettled([callCommand<ParsedHand | null>('get_hand', args), callCommand<ShownRate | null>('shown_rate', args)]).then(
      ([hand, rate]) => {
        if (!live) return;
        if (rate.status === 'rejected') logFailure('Could not read the exchange rate', rate.reason);
        if (hand.status === 'rejected') {
          logFailure('Could not load the hand', hand.reason);
          setLoaded({ request, hand: { state: 'failed' } });
        } else if (hand.value === null) {
          setLoaded({ request, hand: { state: 'gone' } });
        } else {
          setLoaded({ request, hand: { state: 'loaded', hand: hand.value, shownRate: rate.status === 'fulfilled' ? rate.value : null } });
        }
      },
    );
    return () => {
      live = false;
    };
  }, [target, request]);

  if (target === 'example') return EXAMPLE;
  return loaded && loaded.request === request ? loaded.hand : { state: 'loading' };
}
