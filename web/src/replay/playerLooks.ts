// How the replayer names and colours the players: the hero is "You" in the accent colour; every
// other seated player takes, in seat order, one of eight player colours in turn.
import type { ParsedHand } from '../format/parsedHand';
import type { PlayerLook as TableLook } from './table';

export interface PlayerLook extends TableLook {
  hero: boolean;
}

// Eight colours that read on the dark and the light tables alike.
export const PLAYER_COLORS = ['#e5484d', '#f5a524', '#30a46c', '#0091ff', '#8e4ec6', '#e93d82', '#12a594', '#ad7f58'] as const;

// The hero's colour: the page's accent.
export const HERO_COLOR = 'rgb(var(--accent))';

export function playerLooks(hand: ParsedHand, youName: string): Record<string, PlayerLook> {
  const hero = hand.hero?.player ?? null;
  const looks: Record<string, PlayerLook> = {};
  let next = 0;
  for (const seat of [...hand.seats].sort((a, b) => a.number - b.number)) {
    if (looks[seat.player]) continue;
    if (seat.player === hero) {
      looks[seat.player] = { name: youName, color: HERO_COLOR, hero: true };
    } else {
      looks[seat.player] = { name: seat.player, color: PLAYER_COLORS[next % PLAYER_COLORS.length], hero: false };
      next++;
    }
  }
  return looks;
}
