// Amounts drawn inside a table: in chips (or the hand's money) or in big blinds, and the
// context that carries the unit, big blind, currency and rate to every amount of one table.
import { createContext, useContext } from 'react';
import { numberFormat } from '../format/formatters';
import { amount as amountText, atRate, raiseByAtRate, type Currency } from '../format/money';
import type { AmountUnit } from './settings';

export interface AmountContext {
  unit: AmountUnit;
  bigBlind: number;
  currency: Currency | null;
  // The display rate of the hand's money (1 for none).
  rate: number;
  locale: string;
}

export const DEFAULT_AMOUNTS: AmountContext = { unit: 'chips', bigBlind: 0, currency: null, rate: 1, locale: 'en-US' };

const inBigBlinds = (ctx: AmountContext) => ctx.unit === 'bigBlinds' && ctx.bigBlind > 0;

function bigBlinds(value: number, ctx: AmountContext): string {
  return `${numberFormat(ctx.locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(value / ctx.bigBlind)} bb`;
}

// In big blinds with one decimal, or (also when the big blind is not above 0) the money form
// of the amount at the rate, chips when the hand has no currency.
export function formatAmount(value: number, ctx: AmountContext): string {
  if (inBigBlinds(ctx)) return bigBlinds(value, ctx);
  return amountText(atRate(value, ctx.rate), ctx.locale, ctx.currency);
}

// A raise's "by" as the captions write it: at a rate, the shown "to" less the shown earlier bet.
export function formatRaiseBy(by: number, to: number, ctx: AmountContext): string {
  if (inBigBlinds(ctx)) return bigBlinds(by, ctx);
  return amountText(raiseByAtRate(by, to, ctx.rate), ctx.locale, ctx.currency);
}

// "+" or "-" before the absolute amount; "0 bb" under a twentieth of a big blind, zero money
// (or "0") when nothing is left after the rate.
export function formatSignedAmount(value: number, ctx: AmountContext): string {
  if (inBigBlinds(ctx)) {
    if (Math.abs(value) / ctx.bigBlind < 0.05) return '0 bb';
  } else if (atRate(Math.abs(value), ctx.rate) === 0) {
    return amountText(0, ctx.locale, ctx.currency);
  }
  return `${value < 0 ? '-' : '+'}${formatAmount(Math.abs(value), ctx)}`;
}

export const AmountsContext = createContext<AmountContext>(DEFAULT_AMOUNTS);

export function useAmounts(): { format: (value: number) => string; signed: (value: number) => string; context: AmountContext } {
  const context = useContext(AmountsContext);
  return { format: (value) => formatAmount(value, context), signed: (value) => formatSignedAmount(value, context), context };
}
