// The chips of the filter bar, in the bar's order, as data: each chip's name, its shown value,
// whether it stands at its default, its options (the default left out: the chip's remove
// button stands for it) and how its list is searched; the fixed scopes other pages set, each
// with what removing it does; and what choosing a value changes.
import { amount, stakesKey, tableSize, type Currency } from '../../format/money';
import { PERIOD_LABELS, type Period } from '../../format/period';
import type { Translate } from '../../format/translate';
import { POSITIONS, type Position } from '../../format/cards';
import { siteName } from '../../hud/sites';
import { msg } from '../../i18n/msg';
import { isRange, rangeText } from './calendar';
import {
  buyInShown,
  gameSwitchShown,
  HAND_FILTER_DEFAULTS,
  SESSION_FILTER_DEFAULTS,
  sourceShown,
  stakesShown,
  withSite,
  withSource,
  type HandFilter,
  type SessionFilter,
} from './filterRules';

// One cash stake of a list answer.
export interface StakesRow {
  currency: Currency | null;
  smallBlind: number;
  bigBlind: number;
}

export interface ChipOption {
  value: string;
  label: string;
}

export type ChipKey = 'period' | 'site' | 'stakes' | 'buyIn' | 'position' | 'players' | 'result' | 'showdown' | 'source';

export interface FilterChip {
  key: ChipKey;
  name: string;
  // The shown value; none at the default.
  value: string | null;
  // The option chosen, when one is.
  chosen: string | null;
  options: ChipOption[];
  search: 'stakes' | 'buyIn' | null;
}

// What the bar is given beside the filter.
export interface BarContext {
  stakes: readonly StakesRow[];
  buyIns?: readonly string[];
  sites: readonly string[];
  showSource?: boolean;
  showGame?: boolean;
  showPeriod?: boolean;
  tournamentTitle?: string | null;
  locale: string;
}

const NAMES = {
  period: msg('Period'),
  site: msg('Poker site'),
  stakes: msg('Stakes'),
  position: msg('Position'),
  players: msg('Player count'),
  result: msg('Result'),
  showdown: msg('Showdown'),
  source: msg('Source'),
} as const;

export function stakesOptions(stakes: readonly StakesRow[], locale: string): ChipOption[] {
  return stakes.map((row) => ({
    value: stakesKey(row),
    label: `${amount(row.smallBlind, locale, row.currency)}/${amount(row.bigBlind, locale, row.currency)}`,
  }));
}

export function periodText(period: Period, locale: string, t: Translate): string {
  return isRange(period) ? rangeText(period, locale) : t(PERIOD_LABELS[period]);
}

function siteChip(filter: { site: string | null; sites?: string[] }, sites: readonly string[]): FilterChip {
  const several = filter.sites && filter.sites.length > 1 ? filter.sites : null;
  const chosen = filter.sites && filter.sites.length === 1 ? filter.sites[0] : filter.site;
  const offered = [...sites, ...(chosen && !sites.includes(chosen) ? [chosen] : [])];
  return {
    key: 'site',
    name: NAMES.site,
    value: several ? several.map(siteName).join(', ') : chosen ? siteName(chosen) : null,
    chosen: several ? null : chosen,
    options: offered.map((site) => ({ value: site, label: siteName(site) })),
    search: null,
  };
}

// A chip over a fixed list of values; the one at `fallback` is the default.
function listChip(key: ChipKey, value: string, fallback: string, options: ChipOption[], search: FilterChip['search'] = null): FilterChip {
  const listed = options.filter((option) => option.value !== fallback);
  const label = options.find((option) => option.value === value)?.label ?? value;
  const atDefault = value === fallback;
  return {
    key,
    name: key === 'buyIn' ? NAMES.stakes : NAMES[key],
    value: atDefault ? null : label,
    chosen: atDefault ? null : value,
    options: listed,
    search,
  };
}

const POSITION_OPTIONS = (t: Translate): ChipOption[] => [
  { value: 'early', label: t('Early (UTG–UTG+2)') },
  { value: 'middle', label: t('Middle (MP–HJ)') },
  ...(['btn', 'sb', 'bb', 'utg', 'utg1', 'utg2', 'mp', 'lj', 'hj', 'co'] as Position[]).map((p) => ({
    value: p,
    label: POSITIONS[p].label,
  })),
];

const PLAYERS_OPTIONS = (t: Translate): ChipOption[] =>
  Array.from({ length: 9 }, (_, i) => ({ value: String(i + 2), label: t('{{count}} players', { count: i + 2 }) }));

function periodChip(period: Period, locale: string, t: Translate): FilterChip {
  const value = period === 'all' ? null : periodText(period, locale, t);
  return { key: 'period', name: NAMES.period, value, chosen: null, options: [], search: null };
}

