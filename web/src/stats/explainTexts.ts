// What the explanation of a statistic says beside the catalogue: the advice for a low and a
// high value (about an opponent), how to use it with the way its usual range moves, and how
// edge cases are counted. The paragraphs, range sentences and notes are long texts (the
// "lessons" table); the advice is a sentence of the pages' own table.
import { msg } from '../i18n/msg';
import { StatKey, statDef, usualBandsFor } from '../hud/stats';

type Advice = readonly [string | null, string];

const STEAL_ADVICE: Advice = [msg('Respect their late raises'), msg('Defend your blinds wider')];
const FOLD_TO_STEAL_ADVICE: Advice = [msg('Steal with better hands'), msg('Steal with any two cards')];
const CBET_ADVICE: Advice = [msg('Respect their flop bets'), msg('Call or raise their c-bets lighter')];
const FOLD_TO_CBET_ADVICE: Advice = [msg('Stop bluffing the flop'), msg('C-bet with any two cards')];
const AF_ADVICE: Advice = [msg('Respect their raises'), msg('Call down lighter')];
const VPIP_ADVICE: Advice = [msg('Respect their bets'), msg('Value bet them more')];
const PFR_ADVICE: Advice = [msg('Respect their raises'), msg('Fight back wider')];

const ADVICE: Record<StatKey, Advice> = {
  vpip: VPIP_ADVICE,
  pfr: PFR_ADVICE,
  threeBet: [msg('Fold more to their 3-bets'), msg('Call or 4-bet wider')],
  foldToThreeBet: [msg('3-bet them for value only'), msg('3-bet them as a bluff')],
  fourBet: [msg('Fold all but the best hands'), msg('5-bet or call wider')],
  foldToFourBet: [msg('Respect their 3-bets'), msg('4-bet them lighter')],
  squeeze: [msg('Respect their squeezes'), msg('Open-call less, 4-bet more')],
  limp: [null, msg('Isolate them with a raise')],
  steal: STEAL_ADVICE,
  stealCo: STEAL_ADVICE,
  stealBtn: STEAL_ADVICE,
  stealSb: STEAL_ADVICE,
  foldToSteal: FOLD_TO_STEAL_ADVICE,
  foldToStealBtn: FOLD_TO_STEAL_ADVICE,
  foldToStealSb: FOLD_TO_STEAL_ADVICE,
  cbet: CBET_ADVICE,
  cbetIp: CBET_ADVICE,
  cbetOop: CBET_ADVICE,
  foldToCbet: FOLD_TO_CBET_ADVICE,
  foldToCbetIp: FOLD_TO_CBET_ADVICE,
  foldToCbetOop: FOLD_TO_CBET_ADVICE,
  checkRaise: [msg('Fold most hands to it'), msg('Do not fold too easily')],
  af: AF_ADVICE,
  afFlop: AF_ADVICE,
  afTurn: AF_ADVICE,
  afRiver: AF_ADVICE,
  wwsf: [msg('Bet into them more'), msg('Bluff them less')],
  turnCbet: [msg('Respect a second bet'), msg('Call the flop lighter')],
  foldToTurnCbet: [msg('Bluff the turn less'), msg('Bet the turn again')],
  wtsd: [msg('Bluff more on later streets'), msg('Never bluff, value bet thinner')],
  wsd: [msg('Value bet them thinner'), msg('Respect their river bets')],
  vpipEp: VPIP_ADVICE,
  vpipMp: VPIP_ADVICE,
  vpipCo: VPIP_ADVICE,
  vpipBtn: VPIP_ADVICE,
  vpipSb: VPIP_ADVICE,
  vpipBb: VPIP_ADVICE,
  pfrEp: PFR_ADVICE,
  pfrMp: PFR_ADVICE,
  pfrCo: PFR_ADVICE,
  pfrBtn: PFR_ADVICE,
  pfrSb: PFR_ADVICE,
  pfrBb: PFR_ADVICE,
};

// The advice under the low band and under the high one; none where the statistic has none.
export function adviceOf(key: StatKey): Advice {
  return ADVICE[key];
}

