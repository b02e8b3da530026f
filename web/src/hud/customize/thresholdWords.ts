// What a statistic says of a player under its lower threshold and over its upper one, for the
// thresholds editor's sentence.
import { msg } from '../../i18n/msg';
import type { StatKey } from '../stats';

type Words = readonly [string, string];

const STEAL: Words = [msg('rarely steals the blinds'), msg('steals the blinds a lot')];
const FOLD_TO_STEAL: Words = [msg('defends the blinds'), msg('gives up the blinds')];
const CBET: Words = [msg('rarely c-bets'), msg('c-bets a lot')];
const FOLD_TO_CBET: Words = [msg('rarely folds to a c-bet'), msg('folds to c-bets a lot')];
const STREET_AF: Words = [msg('calls more than bets on this street'), msg('bets and raises a lot on this street')];
const SEAT_VPIP: Words = [msg('plays few hands from there'), msg('plays many hands from there')];
const SEAT_PFR: Words = [msg('rarely raises from there'), msg('raises a lot from there')];

const WORDS: Record<StatKey, Words> = {
  vpip: [msg('plays few hands'), msg('plays many hands')],
  pfr: [msg('rarely raises first in'), msg('raises a lot')],
  threeBet: [msg('rarely 3-bets'), msg('3-bets a lot')],
  foldToThreeBet: [msg('rarely folds to a 3-bet'), msg('folds to 3-bets a lot')],
  fourBet: [msg('rarely 4-bets'), msg('4-bets a lot')],
  foldToFourBet: [msg('rarely folds to a 4-bet'), msg('folds to 4-bets a lot')],
  squeeze: [msg('rarely squeezes'), msg('squeezes a lot')],
  limp: [msg('rarely limps'), msg('limps a lot')],
  steal: STEAL,
  stealCo: STEAL,
  stealBtn: STEAL,
  stealSb: STEAL,
  foldToSteal: FOLD_TO_STEAL,
  foldToStealBtn: FOLD_TO_STEAL,
  foldToStealSb: FOLD_TO_STEAL,
  cbet: CBET,
  cbetIp: CBET,
  cbetOop: CBET,
  foldToCbet: FOLD_TO_CBET,
  foldToCbetIp: FOLD_TO_CBET,
  foldToCbetOop: FOLD_TO_CBET,
  checkRaise: [msg('rarely check-raises'), msg('check-raises a lot')],
  af: [msg('calls more than bets'), msg('bets and raises a lot')],
  afFlop: STREET_AF,
  afTurn: STREET_AF,
  afRiver: STREET_AF,
  wwsf: [msg('often gives up after the flop'), msg('often takes the pot after the flop')],
  wtsd: [msg('rarely goes to showdown'), msg('goes to showdown a lot')],
  wsd: [msg('loses most showdowns'), msg('wins most showdowns')],
  turnCbet: [msg('rarely bets the turn again'), msg('bets the turn again a lot')],
  foldToTurnCbet: [msg('rarely folds to a turn c-bet'), msg('folds to turn c-bets a lot')],
  vpipEp: SEAT_VPIP,
  vpipMp: SEAT_VPIP,
  vpipCo: SEAT_VPIP,
  vpipBtn: SEAT_VPIP,
  vpipSb: SEAT_VPIP,
  vpipBb: SEAT_VPIP,
  pfrEp: SEAT_PFR,
  pfrMp: SEAT_PFR,
  pfrCo: SEAT_PFR,
  pfrBtn: SEAT_PFR,
  pfrSb: SEAT_PFR,
  pfrBb: SEAT_PFR,
};

export function thresholdWords(key: StatKey): Words {
  return WORDS[key];
}
