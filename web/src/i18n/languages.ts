// The languages of the pages: English sentences are the translation keys; twelve translations
// beside English. Plural forms are the keys with "_one" and "_other"; the language's plural
// rules (Intl.PluralRules) pick "one" or, for every other category, "other".

export const LANGUAGES = [
  ['en', 'English'],
  ['de', 'Deutsch'],
  ['fr', 'Français'],
  ['es', 'Español'],
  ['it', 'Italiano'],
  ['pl', 'Polski'],
  ['pt', 'Português'],
  ['nl', 'Nederlands'],
  ['ro', 'Română'],
  ['sv', 'Svenska'],
  ['cs', 'Čeština'],
  ['uk', 'Українська'],
  ['ru', 'Русский'],
] as const;

export type Language = (typeof LANGUAGES)[number][0];

export const LANGUAGE_STORAGE_KEY = 'tarvo-hud.language';

export function isLanguage(code: unknown): code is Language {
  return typeof code === 'string' && LANGUAGES.some(([c]) => c === code);
}

// The stored code when it is a listed one; else the first preferred language whose first two
// letters are a listed code; else English.
export function chooseLanguage(stored: string | null | undefined, preferred: readonly string[]): Language {
  if (isLanguage(stored)) return stored;
  for (const tag of preferred) {
    const code = tag.slice(0, 2).toLowerCase();
    if (isLanguage(code)) return code;
  }
  return 'en';
}

// The locale of numbers and dates for a language.
export function numberLocale(language: string): string {
  if (language === 'en') return 'en-US';
  if (language === 'pt') return 'pt-PT';
  return isLanguage(language) ? language : 'en-US';
}

export type Translations = Record<string, string>;

// Every "_other" form also stands for the categories the language has beside "one" and
// "other" (zero, two, few, many), so that a count never falls back to English.
export function withPluralCategories(translations: Translations): Translations {
  const out: Translations = { ...translations };
  for (const [key, value] of Object.entries(translations)) {
    if (!key.endsWith('_other')) continue;
    const base = key.slice(0, -'_other'.length);
    for (const category of ['zero', 'two', 'few', 'many']) {
      if (!(`${base}_${category}` in out)) out[`${base}_${category}`] = value;
    }
  }
  return out;
}

// The values put into a sentence: a number that is not whole is written in the language's
// number format (up to 20 fraction digits) unless its placeholder is `count`; whole numbers
// and everything else go in as they are.
export function formatValues(values: Record<string, unknown> | undefined, language: string): Record<string, unknown> | undefined {
  if (!values) return values;
  const out: Record<string, unknown> = {};
  const format = new Intl.NumberFormat(numberLocale(language), { maximumFractionDigits: 20 });
  for (const [name, value] of Object.entries(values)) {
    out[name] =
      name !== 'count' && typeof value === 'number' && Number.isFinite(value) && !Number.isInteger(value) ? format.format(value) : value;
  }
  return out;
}
