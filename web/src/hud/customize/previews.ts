// What the previews of the HUD editor draw: the settings previewed (the target's statistics and
// the threshold size's bands), the sample table's players and its deal.
import type { ParsedHand } from '../../format/parsedHand';
import { replaySteps, ReplayStep } from '../../format/replaySteps';
import { samplePlayer, SampleFigures } from '../players';
import { HudSettings } from '../settings';
import { bandsForSize, STATS } from '../stats';
import type { HudPlayer } from '../types';
import type { HostState } from './hostRules';
import { targetStats } from './statEdits';

// The settings the previews draw: the statistics of the tables chosen and the thresholds of the
// size chosen; the stored width stays in.
export function previewSettings(settings: HudSettings, host: HostState): HudSettings {
  const stats = targetStats(settings, host.forTables);
  return { ...settings, ...stats, statBands: bandsForSize(settings.statBandsBySize, host.bandsSize) };
}

type Row = [string, number, ...number[]];
// The seventeen figures a sample player is made from are the first seventeen statistics.
const FIGURE_KEYS = STATS.slice(0, 17);

// (player, hands, then the seventeen figures in FIGURE_KEYS' order)
const ROWS: Row[] = [
  ['river_rat_88', 2140, 23, 19, 8, 56, 64, 45, 2.8, 27, 52, 9, 55, 7, 2, 38, 62, 8, 46],
  ['FoldMachine', 860, 11, 9, 3, 74, 58, 62, 2.1, 22, 57, 3, 80, 2, 4, 18, 82, 3, 38],
  ['luckyduck', 312, 52, 7, 1, 28, 35, 24, 0.7, 38, 41, 1, 30, 1, 38, 14, 40, 4, 36],
  ['xX_aggro_Xx', 1475, 31, 25, 12, 42, 76, 36, 3.9, 29, 47, 14, 45, 12, 1, 52, 48, 14, 52],
  ['ALLIN_ANDY', 95, 61, 44, 19, 20, 88, 18, 5.6, 36, 39, 24, 20, 20, 10, 70, 30, 18, 55],
  ['guest4471', 12, 42, 17, 33, 0, 100, 0, 1.5, 33, 100, 0, 0, 50, 25, 100, 0, 0, 50],
];
// The last three seats reuse the figures of FoldMachine, river_rat_88 and luckyduck.
const REUSED: [string, number][] = [
  ['TightTina', 1],
  ['grinder_99', 0],
  ['callstation7', 2],
];

function playerOf(name: string, row: Row): HudPlayer {
  const [, hands, ...figures] = row;
  return samplePlayer(name, hands, Object.fromEntries(FIGURE_KEYS.map((key, i) => [key, figures[i]])) as SampleFigures);
}

// The nine sample players in seat order.
export const SAMPLE_TABLE_PLAYERS: readonly HudPlayer[] = [
  ...ROWS.map((row) => playerOf(row[0], row)),
  ...REUSED.map(([name, from]) => playerOf(name, ROWS[from])),
];

// The players at the sample table: the first six, or two, four, six or nine by the class chosen.
export function samplePlayerCount(forTables: HostState['forTables']): number {
  return { all: 6, headsUp: 2, short: 4, sixMax: 6, fullRing: 9 }[forTables];
}

const STACKS = [10_000, 8_450, 12_310, 9_870, 15_200, 6_940, 11_120, 7_760, 13_480];

// A preflop moment at the sample table: the hero (the first player) holds A♥ K♥, the button
// is on seat (3 mod players) + 1 and the next two seats have posted 50 and 100.
export function sampleDeal(players: number): ParsedHand {
  const button = (3 % players) + 1;
  const seatAfter = (seat: number, steps: number) => ((seat - 1 + steps) % players) + 1;
  const names = SAMPLE_TABLE_PLAYERS.slice(0, players).map((p) => p.name);
  return {
    id: 0,
    site: 'pokerstars',
    format: 'regular',
    playedAt: { local: '2026-10-16T12:00:00', zone: 'UTC' },
    table: 'Sample',
    maxSeats: players,
    buttonSeat: button,
    smallBlind: 50,
    bigBlind: 100,
    currency: 'usd',
    tournament: null,
    seats: names.map((player, i) => ({ number: i + 1, player, stack: STACKS[i], sittingOut: false })),
    hero: { player: names[0], cards: ['Ah', 'Kh'] },
    actions: [
      { street: 'preflop', player: names[seatAfter(button, 1) - 1], kind: { kind: 'postSmallBlind', amount: 50 }, allIn: false },
      { street: 'preflop', player: names[seatAfter(button, 2) - 1], kind: { kind: 'postBigBlind', amount: 100 }, allIn: false },
    ],
    board: [],
    uncalled: [],
    collected: [],
    shown: [],
    totalPot: 150,
    rake: 0,
    finishes: [],
    bounties: [],
  };
}

// The step the sample table shows: the blinds posted, every player dealt in.
export function sampleTableSteps(players: number): { hand: ParsedHand; steps: ReplayStep[]; current: number } {
  const hand = sampleDeal(players);
  const steps = replaySteps(hand).map((step) => ({ ...step, seats: step.seats.map((seat) => ({ ...seat, dealtIn: true })) }));
  return { hand, steps, current: steps.length - 1 };
}
