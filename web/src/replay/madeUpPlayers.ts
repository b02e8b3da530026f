// Made-up HUD statistics for the players of example hands: every figure picked from the name
// by a hash, so that the same name always gets the same player.
import type { ParsedHand } from '../format/parsedHand';
import { samplePlayer, type HudPlayer, type SampleFigures } from '../hud';

const FNV_OFFSET = 0x811c9dc5;
const FNV_PRIME = 0x01000193;

// The 32-bit FNV-1a hash of the name's UTF-16 code units, the offset basis mixed with `i`
// first, as a fraction: modulo 1,000, over 1,000.
export function nameFraction(name: string, i: number): number {
  let hash = (FNV_OFFSET ^ i) >>> 0;
  for (let n = 0; n < name.length; n++) {
    hash ^= name.charCodeAt(n);
    hash = Math.imul(hash, FNV_PRIME) >>> 0;
  }
  return (hash % 1000) / 1000;
}

export function madeUpPlayer(name: string): HudPlayer {
  const pick = (i: number, low: number, high: number) => low + nameFraction(name, i) * (high - low);
  const vpip = pick(1, 10, 60);
  const figures: SampleFigures = {
    vpip,
    pfr: vpip * pick(2, 0.2, 0.85),
    threeBet: pick(3, 2, 15),
    foldToThreeBet: pick(4, 20, 75),
    cbet: pick(5, 35, 90),
    foldToCbet: pick(6, 20, 65),
    af: pick(7, 0.7, 5),
    wtsd: pick(8, 20, 40),
    wsd: pick(9, 38, 60),
    fourBet: pick(10, 2, 15),
    foldToFourBet: pick(11, 25, 80),
    squeeze: pick(12, 1, 14),
    limp: pick(13, 0, 35),
    steal: pick(14, 15, 60),
    foldToSteal: pick(15, 35, 85),
    checkRaise: pick(16, 2, 16),
    wwsf: pick(17, 35, 55),
  };
  return samplePlayer(name, Math.round(pick(0, 15, 3000)), figures);
}

// One made-up player for every name the hands seat, the first time it is met.
export function madeUpPlayers(hands: readonly ParsedHand[]): Record<string, HudPlayer> {
  const players: Record<string, HudPlayer> = {};
  for (const hand of hands) for (const seat of hand.seats) players[seat.player] ??= madeUpPlayer(seat.player);
  return players;
}
