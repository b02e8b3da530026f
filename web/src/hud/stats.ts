// The HUD's catalogue of statistics: each one's key, label, name, category, explanation,
// formula, number format, colour thresholds and scale words, and the rules that turn a
// count/total pair into a value, a text and a tone. Names, descriptions, formulas, scale words
// and headings are English sentences that the pages translate; labels are shown as they stand.
import { numberFormat } from '../format/formatters';
import { msg } from '../i18n/msg';
import type { Pair } from './types';

// The 43 statistic keys in the order the core keeps them.
export const STATS = [
  'vpip',
  'pfr',
  'threeBet',
  'foldToThreeBet',
  'cbet',
  'foldToCbet',
  'af',
  'wtsd',
  'wsd',
  'fourBet',
  'foldToFourBet',
  'squeeze',
  'limp',
  'steal',
  'foldToSteal',
  'checkRaise',
  'wwsf',
  'afFlop',
  'afTurn',
  'afRiver',
  'turnCbet',
  'foldToTurnCbet',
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
  'cbetIp',
  'cbetOop',
  'foldToCbetIp',
  'foldToCbetOop',
] as const;

export type StatKey = (typeof STATS)[number];
export type StatCategory = 'preflop' | 'postflop' | 'showdown' | 'position';
export type StatFormat = 'percent' | 'ratio';
export type Tone = 'cold' | 'neutral' | 'hot';
export type Bands = readonly [number, number];
// A position's short form ("EP") and its long form as a sentence key ("early position").
export interface StatPosition {
  short: string;
  long: string;
}

export interface StatDef {
  id: StatKey;
  label: string;
  name: string;
  category: StatCategory;
  description: string;
  formula: string;
  format: StatFormat;
  bands: Bands;
  higherIs: 'hot' | 'cold';
  scaleLabels: readonly [string, string];
  // For the positional statistics: the position put into name, description and formula.
  position?: StatPosition;
}

type Row = [StatKey, string, string, StatCategory, StatFormat, number, number, 'hot' | 'cold', string, string, string, string];

const NEVER_FOLDS: [string, string] = [msg('Never folds'), msg('Folds a lot')];

