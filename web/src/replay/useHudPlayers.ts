// The HUD statistics of the players of the hand a replayer shows (`players_counters`), for the
// replay window and the replayer beside the Hands page's list.
import { useMemo } from 'react';
import type { ParsedHand } from '../format/parsedHand';
import { useAskOutcome } from '../query/useAsk';
import { countersArgs, hudPlayersOf, type HudPlayers } from './hudPlayers';

export function useHudPlayers(hand: ParsedHand | null, example: boolean): HudPlayers {
  const args = useMemo(() => (hand && !example ? countersArgs(hand) : null), [hand, example]);
  const { answer, failed } = useAskOutcome('playersCounters', args, 0, 'Could not load the player stats');
  return useMemo(() => hudPlayersOf(hand, example, answer, failed), [hand, example, answer, failed]);
}
