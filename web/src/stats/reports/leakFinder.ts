// The Leak finder: eleven of the user's stats from the `overall` counters of
// `hero_statistics`, each beside its usual range at the table size (the chosen one, else the
// size played most, else none: 6-max), the user's own thresholds where set. The value is
// rounded as shown before it is compared; under 30 chances, or without a value, there is no
// verdict yet. Chances are the stat's total, for "af" its count plus its total.
import { statDef, statValue, type StatDef, type StatKey } from '../../hud/stats';
import type { Sentence } from '../../format/translate';
import { msg } from '../../i18n/msg';
import { counterOf, type StatsRecord } from '../statRecords';
import { usualRange, verdictOfNumber, type OwnBands, type UsualRange } from '../verdict';

export const LEAK_STATS: readonly StatKey[] = [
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

export const MIN_CHANCES = 30;

export type LeakVerdict = 'few' | 'under' | 'inRange' | 'over';

export const LEAK_VERDICT_WORDS: Readonly<Record<LeakVerdict, string>> = {
  few: msg('Too few hands yet'),
  under: msg('Under'),
  inRange: msg('In range'),
  over: msg('Over'),
};

export interface LeakRow {
  def: StatDef;
  value: number | null;
  chances: number;
  range: UsualRange;
  verdict: LeakVerdict;
}

export function leakVerdict(def: StatDef, value: number | null, chances: number, range: UsualRange): LeakVerdict {
  if (value === null || chances < MIN_CHANCES) return 'few';
  const verdict = verdictOfNumber(def, value, range.bands);
  return verdict === 'below' ? 'under' : verdict === 'above' ? 'over' : verdict === 'inside' ? 'inRange' : 'few';
}

// The table size whose ranges apply: the chosen one, else the one played most, else none.
export function leakSize(chosen: number | null, commonest: number | null): number | null {
  return chosen ?? commonest;
}

export function leakRows(overall: StatsRecord, own: OwnBands, size: number | null): LeakRow[] {
  return LEAK_STATS.map((key) => {
    const def = statDef(key)!;
    const pair = counterOf(overall, key);
    const value = statValue(def, pair);
    const chances = key === 'af' ? pair.count + pair.total : pair.total;
    const range = usualRange(def, own, size);
    return { def, value, chances, range, verdict: leakVerdict(def, value, chances, range) };
  });
}

export interface FootnoteScope {
  game: 'cash' | 'tournament';
  chosenSize: number | null;
  commonestSize: number | null;
  // Written by the page: "6-max", "Heads-up".
  sizeText: (size: number) => string;
  site: string | null;
  // The name of the money picked, when cash comes in more than one.
  money: string | null;
}

const SCOPE_SENTENCES = {
  cash: {
    none: msg('Over all your cash hands at every table size, in every period, beside the usual ranges at 6-max.'),
    commonest: msg(
      'Over all your cash hands at every table size, in every period, beside the usual ranges at {{size}}, the size you play most.',
    ),
    chosen: msg('Over all your cash hands at {{size}} tables, in every period, beside the usual ranges there.'),
  },
  tournament: {
    none: msg('Over all your tournament hands at every table size, in every period, beside the usual ranges at 6-max.'),
    commonest: msg(
      'Over all your tournament hands at every table size, in every period, beside the usual ranges at {{size}}, the size you play most.',
    ),
    chosen: msg('Over all your tournament hands at {{size}} tables, in every period, beside the usual ranges there.'),
  },
} as const;

export function leakFootnote(scope: FootnoteScope): Sentence[] {
  const forms = SCOPE_SENTENCES[scope.game];
  const sentences: Sentence[] = [
    scope.chosenSize !== null
      ? { key: forms.chosen, values: { size: scope.sizeText(scope.chosenSize) } }
      : scope.commonestSize !== null
        ? { key: forms.commonest, values: { size: scope.sizeText(scope.commonestSize) } }
        : { key: forms.none },
  ];
  if (scope.site !== null) sentences.push({ key: msg('Only your hands on {{site}}.'), values: { site: scope.site } });
  if (scope.game === 'cash' && scope.money !== null)
    sentences.push({ key: msg('Only your hands in the money picked above: {{money}}.'), values: { money: scope.money } });
  sentences.push({
    key: msg(
      'The ranges are the Statistics page’s, your own thresholds where you set them: where a winning No Limit Hold’em cash regular usually falls. A guide, not a rule.',
    ),
  });
  if (scope.game === 'tournament')
    sentences.push({
      key: msg(
        'Tournaments are held to the same cash ranges, as on the Statistics page: they run looser early on and with short stacks, and tighter near the money, so read them with that in mind.',
      ),
    });
  sentences.push({ key: msg('About your own play only: nobody else is judged here, and nothing of this ever shows over a table.') });
  return sentences;
}
