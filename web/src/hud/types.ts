// The records the HUD pages share: a statistic's count/total pair, a player as a panel shows it,
// a seat's panel, a point on the table picture and the panel sizes the core keeps.

// One statistic of one player: how often it happened (`count`) out of how many chances (`total`).
// For the aggression factors `total` holds the calls and `count` the bets and raises.
export interface Pair {
  count: number;
  total: number;
}

// A point on the table picture as fractions 0..1 of its width and height.
export interface Fraction {
  x: number;
  y: number;
}

// The panel sizes of `OverlayState`; "xxl" is accepted from the core but never chosen here (the
// sizes offered and their scales belong to the overlay geometry).
export type PanelSize = 'xs' | 's' | 'm' | 'l' | 'xl' | 'xxl';

// A player as a panel shows them: the name, the hand count and one pair per statistic key.
export interface HudPlayer {
  name: string;
  hands: number;
  stats: Record<string, Pair>;
}

// One panel of a table: its place on the picture (screen seat, from 0), the player, and whether
// the player is the hero.
export interface SeatPanel {
  screenSeat: number;
  player: HudPlayer;
  hero: boolean;
}
