// Where the HUD stands, for the Dashboard's header: the live pill's word and tone from the
// tables followed, the set-up and the poker clients open; and the tables themselves as the
// overlay status lists them, with the user's stack in big blinds and its depth.
import type { Currency } from '../../format/money';
import { msg } from '../../i18n/msg';
import { CURRENCIES } from '../../settings/generalRules';
import type { SetupStep } from '../../shell/dashboardInputs';

export type PillWord = 'Live' | 'Needs attention' | 'Ready' | 'No poker client open' | 'Not connected';
export type PillTone = 'positive' | 'warm' | 'accent' | 'muted';

export const PILL_WORDS: Record<PillWord, string> = {
  Live: msg('Live'),
  'Needs attention': msg('Needs attention'),
  Ready: msg('Ready'),
  'No poker client open': msg('No poker client open'),
  'Not connected': msg('Not connected'),
};

export interface PillInputs {
  tables: number;
  setupSteps: readonly SetupStep[];
  accountNotices: number;
  readySites: readonly string[];
  // The ready sites whose client runs now.
  openSites: readonly string[];
}

export interface Pill {
  word: PillWord;
  tone: PillTone;
  // The site names that follow the word ("Live" and "Ready").
  sites: readonly string[];
  pulse: boolean;
}

export function livePill(inputs: PillInputs): Pill {
  if (inputs.tables > 0) return { word: 'Live', tone: 'positive', sites: inputs.openSites, pulse: true };
  if (inputs.setupSteps.some((step) => step.blocking && !step.done) || inputs.accountNotices > 0)
    return { word: 'Needs attention', tone: 'warm', sites: [], pulse: false };
  if (inputs.openSites.length > 0) return { word: 'Ready', tone: 'accent', sites: inputs.openSites, pulse: false };
  if (inputs.readySites.length > 0) return { word: 'No poker client open', tone: 'muted', sites: [], pulse: false };
  return { word: 'Not connected', tone: 'muted', sites: [], pulse: false };
}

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

// The first tables of the pill's list and how many are left out.
export const PILL_TABLES = 3;

export function pillTables(tables: readonly LiveTable[]): { shown: LiveTable[]; more: number } {
  return { shown: tables.slice(0, PILL_TABLES), more: Math.max(0, tables.length - PILL_TABLES) };
}
