// The made-up players of the table-layout screen's sample table (the same the overlay page's
// browser preview uses), their counters worked out from their hands, VPIP and PFR, and the
// sample table's state: the first players of the list on seats 1, 2 ..., the hero where Hero
// sits (on seat 1 at tables too small for Hero).
import { screenSeatOf } from '../geometry';
import { POSITION_FACTORS } from '../players';
import { STATS, StatKey } from '../stats';
import type { HudPlayer, Pair, SeatPanel } from '../types';

// (name, hands, vpip, pfr), or no counters.
type Row = [string, number, number, number] | [string, null];

const ROWS: Row[] = [
  ['river_rat_88', 2140, 23, 19],
  ['FoldMachine', 860, 11, 9],
  ['luckyduck', 312, 47, 8],
  ['Hero', 5120, 24, 20],
  ['xX_aggro_Xx', 1475, 31, 26],
  ['guest4471', null],
  ['ALLIN_ANDY', 95, 58, 41],
  ['quietstorm', 12, 25, 17],
  ['Marguerite_the_Magnificent', 640, 19, 15],
  ['dd', 41, 36, 12],
];

export const LAYOUT_SITE_TABLE = 'Keid III';
const HERO = 'Hero';

// A percentage q of a total t: round(t q / 100) of t.
const share = (q: number, t: number): Pair => ({ count: Math.round((t * q) / 100), total: t });
const ratio = (count: number, total: number): Pair => ({ count: Math.round(count), total: Math.round(total) });

// Every statistic's counters of a player of h hands, VPIP v and PFR p.
export function layoutCounters(h: number, v: number, p: number): Record<StatKey, Pair> {
  const R = Math.round(0.92 * h);
  const V = Math.round((R * v) / 100);
  const W = Math.round((V * Math.min(40, 15 + v / 3)) / 100);
  const r = (n: number) => Math.round(n);
  const out: Partial<Record<StatKey, Pair>> = {
    vpip: share(v, R),
    pfr: share(p, R),
    threeBet: ratio((R * p) / 3600, R / 6),
    foldToThreeBet: share(70 - p, r(R / 20)),
    cbet: share(45 + p, r((R * p) / 150)),
    foldToCbet: share(60 - v / 2, r(V / 3)),
    af: ratio(V * (0.2 + p / 40), 0.6 * V),
    wtsd: { count: W, total: V },
    wsd: share(58 - v / 4, W),
    fourBet: share(p / 3, r(R / 40)),
    foldToFourBet: share(70 - p, r(R / 120)),
    squeeze: share(p / 3, r(R / 25)),
    limp: share(Math.max(0, v - p - 5), r(R / 2)),
    steal: share(1.8 * p, r(R / 5)),
    foldToSteal: share(85 - v, r(R / 5)),
    checkRaise: share(p / 2, r(V / 4)),
    wwsf: share(30 + p / 2, V),
    afFlop: ratio(V * (0.12 + p / 60), 0.25 * V),
    afTurn: ratio(V * (0.08 + p / 90), 0.2 * V),
    afRiver: ratio(V * (0.05 + p / 120), 0.15 * V),
    turnCbet: share(35 + p, r((R * p) / 400)),
    foldToTurnCbet: share(55 - v / 2, r(V / 8)),
    stealCo: share(1.4 * p, r(R / 8)),
    stealBtn: share(2 * p, r(R / 10)),
    stealSb: share(1.6 * p, r(R / 10)),
    foldToStealBtn: share(88 - v, r(R / 10)),
    foldToStealSb: share(80 - v, r(R / 10)),
    cbetIp: share(52 + p, r((R * p) / 260)),
    cbetOop: share(36 + p, r((R * p) / 350)),
    foldToCbetIp: share(56 - v / 2, r(V / 6)),
    foldToCbetOop: share(64 - v / 2, r(V / 6)),
  };
  for (const [suffix, f, fp] of POSITION_FACTORS) {
    out[`vpip${suffix}` as StatKey] = share(Math.min(100, v * f), r(R / 6));
    out[`pfr${suffix}` as StatKey] = share(Math.min(100, p * fp), r(R / 6));
  }
  return out as Record<StatKey, Pair>;
}

function playerOf(row: Row): HudPlayer {
  const [name, hands] = row;
  if (hands === null) return { name, hands: 0, stats: Object.fromEntries(STATS.map((key) => [key, { count: 0, total: 0 }])) };
  return { name, hands, stats: layoutCounters(hands, row[2] as number, row[3] as number) };
}

export const LAYOUT_PLAYERS: readonly HudPlayer[] = ROWS.map(playerOf);

// The players of a table of `size` seats, on seats 1 to `size`.
export function layoutSeats(size: number): { seat: number; player: HudPlayer }[] {
  return LAYOUT_PLAYERS.slice(0, size).map((player, i) => ({ seat: i + 1, player }));
}

// The hand-history seat of the hero: Hero's, or seat 1 where Hero does not sit.
export function layoutHeroSeat(size: number): number {
  const at = LAYOUT_PLAYERS.findIndex((p) => p.name === HERO);
  return at < size ? at + 1 : 1;
}

// The sample table's panels, in screen-seat order, the hero shown on `heroScreenSeat`.
export function layoutPanels(size: number, heroScreenSeat: number): SeatPanel[] {
  const heroSeat = layoutHeroSeat(size);
  return layoutSeats(size)
    .map(({ seat, player }) => ({ screenSeat: screenSeatOf(seat, size, heroSeat, heroScreenSeat), player, hero: seat === heroSeat }))
    .sort((a, b) => a.screenSeat - b.screenSeat);
}