// (key, label, name, category, format, low, high, higher is, low word, high word, description, formula)
const ROWS: Row[] = [
  [
    'vpip',
    'VPIP',
    msg('Voluntarily Put $ In Pot'),
    'preflop',
    'percent',
    20,
    28,
    'hot',
    msg('Tight'),
    msg('Loose'),
    msg('How often the player voluntarily puts money in preflop.'),
    msg('Hands where they called or raised preflop ÷ hands dealt. Posting a blind does not count.'),
  ],
  [
    'pfr',
    'PFR',
    msg('Preflop Raise'),
    'preflop',
    'percent',
    16,
    22,
    'hot',
    msg('Passive'),
    msg('Aggressive'),
    msg('How often the player raises preflop.'),
    msg('Hands where they raised preflop ÷ hands dealt, the same hands as VPIP, so it is never higher than VPIP.'),
  ],
  [
    'threeBet',
    '3B',
    '3-Bet',
    'preflop',
    'percent',
    5,
    9,
    'hot',
    msg('Premiums only'),
    msg('3-bets light'),
    msg('How often the player re-raises when facing an open raise.'),
    msg('Times they re-raised a preflop raise ÷ times they faced one, unless it put them all-in.'),
  ],
  [
    'foldToThreeBet',
    'F3B',
    msg('Fold to 3-Bet'),
    'preflop',
    'percent',
    55,
    65,
    'cold',
    ...NEVER_FOLDS,
    msg('How often the player folds after opening and facing a 3-bet.'),
    msg('Times they folded to a 3-bet after raising ÷ times they were 3-bet.'),
  ],
  [
    'fourBet',
    '4B',
    '4-Bet',
    'preflop',
    'percent',
    6,
    12,
    'hot',
    msg('Premiums only'),
    msg('4-bets light'),
    msg('How often the player raises again when their own raise is re-raised.'),
    msg('Times they raised again preflop after their raise was re-raised ÷ times it was.'),
  ],
  [
    'foldToFourBet',
    'F4B',
    msg('Fold to 4-Bet'),
    'preflop',
    'percent',
    45,
    65,
    'cold',
    ...NEVER_FOLDS,
    msg('How often the player folds after 3-betting and facing a 4-bet.'),
    msg('Times they folded to a 4-bet after 3-betting ÷ times they were 4-bet.'),
  ],
  [
    'squeeze',
    'SQZ',
    msg('Squeeze'),
    'preflop',
    'percent',
    4,
    10,
    'hot',
    msg('Premiums only'),
    msg('Squeezes light'),
    msg('How often the player re-raises an open raise that somebody has called.'),
    msg('Times they re-raised a raise and a caller preflop ÷ times they faced one.'),
  ],
  [
    'limp',
    'LMP',
    msg('Limp'),
    'preflop',
    'percent',
    7,
    20,
    'hot',
    msg('Raises or folds'),
    msg('Limps a lot'),
    msg('How often the player just calls before the flop when nobody has raised, behind other limpers too.'),
    msg(
      'Times they called at their first decision in a pot nobody had raised ÷ those first decisions that were not a raise: folds, calls and the big blind’s checks.',
    ),
  ],
  [
    'steal',
    'STL',
    msg('Steal Attempt'),
    'preflop',
    'percent',
    38,
    48,
    'hot',
    msg('Rarely steals'),
    msg('Steals a lot'),
    msg('How often the player raises first in from the button or small blind.'),
    msg('Times they raised first in from the button or the small blind ÷ times it was folded to them there.'),
  ],
  [
    'foldToSteal',
    'FST',
    msg('Fold to Steal'),
    'preflop',
    'percent',
    59,
    69,
    'cold',
    msg('Defends'),
    msg('Folds a lot'),
    msg('How often the player folds the big blind to a raise from the button or small blind.'),
    msg('Times they folded the big blind to a steal attempt ÷ times they faced one.'),
  ],
  [
    'cbet',
    'CB',
    msg('Flop Continuation Bet'),
    'postflop',
    'percent',
    55,
    72,
    'hot',
    msg('Bets real hands'),
    msg('Bets everything'),
    msg('How often the preflop aggressor bets the flop when given the chance.'),
    msg('Times they bet the flop as the preflop raiser ÷ times they could have.'),
  ],
  [
    'foldToCbet',
    'FCB',
    msg('Fold to Flop C-Bet'),
    'postflop',
    'percent',
    45,
    60,
    'cold',
    ...NEVER_FOLDS,
    msg('How often the player folds when facing a flop continuation bet.'),
    msg('Times they folded to a flop continuation bet ÷ times they faced one.'),
  ],
  [
    'checkRaise',
    'CR',
    msg('Check-Raise'),
    'postflop',
    'percent',
    6,
    14,
    'hot',
    msg('Strong hands only'),
    msg('Check-raises a lot'),
    msg('How often the player raises after checking and facing a bet, after the flop.'),
    msg('Hands where they raised after checking and facing a bet postflop ÷ hands where they checked and faced one, once a hand.'),
  ],
  [
    'af',
    'AF',
    msg('Aggression Factor'),
    'postflop',
    'ratio',
    2,
    3.5,
    'hot',
    msg('Passive'),
    msg('Aggressive'),
    msg('Postflop hands with a bet or raise / hands with a call.'),
    msg(
      'Hands where they bet or raised after the flop ÷ hands where they called after the flop, each hand once however many times. A ratio, not a percentage; checks and folds are ignored.',
    ),
  ],
  [
    'wwsf',
    'WWSF',
    msg('Won When Saw Flop'),
    'postflop',
    'percent',
    40,
    50,
    'hot',
    msg('Gives up'),
    msg('Takes pots'),
    msg('How often the player wins the pot after seeing the flop, showdown or not.'),
    msg('Times they won money after seeing the flop, ending the hand ahead ÷ times they saw a flop.'),
  ],
  [
    'afFlop',
    'FAF',
    msg('Flop Aggression Factor'),
    'postflop',
    'ratio',
    1.8,
    3.2,
    'hot',
    msg('Passive'),
    msg('Aggressive'),
    msg('Hands with a bet or raise on the flop, against hands with a call there.'),
    msg(
      'Hands where they bet or raised on the flop ÷ hands where they called on the flop, each hand once. A ratio, not a percentage; checks and folds are ignored.',
    ),
  ],
  [
    'afTurn',
    'TAF',
    msg('Turn Aggression Factor'),
    'postflop',
    'ratio',
    1.5,
    2.8,
    'hot',
    msg('Passive'),
    msg('Aggressive'),
    msg('Hands with a bet or raise on the turn, against hands with a call there.'),
    msg(
      'Hands where they bet or raised on the turn ÷ hands where they called on the turn, each hand once. A ratio, not a percentage; checks and folds are ignored.',
    ),
  ],
  [
    'afRiver',
    'RAF',
    msg('River Aggression Factor'),
    'postflop',
    'ratio',
    1.2,
    2.5,
    'hot',
    msg('Passive'),
    msg('Aggressive'),
    msg('Hands with a bet or raise on the river, against hands with a call there.'),
    msg(
      'Hands where they bet or raised on the river ÷ hands where they called on the river, each hand once. A ratio, not a percentage; checks and folds are ignored.',
    ),
  ],
  [
    'turnCbet',
    'TCB',
    msg('Turn Continuation Bet'),
    'postflop',
    'percent',
    45,
    60,
    'hot',
    msg('Gives up'),
    msg('Fires again'),
    msg('How often the player bets the turn again after a flop c-bet, even one that was raised and called.'),
    msg('Times they bet the turn after c-betting the flop ÷ times they could have.'),
  ],
  [
    'foldToTurnCbet',
    'FTCB',
    msg('Fold to Turn C-Bet'),
    'postflop',
    'percent',
    35,
    50,
    'cold',
    ...NEVER_FOLDS,
    msg('How often the player folds when the flop c-bettor bets the turn again.'),
    msg('Times they folded to a turn continuation bet ÷ times they faced one.'),
  ],
  [
    'stealCo',
    'ST-CO',
    msg('Steal Attempt from the cutoff'),
    'position',
    'percent',
    25,
    35,
    'hot',
    msg('Rarely steals'),
    msg('Steals a lot'),
    msg('How often the player raises first in from the cutoff.'),
    msg(
      'Times they raised first in from the cutoff ÷ times it was folded to them there. Not part of Steal Attempt, which counts the button and the small blind.',
    ),
  ],
  [
    'stealBtn',
    'ST-BTN',
    msg('Steal Attempt from the button'),
    'position',
    'percent',
    38,
    52,
    'hot',
    msg('Rarely steals'),
    msg('Steals a lot'),
    msg('How often the player raises first in from the button.'),
    msg('Times they raised first in from the button ÷ times it was folded to them there.'),
  ],
  [
    'stealSb',
    'ST-SB',
    msg('Steal Attempt from the small blind'),
    'position',
    'percent',
    30,
    45,
    'hot',
    msg('Rarely steals'),
    msg('Steals a lot'),
    msg('How often the player raises first in from the small blind.'),
    msg('Times they raised first in from the small blind ÷ times it was folded to them there.'),
  ],
  [
    'foldToStealBtn',
    'FvBTN',
    msg('Fold to Steal from the button'),
    'position',
    'percent',
    45,
    60,
    'cold',
    msg('Defends'),
    msg('Folds a lot'),
    msg('How often the player folds the big blind to a steal attempt from the button.'),
    msg('Times they folded the big blind to a steal attempt from the button ÷ times they faced one.'),
  ],
  [
    'foldToStealSb',
    'FvSB',
    msg('Fold to Steal from the small blind'),
    'position',
    'percent',
    35,
    50,
    'cold',
    msg('Defends'),
    msg('Folds a lot'),
    msg('How often the player folds the big blind to a steal attempt from the small blind.'),
    msg('Times they folded the big blind to a steal attempt from the small blind ÷ times they faced one.'),
  ],
  [
    'cbetIp',
    'CB-IP',
    msg('Flop C-Bet in position'),
    'postflop',
    'percent',
    55,
    75,
    'hot',
    msg('Bets real hands'),
    msg('Bets everything'),
    msg('How often the preflop aggressor bets the flop when given the chance, acting last there.'),
    msg('Times they bet the flop as the preflop raiser, in position ÷ times they could have there.'),
  ],
  [
    'cbetOop',
    'CB-OOP',
    msg('Flop C-Bet out of position'),
    'postflop',
    'percent',
    40,
    60,
    'hot',
    msg('Bets real hands'),
    msg('Bets everything'),
    msg('How often the preflop aggressor bets the flop when given the chance, not acting last there.'),
    msg('Times they bet the flop as the preflop raiser, out of position ÷ times they could have there.'),
  ],
  [
    'foldToCbetIp',
    'FCB-IP',
    msg('Fold to Flop C-Bet in position'),
    'postflop',
    'percent',
    35,
    50,
    'cold',
    ...NEVER_FOLDS,
    msg('How often the player folds to a flop c-bet, acting after the c-bettor.'),
    msg('Times they folded to a flop continuation bet, in position ÷ times they faced one there.'),
  ],
  [
    'foldToCbetOop',
    'FCB-OOP',
    msg('Fold to Flop C-Bet out of position'),
    'postflop',
    'percent',
    40,
    55,
    'cold',
    ...NEVER_FOLDS,
    msg('How often the player folds to a flop c-bet, acting before the c-bettor.'),
    msg('Times they folded to a flop continuation bet, out of position ÷ times they faced one there.'),
  ],
  [
    'wtsd',
    'WTSD',
    msg('Went to Showdown'),
    'showdown',
    'percent',
    24,
    30,
    'hot',
    msg('Gives up'),
    msg('Calls down'),
    msg('How often the player reaches showdown after seeing a flop.'),
    msg('Times they reached showdown ÷ times they saw a flop.'),
  ],
  [
    'wsd',
    'W$SD',
    msg('Won $ at Showdown'),
    'showdown',
    'percent',
    48,
    54,
    'cold',
    msg('Shows down weak'),
    msg('Shows down strong'),
    msg('How often the player wins when the hand reaches showdown.'),
    msg(
      'Times they won money at showdown, ending the hand ahead ÷ times they reached showdown. A split pot that leaves them even or behind is not a win.',
    ),
  ],
];

