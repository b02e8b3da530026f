// The texts of one open table, shared by the live pill's list and the table tiles: its title,
// its number within a tournament, the level and blinds, the seats taken, the user's stack in
// big blinds and in chips or money, and the footer line (the buy-in, or the table's money).
import { siteName } from '../../hud/sites';
import { amount, currencyName } from '../../format/money';
import { upTo } from '../../format/numbers';
import type { Translate } from '../../format/translate';
import { stackDepth, type LiveTable, type StackDepth } from './liveStatus';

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