// The paragraphs of use. Those of VPIP and AF take the 6-max usual range as {{low}} and
// {{high}}; the by-seat VPIP one takes the seat's short form as {{short}}.
const USE: Partial<Record<StatKey, string>> = {
  vpip: msg(
    'The most useful single stat: it tells you how many hands someone plays. Winning regulars sit around {{low}}–{{high}}% at 6-max. Far above that they are playing too many weak hands, so value bet them relentlessly. Far below, they only play premiums, so give their aggression respect.',
  ),
  pfr: msg(
    'How often they open the pot with a raise. Read it beside VPIP: close to it means they raise nearly every hand they play; far below it means many calls and limps, so a raise from them is strong.',
  ),
  threeBet: msg(
    'Low (under about 4%) means a 3-bet is nearly always a premium hand, so fold more. High (10%+) means they 3-bet light, so call or 4-bet wider. Opportunities are rare, so this stat needs a lot of hands before it means anything.',
  ),
  foldToThreeBet: msg(
    'High (over about 65%) means they open and give up to a re-raise, so 3-bet them wider as a bluff. Low (under about 45%) means they rarely let go, so 3-bet them only with hands that want a call.',
  ),
  fourBet: msg(
    'Low (under about 5%) means a 4-bet is the top of their range: fold all but the best hands. High means they fight back light, so 5-bet or call wider. It needs many hands before it means anything.',
  ),
  foldToFourBet: msg(
    'High means many of their 3-bets are bluffs they give up, so 4-bet them lighter. Low means they stand their ground: their 3-bets are strong.',
  ),
  squeeze: msg(
    'A re-raise over a raise and a call is either a strong hand or a bold bluff. Low means respect it; high means they squeeze light, so open-call less against them and 4-bet more.',
  ),
  limp: msg(
    'Calling before the flop where nobody has raised is the mark of a loose, passive player. High means isolate them with a raise and play the pot in position.',
  ),
  steal: msg(
    'How often they raise when it is folded to them late. High (over about 50%) means many of those raises are light, so defend your blinds wider. Low means their late raises are real hands.',
  ),
  foldToSteal: msg(
    'High means they give up their big blind easily, so steal from them with any two cards. Low means they defend, so steal with better hands.',
  ),
  cbet: msg(
    'High (over about 75%) means they bet the flop with anything, so call or raise their c-bets lighter. Low means a flop bet from them is usually a real hand.',
  ),
  foldToCbet: msg(
    'High means they fold the flop to a single bet, so c-bet them with any two cards. Low means they call or raise, so stop bluffing the flop and bet for value.',
  ),
  checkRaise: msg(
    'A check-raise is usually strength. Low means fold most hands to it; high means some are bluffs, so do not fold too easily.',
  ),
  af: msg(
    'Under {{low}} means they call more than most players do: passive, so their raises are strong. Above {{high}} means constant betting and raising, and some of that has to be bluffs. Read it alongside WTSD.',
  ),
  wwsf: msg(
    'High means they take many pots after the flop, often without a showdown, so bluff them less. Low means they give up easily, so bet into them more.',
  ),
  turnCbet: msg('High means they keep firing on the turn, so call the flop lighter. Low means a second bet is a real hand.'),
  foldToTurnCbet: msg('High means they call the flop and give up on the turn, so bet the turn again. Low means a turn bluff seldom works.'),
  wtsd: msg(
    'High (over about 32%) means they call down to the river: never bluff them, and value bet thinner. Low means they give up before the showdown, so bluff more on later streets.',
  ),
  wsd: msg(
    'High means they reach the showdown with strong hands, so respect their river bets. Low means they show down weak hands, so value bet them thinner.',
  ),
  afFlop: msg(
    'AF on the flop alone. Many players bet the flop and slow down later: aggression that falls from street to street means a bet on a later street is more often a real hand.',
  ),
  afTurn: msg(
    'AF on the turn alone. Many players bet the flop and slow down later: aggression that falls from street to street means a bet on a later street is more often a real hand.',
  ),
  afRiver: msg(
    'AF on the river alone. Many players bet the flop and slow down later: aggression that falls from street to street means a bet on a later street is more often a real hand.',
  ),
};
const SEAT_VPIP_USE = msg(
  'VPIP from one seat only. Good players play far more hands late than early: a VPIP in {{short}} far above the usual for that seat marks a player who ignores position.',
);
const SEAT_PFR_USE = msg(
  'PFR from one seat only. Read it beside VPIP from the same seat: raising most of the hands they play there is aggressive, mostly calling is passive.',
);