// (suffix, short form, long form, VPIP bands, PFR bands)
const POSITIONS: [string, string, string, Bands, Bands][] = [
  ['Ep', 'EP', msg('early position'), [14, 20], [12, 17]],
  ['Mp', 'MP', msg('middle position'), [17, 24], [14, 20]],
  ['Co', 'CO', msg('the cutoff'), [24, 32], [20, 28]],
  ['Btn', 'BTN', msg('the button'), [35, 48], [30, 42]],
  ['Sb', 'SB', msg('the small blind'), [28, 40], [22, 32]],
  ['Bb', 'BB', msg('the big blind'), [25, 38], [6, 12]],
];

// The texts of the two positional kinds; the position goes into name, description and formula.
const POSITIONAL_KINDS = [
  {
    kind: 'vpip',
    prefix: 'V-',
    name: msg('VPIP in {{position}}'),
    description: msg('How often the player voluntarily puts money in preflop from {{position}}.'),
    formula: msg('Hands from {{position}} where they called or raised preflop ÷ hands dealt there. Posting a blind does not count.'),
    scaleLabels: [msg('Tight'), msg('Loose')],
  },
  {
    kind: 'pfr',
    prefix: 'P-',
    name: msg('PFR in {{position}}'),
    description: msg('How often the player raises preflop from {{position}}.'),
    formula: msg('Hands from {{position}} where they raised preflop ÷ hands dealt there.'),
    scaleLabels: [msg('Passive'), msg('Aggressive')],
  },
] as const;

