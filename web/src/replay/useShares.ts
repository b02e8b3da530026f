// The runout shares of a pot question for the replayer, from the page's one equity cache: at
// once when counted in the page or known, otherwise none until the core's answer comes (a
// failure is logged and the step shows no equity). Outside the desktop application the page
// counts or samples every question itself.
import { useEffect, useMemo, useState } from 'react';
import type { PotQuestion } from '../equity/allIn';
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { logFailure } from '../platform/logging';
import { EquityCache, questionKey, type Shares } from './stepEquity';

export const pageEquity = new EquityCache(
  isDesktop()
    ? (question) => callCommand<Shares>('count_pots', { holdings: question.holdings, board: question.board, pots: question.pots })
    : null,
);

export function useShares(question: PotQuestion | null, seed: number, cache: EquityCache = pageEquity): Shares | null {
  const key = question ? questionKey(question) : null;
  // Counted in the page or known: at once, in the drawing itself.
  const ready = useMemo(() => {
    if (!question) return null;
    return cache.known(question) ?? (cache.countsInPage(question) ? (cache.shares(question, seed) as Shares) : null);
    // The key stands for the question.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key, seed, cache]);
  const [answered, setAnswered] = useState<{ key: string; shares: Shares } | null>(null);

  useEffect(() => {
    if (!question || !key || ready) return;
    let live = true;
    const asked = cache.shares(question, seed);
    Promise.resolve(asked).then(
      (shares) => {
        if (live) setAnswered({ key, shares });
      },
      (error: unknown) => {
        if (live) logFailure('Could not count the equity', error);
      },
    );
    return () => {
      live = false;
    };
    // The key stands for the question.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key, seed, cache, ready]);

  if (ready) return ready;
  return answered && answered.key === key ? answered.shares : null;
}
