// The explorer's list of statistics in its groups, the search over them, which counter each
// one takes from the answer, and the statistics read together with each one.
import { StatDef, statDef, statDescription, StatKey, statName } from '../../hud/stats';
import type { Pair } from '../../hud/types';
import { msg } from '../../i18n/msg';
import type { PositionGroup } from '../positions';
import { counterOf, StatisticsAnswer } from '../statRecords';

export interface ExplorerGroup {
  title: string;
  stats: readonly StatKey[];
}

export const EXPLORER_GROUPS: readonly ExplorerGroup[] = [
  {
    title: msg('Preflop'),
    stats: ['vpip', 'pfr', 'threeBet', 'foldToThreeBet', 'fourBet', 'foldToFourBet', 'squeeze', 'limp', 'steal', 'foldToSteal'],
  },
  {
    title: msg('Postflop'),
    stats: [
      'cbet',
      'foldToCbet',
      'cbetIp',
      'cbetOop',
      'foldToCbetIp',
      'foldToCbetOop',
      'turnCbet',
      'foldToTurnCbet',
      'checkRaise',
      'af',
      'afFlop',
      'afTurn',
      'afRiver',
      'wwsf',
    ],
  },
  { title: msg('Showdown'), stats: ['wtsd', 'wsd'] },
  {
    title: msg('By position'),
    stats: [
      'vpipEp',
      'vpipMp',
      'vpipCo',
      'vpipBtn',
      'vpipSb',
      'vpipBb',
      'pfrEp',
      'pfrMp',
      'pfrCo',
      'pfrBtn',
      'pfrSb',
      'pfrBb',
      'stealCo',
      'stealBtn',
      'stealSb',
      'foldToStealBtn',
      'foldToStealSb',
    ],
  },
];

type Translate = (key: string, values?: Record<string, unknown>) => string;

// The groups with the statistics whose label, name or description holds the search text
// (trimmed, any case); groups left empty are dropped.
export function searchGroups(search: string, t: Translate): ExplorerGroup[] {
  const text = search.trim().toLowerCase();
  const matches = (def: StatDef) =>
    text === '' || [def.label, statName(def, t), statDescription(def, t)].some((field) => field.toLowerCase().includes(text));
  return EXPLORER_GROUPS.map((group) => ({ ...group, stats: group.stats.filter((key) => matches(statDef(key)!)) })).filter(
    (group) => group.stats.length > 0,
  );
}

const SEAT_OF: Readonly<Record<string, PositionGroup>> = { Ep: 'ep', Mp: 'mp', Co: 'co', Btn: 'btn', Sb: 'sb', Bb: 'bb' };

// The by-seat VPIP and PFR take the VPIP or PFR counter of that position's record; every other
// statistic its own counter of the overall record.
export function explorerCounter(answer: StatisticsAnswer, key: StatKey): Pair {
  const seat = /^(vpip|pfr)(Ep|Mp|Co|Btn|Sb|Bb)$/.exec(key);
  if (seat) return counterOf(answer.positions[SEAT_OF[seat[2]]], seat[1] as StatKey);
  return counterOf(answer.overall, key);
}

export const READ_TOGETHER: Readonly<Partial<Record<StatKey, readonly StatKey[]>>> = {
  vpip: ['pfr', 'vpipBtn', 'vpipEp'],
  pfr: ['vpip', 'threeBet', 'steal'],
  threeBet: ['foldToThreeBet', 'fourBet', 'squeeze'],
  foldToThreeBet: ['threeBet', 'pfr'],
  fourBet: ['threeBet', 'foldToFourBet'],
  foldToFourBet: ['fourBet', 'foldToThreeBet'],
  cbet: ['foldToCbet', 'cbetIp', 'cbetOop', 'turnCbet'],
  foldToCbet: ['cbet', 'foldToCbetIp', 'foldToCbetOop', 'checkRaise'],
  cbetIp: ['cbet', 'cbetOop', 'foldToCbetIp'],
  cbetOop: ['cbet', 'cbetIp', 'foldToCbetOop'],
  foldToCbetIp: ['foldToCbet', 'foldToCbetOop', 'cbetIp'],
  foldToCbetOop: ['foldToCbet', 'foldToCbetIp', 'cbetOop'],
  turnCbet: ['cbet', 'foldToTurnCbet'],
  foldToTurnCbet: ['turnCbet', 'foldToCbet'],
  af: ['afFlop', 'afTurn', 'afRiver'],
  afFlop: ['af', 'afTurn', 'afRiver'],
  afTurn: ['af', 'afFlop', 'afRiver'],
  afRiver: ['af', 'afFlop', 'afTurn'],
  wtsd: ['wsd', 'wwsf'],
  wsd: ['wtsd', 'wwsf'],
  wwsf: ['wtsd', 'wsd'],
  steal: ['foldToSteal', 'stealBtn', 'stealSb', 'stealCo'],
  foldToSteal: ['steal', 'foldToStealBtn', 'foldToStealSb', 'vpipBb'],
  stealCo: ['steal', 'stealBtn', 'vpipCo'],
  stealBtn: ['steal', 'stealCo', 'stealSb', 'foldToStealBtn'],
  stealSb: ['steal', 'stealBtn', 'foldToStealSb'],
  foldToStealBtn: ['foldToSteal', 'foldToStealSb', 'stealBtn'],
  foldToStealSb: ['foldToSteal', 'foldToStealBtn', 'stealSb'],
};