function positionalDefs(): StatDef[] {
  return POSITIONS.flatMap(([suffix, short, long, vpipBands, pfrBands]) =>
    POSITIONAL_KINDS.map((k): StatDef => ({
      id: `${k.kind}${suffix}` as StatKey,
      label: `${k.prefix}${short}`,
      name: k.name,
      category: 'position',
      description: k.description,
      formula: k.formula,
      format: 'percent',
      bands: k.kind === 'vpip' ? vpipBands : pfrBands,
      higherIs: 'hot',
      scaleLabels: k.scaleLabels,
      position: { short, long },
    })),
  );
}

export const statCatalogue: readonly StatDef[] = [
  ...ROWS.map(([id, label, name, category, format, low, high, higherIs, lowWord, highWord, description, formula]): StatDef => ({
    id,
    label,
    name,
    category,
    description,
    formula,
    format,
    bands: [low, high],
    higherIs,
    scaleLabels: [lowWord, highWord],
  })),
  ...positionalDefs(),
];

const BY_KEY = new Map<string, StatDef>(statCatalogue.map((def) => [def.id, def]));

export function statDef(key: string): StatDef | undefined {
  return BY_KEY.get(key);
}

export function isStatKey(key: unknown): key is StatKey {
  return typeof key === 'string' && BY_KEY.has(key);
}

