// Rules of the Settings page's general rows: the theme's quick switch, the time zones offered,
// and the currency preference with its hint.
import { allZones, offsetLabel, zoneDisplayName, zoneOffset } from '../format/zones';
import { CURRENCIES, type Currency } from '../format/money';
import type { ThemeMode } from '../query/settings';

// From "system" the opposite of the computer's theme; from the computer's theme "system";
// else the opposite of the mode.
export function nextThemeMode(mode: ThemeMode, systemDark: boolean): ThemeMode {
  const system: ThemeMode = systemDark ? 'dark' : 'light';
  if (mode === 'system') return systemDark ? 'light' : 'dark';
  if (mode === system) return 'system';
  return mode === 'dark' ? 'light' : 'dark';
}

export interface ZoneOption {
  zone: string;
  label: string;
}

// Every zone the runtime knows, "display name · offset", sorted by label.
export function zoneOptions(now: number, zones: readonly string[] = allZones()): ZoneOption[] {
  return zones
    .map((zone) => ({ zone, label: `${zoneDisplayName(zone)} · ${offsetLabel(zoneOffset(zone, now))}` }))
    .sort((a, b) => (a.label < b.label ? -1 : a.label > b.label ? 1 : 0));
}

export { CURRENCIES };

export type CurrencyChoice = Currency | 'auto';

// The `money` section's currency; anything else reads as automatic.
export function readCurrencyChoice(money: unknown): CurrencyChoice {
  const currency = money && typeof money === 'object' ? (money as Record<string, unknown>).currency : undefined;
  return CURRENCIES.includes(currency as Currency) ? (currency as Currency) : 'auto';
}

export interface PlayedCurrency {
  currency: Currency;
  cashHands: number;
  tournaments: number;
}

// `currencies_played`, most played first; unknown currencies and malformed rows left out.
export function readPlayedCurrencies(value: unknown): PlayedCurrency[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((row) => {
    if (!row || typeof row !== 'object') return [];
    const r = row as Record<string, unknown>;
    if (!CURRENCIES.includes(r.currency as Currency)) return [];
    const n = (v: unknown) => (typeof v === 'number' && v > 0 ? v : 0);
    return [{ currency: r.currency as Currency, cashHands: n(r.cashHands), tournaments: n(r.tournaments) }];
  });
}

type Translate = (key: string, values?: Record<string, unknown>) => string;

function both(first: string, second: string, t: Translate): string {
  return t('{{first}} and {{second}}', { first, second });
}

// "Found in your hands: Euros (€) (120 cash hands and 3 tournaments); US dollars ($) (4 cash hands)."
export function foundInHands(
  played: readonly PlayedCurrency[],
  name: (c: Currency) => string,
  whole: (n: number) => string,
  t: Translate,
): string {
  const parts = played.map((p) => {
    const counts = [
      ...(p.cashHands > 0 ? [t('{{n}} cash hands', { count: p.cashHands, n: whole(p.cashHands) })] : []),
      ...(p.tournaments > 0 ? [t('{{n}} tournaments', { count: p.tournaments, n: whole(p.tournaments) })] : []),
    ];
    const inBrackets = counts.length === 2 ? both(counts[0], counts[1], t) : counts.join('');
    return inBrackets ? `${name(p.currency)} (${inBrackets})` : name(p.currency);
  });
  return `${t('Found in your hands:')} ${parts.join('; ')}.`;
}

// The notice of a chosen currency never played, naming every played currency; none otherwise.
export function conversionNotice(
  choice: CurrencyChoice,
  played: readonly PlayedCurrency[],
  name: (c: Currency) => string,
  t: Translate,
): string | null {
  if (choice === 'auto' || played.length === 0 || played.some((p) => p.currency === choice)) return null;
  const names = played.map((p) => name(p.currency));
  const joined = names.length === 1 ? names[0] : both(names.slice(0, -1).join(', '), names[names.length - 1], t);
  return t('You have no hands in {{currency}}. Every amount is converted into it from {{played}}, at the rate of the day it was played.', {
    currency: name(choice),
    played: joined,
  });
}
