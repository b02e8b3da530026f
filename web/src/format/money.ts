// Money, chip amounts, stakes and the names of tables, games and currencies.

import { msg } from '../i18n/msg';
import { numberFormat } from './formatters';
import type { Translate } from './translate';

export type Currency = 'eur' | 'usd' | 'gbp' | 'cad';

export const CURRENCIES: readonly Currency[] = ['eur', 'usd', 'gbp', 'cad'];

export const CURRENCY_SYMBOLS: Record<Currency, string> = { eur: '€', usd: '$', gbp: '£', cad: 'C$' };

// The locale's currency style for the currency's code, its sign replaced by our symbol (so
// Canadian dollars always show "C$").
function currencyText(units: number, currency: Currency, locale: string, options: Intl.NumberFormatOptions): string {
  const parts = numberFormat(locale, { style: 'currency', currency: currency.toUpperCase(), ...options }).formatToParts(units);
  return parts.map((part) => (part.type === 'currency' ? CURRENCY_SYMBOLS[currency] : part.value)).join('');
}

const wholeOrCents = (cents: number) => (Number.isInteger(cents / 100) ? 0 : 2);

// An amount in cents: no fraction digits when it is whole, exactly two otherwise.
export function money(cents: number, locale: string, currency: Currency = 'eur'): string {
  const digits = wholeOrCents(cents);
  return currencyText(cents / 100, currency, locale, { minimumFractionDigits: digits, maximumFractionDigits: digits });
}

export function signedMoney(cents: number, locale: string, currency: Currency = 'eur'): string {
  const digits = wholeOrCents(cents);
  return currencyText(cents / 100, currency, locale, {
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
    signDisplay: 'exceptZero',
  });
}

// Money for a column: below 1,000 plain money (with `column`, the column's amounts below 1,000
// all get two fraction digits when any of them is not whole, else none); from 1,000 on
// compact (€1.2K).
export function shortMoney(cents: number, locale: string, currency: Currency = 'eur', column?: readonly number[]): string {
  if (Math.abs(cents) >= 100_000) {
    return currencyText(cents / 100, currency, locale, { notation: 'compact', minimumFractionDigits: 0, maximumFractionDigits: 1 });
  }
  if (!column) return money(cents, locale, currency);
  const digits = column.some((c) => Math.abs(c) < 100_000 && !Number.isInteger(c / 100)) ? 2 : 0;
  return currencyText(cents / 100, currency, locale, { minimumFractionDigits: digits, maximumFractionDigits: digits });
}

// An amount at a display rate, in whole cents (or chips).
export function atRate(value: number, rate: number): number {
  return Math.round(value * rate);
}

// A raise's "by" at a display rate: the "to" at the rate less the earlier bet at the rate, so
// that the shown "by" and the shown earlier bet add up to the shown "to".
export function raiseByAtRate(by: number, to: number, rate: number): number {
  return atRate(to, rate) - atRate(to - by, rate);
}

// Money with a currency; chips (no currency) as a whole grouped number.
export function amount(value: number, locale: string, currency: Currency | null | undefined): string {
  if (currency) return money(value, locale, currency);
  return numberFormat(locale, { maximumFractionDigits: 0 }).format(value);
}

export function signedAmount(value: number, locale: string, currency: Currency | null | undefined): string {
  if (currency) return signedMoney(value, locale, currency);
  if (value === 0) return '0';
  return numberFormat(locale, { maximumFractionDigits: 0, signDisplay: 'exceptZero' }).format(value);
}

// What stakes, tables and games are read from (a parsed hand or a hand-list row).
export interface HandStakes {
  smallBlind: number;
  bigBlind: number;
  currency?: Currency | null;
  table: string;
  tournament?: { id: number | string; level: number } | null;
}

export function stakes(hand: HandStakes, locale: string, t: Translate): string {
  const blinds = `${amount(hand.smallBlind, locale, hand.currency)}/${amount(hand.bigBlind, locale, hand.currency)}`;
  return hand.tournament ? t('Level {{level}} · {{blinds}}', { level: hand.tournament.level, blinds }) : blinds;
}

// The key that groups hands by stakes: "eur:50", or the big blind alone without currency.
export function stakesKey(hand: Pick<HandStakes, 'bigBlind' | 'currency'>): string {
  return hand.currency ? `${hand.currency}:${hand.bigBlind}` : `${hand.bigBlind}`;
}

export function tableOfHand(hand: HandStakes, t: Translate): string {
  return hand.tournament ? t('Tournament #{{id}}', { id: String(hand.tournament.id) }) : hand.table;
}

export function gameOfHand(hand: Pick<HandStakes, 'tournament'>): 'tournament' | 'cash' {
  return hand.tournament ? 'tournament' : 'cash';
}

export function tableSize(seats: number, t: Translate): string {
  return seats === 2 ? t('Heads-up') : `${seats}-max`;
}

export const CURRENCY_NAMES: Record<Currency | 'play', string> = {
  eur: msg('Euros (€)'),
  usd: msg('US dollars ($)'),
  gbp: msg('Pounds (£)'),
  cad: msg('Canadian dollars (C$)'),
  play: msg('Play money'),
};

export function currencyName(currency: Currency | null | undefined, t: Translate): string {
  return t(CURRENCY_NAMES[currency ?? 'play']);
}