// Names kept as they stand in every language.
const UNTRANSLATED_NAMES = new Set(['3-Bet', '4-Bet']);

type Translate = (key: string, values?: Record<string, unknown>) => string;

// The statistic's name, description and formula in the page's language.
export function statName(def: StatDef, t: Translate): string {
  if (UNTRANSLATED_NAMES.has(def.name)) return def.name;
  return def.position ? t(def.name, { position: def.position.short }) : t(def.name);
}

export function statDescription(def: StatDef, t: Translate): string {
  return def.position ? t(def.description, { position: t(def.position.long) }) : t(def.description);
}

export function statFormula(def: StatDef, t: Translate): string {
  return def.position ? t(def.formula, { position: t(def.position.long) }) : t(def.formula);
}

export const STAT_CATEGORIES: readonly [StatCategory, string][] = [
  ['preflop', msg('Preflop')],
  ['postflop', msg('Postflop')],
  ['showdown', msg('Showdown')],
  ['position', msg('By position')],
];

// The statistics a panel can show, in the order it shows them, and those shown by default.
export const panelStatOrder: readonly StatKey[] = [
  'vpip',
  'pfr',
  'threeBet',
  'af',
  'cbet',
  'foldToCbet',
  'wtsd',
  'wsd',
  'foldToThreeBet',
  'fourBet',
  'foldToFourBet',
  'squeeze',
  'steal',
  'foldToSteal',
  'limp',
  'checkRaise',
  'wwsf',
];
export const defaultVisibleStats: readonly StatKey[] = ['vpip', 'pfr', 'threeBet', 'af', 'cbet', 'wtsd'];

export function isPanelStat(key: unknown): key is StatKey {
  return typeof key === 'string' && (panelStatOrder as readonly string[]).includes(key);
}

// A value: a number, infinity (a ratio with bets and no calls) or none (no chances).
export type StatNumber = number | null;

export function statValue(def: StatDef, pair: Pair): StatNumber {
  if (pair.total === 0) return def.format === 'ratio' && pair.count > 0 ? Infinity : null;
  const value = pair.count / pair.total;
  return def.format === 'percent' ? value * 100 : value;
}

export function hasChances(pair: Pair): boolean {
  return pair.total > 0 || pair.count > 0;
}

