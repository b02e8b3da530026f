// The HUD statistics of a replayed hand's players: the arguments of `players_counters` for the
// hand, and what the table gets of its answer (the example's made-up players; none, and no
// room kept for panels, once the call failed).
import type { ParsedHand } from '../format/parsedHand';
import { hudPlayerOf, type HudPlayer } from '../hud';
import { EXAMPLE_HAND } from './exampleHand';
import { madeUpPlayers } from './madeUpPlayers';

export interface HudPlayers {
  players: Record<string, HudPlayer> | null;
  loading: boolean;
}

// The seats' names in seat order, the game, the site and, for a tournament hand with a hero,
// that tournament.
export function countersArgs(hand: ParsedHand) {
  const hero = hand.hero?.player;
  return {
    players: [...hand.seats].sort((a, b) => a.number - b.number).map((seat) => seat.player),
    format: hand.tournament ? 'tournament' : 'cash',
    site: hand.site,
    tournament: hand.tournament && hero ? { site: hand.site, id: hand.tournament.id, player: hero } : null,
  };
}

// `answer` is the call's answer so far (undefined while none came), `failed` whether the call
// for this hand failed.
export function hudPlayersOf(hand: ParsedHand | null, example: boolean, answer: unknown, failed: boolean): HudPlayers {
  if (!hand) return { players: null, loading: false };
  if (example) return { players: madeUpPlayers([EXAMPLE_HAND]), loading: false };
  if (failed || !answer || typeof answer !== 'object') return { players: null, loading: !failed && answer === undefined };
  const counters = answer as Record<string, unknown>;
  const players: Record<string, HudPlayer> = {};
  for (const seat of hand.seats) players[seat.player] = hudPlayerOf(seat.player, counters[seat.player]);
  return { players, loading: false };
}
