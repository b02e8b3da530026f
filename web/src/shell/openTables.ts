// The tables the HUD follows now, as `overlay_status` lists them under "open": read from the
// core's keys (blinds and the user's stack in cents or chips), with the stack in big blinds
// and its depth, and the texts the navigation's list, the Dashboard's pill and its tiles show.
import { siteName } from '../hud/sites';
import { amount, CURRENCIES, currencyName, type Currency } from '../format/money';
import { upTo } from '../format/numbers';
import type { Translate } from '../format/translate';

// Under 10 big blinds the user can only push or fold; under 20 the stack is short.
export type StackDepth = 'pushOrFold' | 'short' | 'deep';

export function stackDepth(bigBlinds: number): StackDepth {
  if (bigBlinds < 10) return 'pushOrFold';
  if (bigBlinds < 20) return 'short';
  return 'deep';
}

// One table of `overlay_status`'s "open": blinds and the stack in cents (cash) or chips.
export interface LiveTable {
  site: string;
  name: string | null;
  tournamentId: number | null;
  table: string | null;
  buyIn: string | null;
  level: number | null;
  smallBlind: number;
  bigBlind: number;
  currency: Currency | null;
  players: number;
  seats: number;
  heroStack: number | null;
  // The stack in big blinds, none without a stack or a big blind.
  stackBb: number | null;
}

const text = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);
const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : null);

export function readLiveTables(open: unknown): LiveTable[] {
  if (!Array.isArray(open)) return [];
  return open.flatMap((entry) => {
    if (!entry || typeof entry !== 'object') return [];
    const e = entry as Record<string, unknown>;
    const site = text(e.site);
    if (site === null) return [];
    const bigBlind = count(e.bigBlind) ?? 0;
    const heroStack = count(e.heroStack);
    return [
      {
        site,
        name: text(e.name),
        tournamentId: count(e.tournamentId),
        table: text(e.table),
        buyIn: text(e.buyIn),
        level: count(e.level),
        smallBlind: count(e.smallBlind) ?? 0,
        bigBlind,
        currency: CURRENCIES.includes(e.currency as Currency) ? (e.currency as Currency) : null,
        players: count(e.players) ?? 0,
        seats: count(e.maxSeats) ?? 0,
        heroStack,
        stackBb: heroStack !== null && bigBlind > 0 ? heroStack / bigBlind : null,
      },
    ];
  });
}

export interface TableTexts {
  site: string;
  title: string;
  // "Table 3" within a tournament; none otherwise.
  table: string | null;
  // The level and blinds ("Level 3 · 20/40"), or the blinds alone.
  blinds: string;
  seats: string;
  // "12.5 BB", none without a stack.
  stack: string | null;
  chips: string | null;
  depth: StackDepth | null;
  footer: string;
}

export const DEPTH_TONES: Record<StackDepth, string> = {
  pushOrFold: 'text-negative',
  short: 'text-amber-600 dark:text-amber-400',
  deep: '',
};

export function tableTexts(table: LiveTable, locale: string, t: Translate): TableTexts {
  const site = siteName(table.site);
  const tournament = table.tournamentId !== null;
  const blinds = `${amount(table.smallBlind, locale, table.currency)}/${amount(table.bigBlind, locale, table.currency)}`;
  const title = table.name ?? (tournament ? t('Tournament {{id}}', { id: String(table.tournamentId) }) : site);
  return {
    site,
    title,
    table: table.table ? t('Table {{table}}', { table: table.table }) : null,
    blinds: table.level !== null ? t('Level {{level}} · {{blinds}}', { level: table.level, blinds }) : blinds,
    seats: t('{{players}} of {{seats}} seats', { players: table.players, seats: table.seats }),
    stack: table.stackBb !== null ? `${upTo(table.stackBb, locale, 1)} ${t('BB')}` : null,
    chips: table.heroStack !== null ? amount(table.heroStack, locale, table.currency) : null,
    depth: table.stackBb !== null ? stackDepth(table.stackBb) : null,
    footer: tournament ? (table.buyIn ?? t('Tournament')) : currencyName(table.currency, t),
  };
}