export function formatNumber(value: number, locale: string, digits = 0): string {
  return numberFormat(locale, { minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);
}

function valueText(def: StatDef, pair: Pair, locale: string, percentSign: boolean): string {
  const value = statValue(def, pair);
  if (value === null || Number.isNaN(value)) return '–';
  if (value === Infinity) return '∞';
  if (def.format === 'ratio') return formatNumber(value, locale, 1);
  if (percentSign) return numberFormat(locale, { style: 'percent', maximumFractionDigits: 0 }).format(value / 100);
  return formatNumber(value, locale, 0);
}

// The value as panels show it: a percent without the sign, a ratio with one decimal.
export function statText(def: StatDef, pair: Pair, locale = 'en-US'): string {
  return valueText(def, pair, locale, false);
}

// The value as tooltips show it: a percent with the sign.
export function statTipText(def: StatDef, pair: Pair, locale = 'en-US'): string {
  return valueText(def, pair, locale, true);
}

export type ValueDisplay = 'percent' | 'count' | 'both';

// The count text "12/40" of a percent statistic with chances; none otherwise.
export function countText(def: StatDef, pair: Pair, locale = 'en-US'): string | null {
  if (def.format !== 'percent' || !(pair.total > 0)) return null;
  return `${formatNumber(pair.count, locale)}/${formatNumber(pair.total, locale)}`;
}

export function statShown(def: StatDef, pair: Pair, display: ValueDisplay, locale = 'en-US'): string {
  const counts = countText(def, pair, locale);
  if (display === 'percent' || counts === null) return statText(def, pair, locale);
  return display === 'count' ? counts : `${statText(def, pair, locale)} ${counts}`;
}

export function statTone(def: StatDef, pair: Pair, bands: Bands = def.bands): Tone {
  const value = statValue(def, pair);
  if (value === null || Number.isNaN(value)) return 'neutral';
  const index = value === Infinity ? 2 : value < bands[0] ? 0 : value < bands[1] ? 1 : 2;
  const tones: Tone[] = def.higherIs === 'hot' ? ['cold', 'neutral', 'hot'] : ['hot', 'neutral', 'cold'];
  return tones[index];
}

// The three ranges of a statistic's scale with their tones: "< low", "low–high", "high+".
export function toneRanges(def: StatDef, bands: Bands = def.bands, locale = 'en-US'): [string, Tone][] {
  const digits = (n: number) => (Number.isInteger(n) ? 0 : 1);
  const low = formatNumber(bands[0], locale, digits(bands[0]));
  const high = formatNumber(bands[1], locale, digits(bands[1]));
  const tones: Tone[] = def.higherIs === 'hot' ? ['cold', 'neutral', 'hot'] : ['hot', 'neutral', 'cold'];
  return [
    [`< ${low}`, tones[0]],
    [`${low}–${high}`, tones[1]],
    [`${high}+`, tones[2]],
  ];
}

export function bandsValid(def: StatDef, candidate: unknown): candidate is Bands {
  if (!Array.isArray(candidate) || candidate.length !== 2) return false;
  const [low, high] = candidate as unknown[];
  if (typeof low !== 'number' || typeof high !== 'number' || !Number.isFinite(low) || !Number.isFinite(high)) return false;
  const top = def.format === 'percent' ? 100 : 20;
  return low >= 0 && low < high && high <= top;
}

export type BandsByStat = Partial<Record<StatKey, Bands>>;

const USUAL_KEYS: StatKey[] = [
  'vpip',
  'pfr',
  'threeBet',
  'foldToThreeBet',
  'steal',
  'foldToSteal',
  'cbet',
  'foldToCbet',
  'af',
  'wtsd',
  'wsd',
];
const USUAL_ROWS: Record<number, number[]> = {
  2: [43, 63, 32, 51, 8, 14, 40, 55, 70, 90, 35, 50, 45, 65, 35, 50, 2.5, 4, 30, 40, 46, 53],
  3: [42, 58, 33, 43, 7, 12, 45, 60, 45, 60, 44, 59, 55, 72, 40, 55, 2, 3.5, 28, 35, 48, 54],
  4: [30, 40, 23, 29, 6, 11, 50, 62, 42, 54, 52, 64, 55, 72, 42, 58, 2, 3.5, 26, 33, 48, 54],
  5: [21, 29, 16, 22, 5, 10, 55, 65, 39, 51, 57, 67, 55, 72, 45, 60, 2, 3.5, 25, 31, 48, 54],
  6: [20, 28, 16, 22, 5, 9, 55, 65, 38, 48, 59, 69, 55, 72, 45, 60, 2, 3.5, 24, 30, 48, 54],
  7: [18, 25, 14, 20, 5, 8, 57, 68, 36, 46, 61, 71, 55, 72, 45, 60, 2, 3.5, 23, 29, 48, 54],
  8: [16, 23, 12, 18, 4, 8, 58, 70, 34, 46, 62, 72, 55, 72, 45, 60, 2, 3.5, 23, 28, 48, 54],
  9: [14, 20, 11, 16, 4, 7, 60, 72, 33, 46, 64, 74, 55, 72, 45, 60, 1.7, 3.5, 22, 27, 48, 54],
  10: [13, 19, 10, 15, 4, 7, 60, 72, 33, 44, 64, 74, 55, 72, 45, 60, 1.7, 3.5, 22, 27, 48, 54],
};

// The usual bands of the eleven statistics that have them, by table size 2..10.
export const usualBands: Readonly<Record<number, BandsByStat>> = Object.fromEntries(
  Object.entries(USUAL_ROWS).map(([size, row]) => [
    Number(size),
    Object.fromEntries(USUAL_KEYS.map((key, i) => [key, [row[2 * i], row[2 * i + 1]] as Bands])),
  ]),
);

// The table size whose bands apply: 6 for none, else rounded and clamped to 2..10.
export function bandsSize(size: number | null | undefined): number {
  if (size === null || size === undefined || !Number.isFinite(size)) return 6;
  return Math.min(10, Math.max(2, Math.round(size)));
}

export function usualBandsFor(size: number | null | undefined): BandsByStat {
  return usualBands[bandsSize(size)];
}

export function bandsForSize(own: Readonly<Record<string, BandsByStat>>, size: number | null | undefined): BandsByStat {
  const at = bandsSize(size);
  return { ...usualBands[at], ...(own[String(at)] ?? {}) };
}

// The bands a statistic uses with the thresholds in force, and the size they belong to.
export function bandsAt(
  def: StatDef,
  own: Readonly<Record<string, BandsByStat>>,
  size: number | null | undefined,
): { bands: Bands; size: number } {
  const at = bandsSize(size);
  const bands = bandsForSize(own, at)[def.id];
  return bands ? { bands, size: at } : { bands: def.bands, size: 6 };
}

export function bandsIn(def: StatDef, inForce: BandsByStat | undefined): Bands {
  return inForce?.[def.id] ?? def.bands;
}

// The chances of a pair as a sentence key and its values.
export function chancesText(key: string, pair: Pair, locale = 'en-US'): [string, Record<string, string>?] {
  const def = statDef(key);
  if (!(pair.total > 0) && !(def?.format === 'ratio' && pair.count > 0)) return [msg('No opportunities yet')];
  if (def?.format === 'ratio') {
    return [
      msg('{{bets}} bets/raises to {{calls}} calls'),
      { bets: formatNumber(pair.count, locale), calls: formatNumber(pair.total, locale) },
    ];
  }
  return [msg('{{part}} of {{total}}'), { part: formatNumber(pair.count, locale), total: formatNumber(pair.total, locale) }];
}

export type CustomStats = readonly (StatKey | null)[];

export function statOrderOf(visible: readonly string[], custom: readonly (string | null)[]): StatKey[] {
  const out: StatKey[] = panelStatOrder.filter((key) => visible.includes(key));
  for (const key of custom) if (key !== null && isStatKey(key) && !out.includes(key)) out.push(key);
  return out;
}

export function statRows(visible: readonly string[], custom: readonly (string | null)[], perRow = 3): StatKey[][] {
  const order = statOrderOf(visible, custom);
  const step = Math.max(1, Math.floor(perRow));
  const rows: StatKey[][] = [];
  for (let i = 0; i < order.length; i += step) rows.push(order.slice(i, i + step));
  return rows;
}

export function shownCountText(visible: readonly string[], custom: readonly (string | null)[]): [string, Record<string, number>] {
  const shown = panelStatOrder.filter((key) => visible.includes(key)).length;
  const filled = custom.filter((key) => key !== null).length;
  const total = panelStatOrder.length;
  return filled > 0
    ? [msg('{{shown}} of {{total}} shown + {{custom}} custom'), { shown, total, custom: filled }]
    : [msg('{{shown}} of {{total}} shown'), { shown, total }];
}

export type TableClass = 'headsUp' | 'short' | 'sixMax' | 'fullRing';
export const TABLE_CLASSES: readonly [TableClass, string, string][] = [
  ['headsUp', msg('heads-up'), msg('heads-up tables')],
  ['short', msg('3 to 4 players'), msg('3–4-player tables')],
  ['sixMax', '6-max', msg('6-max tables')],
  ['fullRing', msg('full ring'), msg('full ring tables')],
];

export function tableClassOf(size: number): TableClass {
  if (size <= 2) return 'headsUp';
  if (size <= 4) return 'short';
  if (size <= 6) return 'sixMax';
  return 'fullRing';
}