// The hand filter's chips, in the bar's order.
export function handChips(filter: HandFilter, context: BarContext, t: Translate): FilterChip[] {
  const chips: FilterChip[] = [];
  if (context.showPeriod !== false) chips.push(periodChip(filter.period, context.locale, t));
  chips.push(siteChip(filter, context.sites));
  if (stakesShown(filter, context.stakes.length))
    chips.push(listChip('stakes', filter.stakes, 'all', stakesOptions(context.stakes, context.locale), 'stakes'));
  chips.push(listChip('position', filter.position, 'any', POSITION_OPTIONS(t)));
  chips.push(listChip('players', filter.players, 'any', PLAYERS_OPTIONS(t)));
  chips.push(
    listChip('result', filter.result, 'any', [
      { value: 'won', label: t('Won') },
      { value: 'lost', label: t('Lost') },
    ]),
  );
  chips.push(
    listChip('showdown', filter.showdown, 'any', [
      { value: 'yes', label: t('With showdown') },
      { value: 'no', label: t('No showdown') },
    ]),
  );
  if (sourceShown(context.showSource ?? false, filter))
    chips.push(
      listChip('source', filter.source, 'all', [
        { value: 'folder', label: t('From PokerStars folder') },
        { value: 'imported', label: t('Imported') },
      ]),
    );
  return chips;
}

// The session filter's chips, in the bar's order.
export function sessionChips(filter: SessionFilter, context: BarContext, t: Translate): FilterChip[] {
  const chips: FilterChip[] = [];
  if (context.showPeriod !== false) chips.push(periodChip(filter.period, context.locale, t));
  if (stakesShown(filter, context.stakes.length))
    chips.push(listChip('stakes', filter.stakes, 'all', stakesOptions(context.stakes, context.locale), 'stakes'));
  const buyIns = context.buyIns ?? [];
  if (buyInShown(filter, buyIns.length, gameSwitchShown(context.showGame ?? false, filter), context.stakes.length))
    chips.push(
      listChip(
        'buyIn',
        filter.buyIn,
        'all',
        buyIns.map((buyIn) => ({ value: buyIn, label: buyIn })),
        'buyIn',
      ),
    );
  chips.push(siteChip(filter, context.sites));
  chips.push(listChip('players', filter.players, 'any', PLAYERS_OPTIONS(t)));
  chips.push(
    listChip('result', filter.result, 'any', [
      { value: 'won', label: t('Winning') },
      { value: 'lost', label: t('Losing') },
    ]),
  );
  return chips;
}

// A chip's value chosen (`null`: its default again), with what the choice changes beside it.
export function choose<F extends HandFilter | SessionFilter>(filter: F, key: ChipKey, value: string | Period | null): F {
  const defaults = ('heroCards' in filter ? HAND_FILTER_DEFAULTS : SESSION_FILTER_DEFAULTS) as Record<string, unknown>;
  if (key === 'site') return withSite(filter, value as string | null);
  const next = value === null ? defaults[key] : value;
  if (key === 'source' && 'heroCards' in filter) return withSource(filter, next as string) as F;
  return { ...filter, [key]: next };
}

// A fixed scope another page set: its text, and what removing it does (the title of its remove
// button).
export interface ScopeChip {
  key: 'importId' | 'tournamentId' | 'player' | 'report' | 'habit' | 'money' | 'seats';
  text: string;
  title: string;
}

const MONEY_TEXTS: Record<string, string> = {
  eur: msg('Euros only'),
  usd: msg('US dollars only'),
  gbp: msg('Pounds only'),
  cad: msg('Canadian dollars only'),
  play: msg('Play money only'),
};

export function scopeChips(filter: HandFilter, tournamentTitle: string | null | undefined, t: Translate): ScopeChip[] {
  const chips: ScopeChip[] = [];
  if (filter.importId !== null) chips.push({ key: 'importId', text: t('Only the last import'), title: t('Show hands from every import') });
  if (filter.tournamentId !== null)
    chips.push({
      key: 'tournamentId',
      text: tournamentTitle
        ? t('Only {{name}}', { name: tournamentTitle })
        : t('Only tournament #{{id}}', { id: String(filter.tournamentId) }),
      title: t('Show hands from every tournament'),
    });
  if (filter.player !== null)
    chips.push({ key: 'player', text: t('With {{player}}', { player: filter.player }), title: t('Show hands with every player') });
  if (filter.report !== null)
    chips.push({
      key: 'report',
      text: t('Report row: {{row}}', { row: filter.report.label }),
      title: t('Show hands from outside this report row'),
    });
  if (filter.habit !== null)
    chips.push({
      key: 'habit',
      text:
        filter.habit.worst !== null && filter.habit.worst !== undefined
          ? t('Lost the most: {{habit}}', { habit: filter.habit.label })
          : t('Habit: {{habit}}', { habit: filter.habit.label }),
      title: t('Show hands from outside this habit'),
    });
  if (filter.money !== null)
    chips.push({ key: 'money', text: t(MONEY_TEXTS[filter.money] ?? filter.money), title: t('Show hands in every kind of money') });
  if (filter.seats !== 'any')
    chips.push({
      key: 'seats',
      text: t('Only {{size}} tables', { size: tableSize(Number(filter.seats), t) }),
      title: t('Show hands from tables of every size'),
    });
  return chips;
}

export function withoutScope(filter: HandFilter, key: ScopeChip['key']): HandFilter {
  return { ...filter, [key]: HAND_FILTER_DEFAULTS[key] };
}
