// The filter records of the hand and session lists (`HandFilter`, `SessionFilter`) with their
// defaults, whether one is cleared, which controls the bar shows, what switching the game, the
// site or the source changes, the cards box's rule and the search of long option lists.
import type { Currency } from '../../format/money';
import type { Period } from '../../format/period';

export type Game = 'all' | 'cash' | 'tournament';
export type MoneyKind = Currency | 'play';

// A report row's hands, as the reports pages set them.
export interface ReportSlice {
  cuts: { grouping: string; key: string }[];
  positions: string[];
  label: string;
}

// A habit's hands, as the habits page sets them; `worst` keeps only that many biggest losses.
export interface HabitSlice {
  spot: string;
  worst?: number | null;
  label: string;
}

export interface HandFilter {
  period: Period;
  game: Game;
  stakes: string;
  position: string;
  players: string;
  seats: string;
  result: string;
  showdown: string;
  heroCards: string;
  source: string;
  importId: number | null;
  tournamentId: number | null;
  player: string | null;
  report: ReportSlice | null;
  money: MoneyKind | null;
  habit: HabitSlice | null;
  site: string | null;
  // When present and not empty it wins over `site`.
  sites?: string[];
}

export interface SessionFilter {
  period: Period;
  game: Game;
  stakes: string;
  buyIn: string;
  players: string;
  result: string;
  site: string | null;
  sites?: string[];
}

export const HAND_FILTER_DEFAULTS: Readonly<HandFilter> = Object.freeze({
  period: 'all',
  game: 'all',
  stakes: 'all',
  position: 'any',
  players: 'any',
  seats: 'any',
  result: 'any',
  showdown: 'any',
  heroCards: '',
  source: 'all',
  importId: null,
  tournamentId: null,
  player: null,
  report: null,
  money: null,
  habit: null,
  site: null,
});

export const SESSION_FILTER_DEFAULTS: Readonly<SessionFilter> = Object.freeze({
  period: 'all',
  game: 'all',
  stakes: 'all',
  buyIn: 'all',
  players: 'any',
  result: 'any',
  site: null,
});

export function emptyHandFilter(): HandFilter {
  return { ...HAND_FILTER_DEFAULTS };
}

export function emptySessionFilter(): SessionFilter {
  return { ...SESSION_FILTER_DEFAULTS };
}

// Anything with the shape of a filter: its keys over the defaults' (`sites` aside).
type AnyFilter = { sites?: string[] } & object;

const sameValue = (a: unknown, b: unknown) => JSON.stringify(a) === JSON.stringify(b);

// Equal to the defaults key by key, with `sites` absent or empty.
export function isCleared<F extends AnyFilter>(filter: F, defaults: Readonly<Omit<F, 'sites'>>): boolean {
  if (filter.sites && filter.sites.length > 0) return false;
  const values = filter as unknown as Record<string, unknown>;
  return Object.entries(defaults).every(([key, value]) => sameValue(values[key] ?? null, value));
}

// A filter another page asked for, laid over the defaults: keys the filter does not have are
// passed over.
export function handFilterOf(asked: Readonly<Record<string, unknown>> | null | undefined): HandFilter {
  const filter = emptyHandFilter() as unknown as Record<string, unknown>;
  for (const [key, value] of Object.entries(asked ?? {})) {
    if (key in HAND_FILTER_DEFAULTS || key === 'sites') filter[key] = value;
  }
  return filter as unknown as HandFilter;
}

// Which controls the bar shows.

export function gameSwitchShown(showGame: boolean, filter: { game: Game }): boolean {
  return showGame || filter.game !== 'all';
}

export function stakesShown(filter: { game: Game; stakes: string }, stakesCount: number): boolean {
  return stakesCount > 0 && (filter.game !== 'tournament' || filter.stakes !== 'all');
}