// How the usual range moves short-handed, at a full table and in bounty tournaments.
const STREET_AF_RANGE = msg(
  'Its usual range moves as AF’s: higher short-handed and heads-up, a little lower at a full table and in knockout and mystery bounty tournaments.',
);
const RANGE: Partial<Record<StatKey, string>> = {
  vpip: msg(
    'The usual range rises as the table gets shorter, heads-up most of all, and falls at a full table; in knockout and mystery bounty tournaments it rises, as bounties bring more calls.',
  ),
  pfr: msg(
    'The usual range rises short-handed and heads-up and falls at a full table; in knockout and mystery bounty tournaments it rises less than VPIP.',
  ),
  threeBet: msg(
    'The usual range rises short-handed and heads-up, falls at a full table, and rises a little in knockout and mystery bounty tournaments.',
  ),
  foldToThreeBet: msg(
    'The usual range falls short-handed and heads-up, where opens are wider and defended more, rises at a full table, and falls in knockout and mystery bounty tournaments.',
  ),
  fourBet: msg(
    'The usual range rises short-handed and heads-up and falls at a full table; in knockout and mystery bounty tournaments it rises a little.',
  ),
  foldToFourBet: msg(
    'The usual range falls short-handed and heads-up and rises at a full table; in knockout and mystery bounty tournaments it falls, as players who cover others call more.',
  ),
  squeeze: msg(
    'The usual range rises short-handed, where callers are weaker, falls at a full table, and rises in knockout and mystery bounty tournaments, where more players call.',
  ),
  limp: msg(
    'The usual range is lower short-handed and heads-up, higher at a full table, and higher in knockout and mystery bounty tournaments, where players call to chase bounties.',
  ),
  steal: msg(
    'The usual range rises short-handed and heads-up, where every hand is a fight for the blinds, falls at a full table, and rises in knockout and mystery bounty tournaments.',
  ),
  foldToSteal: msg(
    'The usual range falls short-handed and heads-up, where blinds are defended wider, rises at a full table, and falls in knockout and mystery bounty tournaments.',
  ),
  cbet: msg(
    'The usual range barely moves with the table size; it falls a little at a full table and in knockout and mystery bounty tournaments, where more pots are played by three or more.',
  ),
  foldToCbet: msg(
    'The usual range falls a little short-handed and heads-up, where ranges are wide, and rises at a full table; in knockout and mystery bounty tournaments it falls.',
  ),
  checkRaise: msg(
    'The usual range rises a little short-handed and heads-up and falls at a full table; knockout and mystery bounty tournaments change it little.',
  ),
  af: msg(
    'The usual range rises short-handed and heads-up and falls a little at a full table; in knockout and mystery bounty tournaments it falls, as more hands are called.',
  ),
  afFlop: STREET_AF_RANGE,
  afTurn: STREET_AF_RANGE,
  afRiver: STREET_AF_RANGE,
  wwsf: msg(
    'The usual range rises short-handed and heads-up, where pots are won with less, falls at a full table, and falls in knockout and mystery bounty tournaments, where more players stay in.',
  ),
  turnCbet: msg(
    'The usual range rises short-handed and heads-up and falls at a full table; knockout and mystery bounty tournaments bring it down a little.',
  ),
  foldToTurnCbet: msg(
    'The usual range falls a little short-handed and heads-up and rises at a full table; in knockout and mystery bounty tournaments it falls.',
  ),
  wtsd: msg(
    'The usual range rises short-handed and heads-up, falls at a full table, and rises in knockout and mystery bounty tournaments, where more players call to the end.',
  ),
  wsd: msg(
    'The usual range falls a little short-handed and heads-up, where showdowns come with weaker hands, and rises at a full table; in knockout and mystery bounty tournaments it falls.',
  ),
};
const OTHER_RANGE = msg(
  'Each seat’s usual range moves like the stat’s own: higher short-handed and heads-up, lower at a full table, and in knockout and mystery bounty tournaments VPIP rises more than PFR, as bounties bring more calls.',
);

