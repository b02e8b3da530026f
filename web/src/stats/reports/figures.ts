// How the reports write their figures: big blinds signed with at most one decimal and " bb",
// win rates signed with exactly one decimal ("–" without hands), shares as whole percentages
// ("–" without a share), a result in the row's money or chips, and the tone of a signed figure.
import { signedAmount, type Currency } from '../../format/money';
import { percent, signed, signedFixed } from '../../format/numbers';

export const PENDING = '…';
export const NONE = '–';

export function bbText(value: number, locale: string): string {
  return `${signed(value, locale, 1)} bb`;
}

// Net big blinds of a table cell: one decimal, "0" when it rounds to zero.
export function bbCell(value: number, locale: string): string {
  return Math.abs(value) < 0.05 ? '0' : signedFixed(value, locale, 1);
}

export function winRateText(bbPer100: number | null, hands: number, locale: string): string {
  return hands > 0 && bbPer100 !== null ? signedFixed(bbPer100, locale, 1) : NONE;
}

export function shareText(share: number | null, locale: string): string {
  return share === null ? NONE : percent(share * 100, locale, 0);
}

export function resultText(cents: number, locale: string, currency: string | null): string {
  return signedAmount(cents, locale, (currency as Currency | null) ?? null);
}

export function toneClass(value: number | null): string {
  if (value === null || Math.abs(value) < 0.05) return '';
  return value > 0 ? 'text-positive' : 'text-negative';
}