export function buyInShown(filter: SessionFilter, buyInCount: number, switchShown: boolean, cashStakesCount: number): boolean {
  if (filter.buyIn !== 'all') return true;
  return buyInCount > 0 && (filter.game === 'tournament' || (filter.game === 'all' && !switchShown && cashStakesCount === 0));
}

export function sourceShown(showSource: boolean, filter: { source: string }): boolean {
  return showSource || filter.source !== 'all';
}

// What the bar's changes do beyond their own key.

export function withGame<F extends { game: Game }>(filter: F, game: Game): F {
  const next = { ...filter, game } as F & Partial<HandFilter & SessionFilter>;
  if (game === 'tournament') {
    if ('stakes' in next) next.stakes = 'all';
    if ('money' in next) next.money = null;
  } else if ('buyIn' in next) {
    next.buyIn = 'all';
  }
  return next;
}

export function withSite<F extends { site: string | null; sites?: string[] }>(filter: F, site: string | null): F {
  const next = { ...filter, site };
  delete next.sites;
  return next;
}

export function withSource(filter: HandFilter, source: string): HandFilter {
  return { ...filter, source, importId: null };
}

// The sites a filter names itself: `sites` when not empty, else `site`; none when it names none.
export function chosenSites(filter: { site: string | null; sites?: string[] }): string[] {
  if (filter.sites && filter.sites.length > 0) return [...filter.sites];
  return filter.site ? [filter.site] : [];
}

// The cards box: one rank, two ranks, or two different ranks followed by S (suited) or O
// (offsuit); trimmed, any case. An empty text is no filter, so it is valid.
const RANKS = '23456789TJQKA';

export function cardsTextValid(text: string): boolean {
  const cards = text.trim().toUpperCase();
  if (cards === '') return true;
  const isRank = (c: string | undefined) => c !== undefined && c.length === 1 && RANKS.includes(c);
  if (cards.length === 1) return isRank(cards);
  if (cards.length === 2) return isRank(cards[0]) && isRank(cards[1]);
  if (cards.length === 3) return isRank(cards[0]) && isRank(cards[1]) && cards[0] !== cards[1] && (cards[2] === 'S' || cards[2] === 'O');
  return false;
}

// Long option lists: more than 6 options get a search box.
export const SEARCH_FROM = 7;

export function needsSearch(optionCount: number): boolean {
  return optionCount >= SEARCH_FROM;
}

// A stakes option: its value is the stakes key, its label the two blinds in money form.
export interface StakesOption {
  value: string;
  label: string;
}

function plainStakesText(text: string): string {
  return text
    .toLowerCase()
    .replace(/c\$|\$|€|£|\s/g, '')
    .replace(/,/g, '.');
}

// The stakes the typed text keeps: "nl" and a number (either way round) keeps the stakes with a
// currency whose big blind in cents is that number ("NL10" finds 0.05/0.10); any other text
// keeps the labels that hold it, or, for a text without a point, the labels that hold it once
// their points are left out.
export function searchStakes<O extends StakesOption>(options: readonly O[], typed: string): O[] {
  const text = plainStakesText(typed);
  if (text === '') return [...options];
  const nl = /^nl(\d+(?:\.\d+)?)$/.exec(text) ?? /^(\d+(?:\.\d+)?)nl$/.exec(text);
  if (nl) {
    const cents = Number(nl[1]);
    return options.filter((option) => {
      const [currency, bigBlind] = option.value.split(':');
      return bigBlind !== undefined && currency !== '' && Number(bigBlind) === cents;
    });
  }
  return options.filter((option) => {
    const label = plainStakesText(option.label);
    return label.includes(text) || (!text.includes('.') && label.replace(/\./g, '').includes(text));
  });
}

// The buy-in search: the typed text within the label, in any case.
export function searchBuyIns<O extends { label: string }>(options: readonly O[], typed: string): O[] {
  const text = typed.trim().toLowerCase();
  return text === '' ? [...options] : options.filter((option) => option.label.toLowerCase().includes(text));
}