// The statistics that take another one's paragraph and range sentence.
const SAME_AS: Partial<Record<StatKey, StatKey>> = {
  stealCo: 'steal',
  stealBtn: 'steal',
  stealSb: 'steal',
  foldToStealBtn: 'foldToSteal',
  foldToStealSb: 'foldToSteal',
  cbetIp: 'cbet',
  cbetOop: 'cbet',
  foldToCbetIp: 'foldToCbet',
  foldToCbetOop: 'foldToCbet',
};

export interface UseText {
  paragraph: string;
  values: Record<string, string>;
  range: string;
}

const oneDecimalAtMost = (n: number, locale: string) => new Intl.NumberFormat(locale, { maximumFractionDigits: 1 }).format(n);

// "How to use it": the paragraph with its values (VPIP's and AF's take the built-in 6-max usual
// range, each bound with one decimal at most; by-seat VPIP the seat's short form), then the
// sentence of how the usual range moves.
export function howToUseOf(key: StatKey, locale: string): UseText {
  const own = SAME_AS[key] ?? key;
  const def = statDef(key)!;
  const range = RANGE[own] ?? OTHER_RANGE;
  if (own === 'vpip' || own === 'af') {
    const [low, high] = usualBandsFor(6)[own]!;
    return { paragraph: USE[own]!, values: { low: oneDecimalAtMost(low, locale), high: oneDecimalAtMost(high, locale) }, range };
  }
  if (USE[own]) return { paragraph: USE[own], values: {}, range };
  const seatVpip = key.startsWith('vpip');
  return { paragraph: seatVpip ? SEAT_VPIP_USE : SEAT_PFR_USE, values: seatVpip ? { short: def.position!.short } : {}, range };
}

// How edge cases are counted, for the statistics where it differs between trackers.
const NOTES: Partial<Record<StatKey, string>> = {
  vpip: msg(
    'A walk in the big blind counts as a hand without money put in, and posting a blind is not putting money in. A hand the site folded for a player sitting out is not counted.',
  ),
  pfr: msg(
    'Counted over the same hands as VPIP: a walk is a hand without a raise, and a hand the site folded for a player sitting out is not counted. A bet before the flop with no blinds posted is no raise.',
  ),
  threeBet: msg(
    'Facing the one raise is a chance even when only a call is left, every other player being all-in; it is not a chance when the raise puts the player all-in to call.',
  ),
  steal: msg(
    'Only the button and the small blind count, and only when everyone before them folded; with the button seat empty, the player before the small blind is the button. A raise from the cutoff counts for the cutoff’s steal alone.',
  ),
  foldToSteal: msg(
    'Only the big blind is asked, against a raise from the button or the small blind, and only when everyone between the raise and the big blind folded.',
  ),
  fourBet: msg(
    'The chance is the first decision after the player’s raise was raised again. As with a 3-bet, facing it with only a call left is a chance, and a raise that puts the player all-in to call is none.',
  ),
  squeeze: msg('A raise counts as called only after a full call: an all-in call for less gives the players behind no squeeze chance.'),
  limp: msg(
    'Each player’s first decision before anyone raises is a chance, the big blind’s check included; the small blind who completes has limped.',
  ),
  checkRaise: msg(
    'Counted once a hand: a player who checks and then faces a bet on the flop, turn or river has one chance in the hand, and a check-raise when one of those answers is a raise.',
  ),
  af: msg(
    'AF counts hands, each once, however many bets or calls they hold: a hand with a bet and no call adds aggression only, so the ratio can reach ∞.',
  ),
  turnCbet: msg('A flop c-bet that was raised and called still gives the turn chance.'),
  wtsd: msg('An all-in before the flop with the board dealt out counts as a flop seen and a showdown.'),
  wsd: msg('A showdown counts as won only when it won money: a split that leaves the player even or behind is not a win.'),
  wwsf: msg(
    'A pot counts as won only when it won money, showdown or not; an all-in before the flop with the board dealt out counts as a flop seen.',
  ),
};

export function countingNoteOf(key: StatKey): string | null {
  return NOTES[key] ?? null;
}
