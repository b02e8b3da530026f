// The languages of the pages: English sentences are the translation keys; twelve translations
// beside English. A counted sentence (one given a number as `count`) has one form per plural
// category of its language, its key followed by "_" and the category.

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

// The locale of numbers and dates for a language (or the translation library's code of one).
export function numberLocale(language: string): string {
  if (language === 'en') return 'en-US';
  if (language === 'pt' || language === 'pt-PT') return 'pt-PT';
  return isLanguage(language) ? language : 'en-US';
}

export type Translations = Record<string, string>;

// The language tag whose rules pick the plural category (and the translation library's language
// code): Portuguese counts as in Portugal, where 0 is "other", not as in Brazil.
export function pluralTag(language: Language): string {
  return language === 'pt' ? 'pt-PT' : language;
}

// The language of a translation-library code ("pt-PT" is Portuguese); English for anything else.
export function languageOfTag(tag: string): Language {
  const code = tag.slice(0, 2).toLowerCase();
  return isLanguage(code) ? code : 'en';
}

export type PluralCategory = 'zero' | 'one' | 'two' | 'few' | 'many' | 'other';

// The plural categories of each language: every category Intl.PluralRules gives its plural tag
// in Chromium 102 and in Node, so that a count finds its own form in either ("many" is the form
// of a million in French, Spanish, Italian and Portuguese).
export const PLURAL_CATEGORIES: Record<Language, readonly PluralCategory[]> = {
  en: ['one', 'other'],
  de: ['one', 'other'],
  fr: ['one', 'many', 'other'],
  es: ['one', 'many', 'other'],
  it: ['one', 'many', 'other'],
  pl: ['one', 'few', 'many', 'other'],
  pt: ['one', 'many', 'other'],
  nl: ['one', 'other'],
  ro: ['one', 'few', 'other'],
  sv: ['one', 'other'],
  cs: ['one', 'few', 'many', 'other'],
  uk: ['one', 'few', 'many', 'other'],
  ru: ['one', 'few', 'many', 'other'],
};

// Plural rules and number formats are costly to make and are asked for by every sentence a
// page draws: one of each per language.
const pluralRules = new Map<string, Intl.PluralRules>();
const fractionFormats = new Map<string, Intl.NumberFormat>();

// The category of a count in a language, as the translation library picks it.
export function pluralCategory(language: Language, count: number): PluralCategory {
  const tag = pluralTag(language);
  let rules = pluralRules.get(tag);
  if (!rules) pluralRules.set(tag, (rules = new Intl.PluralRules(tag)));
  return rules.select(count) as PluralCategory;
}

const PLURAL_SUFFIX = /_(zero|one|two|few|many|other)$/;

// The sentence of a plural form's key ("{{count}} hands_few" is "{{count}} hands"), or null.
export function countedSentence(key: string): string | null {
  return PLURAL_SUFFIX.test(key) ? key.replace(PLURAL_SUFFIX, '') : null;
}

// The values put into a sentence: a number that is not whole is written in the language's
// number format (up to 20 fraction digits) unless its placeholder is `count`; whole numbers
// and everything else go in as they are.
export function formatValues(values: Record<string, unknown> | undefined, language: string): Record<string, unknown> | undefined {
  if (!values) return values;
  const fraction = (name: string, value: unknown): value is number =>
    name !== 'count' && typeof value === 'number' && Number.isFinite(value) && !Number.isInteger(value);
  if (!Object.entries(values).some(([name, value]) => fraction(name, value))) return values;
  const locale = numberLocale(language);
  let format = fractionFormats.get(locale);
  if (!format) fractionFormats.set(locale, (format = new Intl.NumberFormat(locale, { maximumFractionDigits: 20 })));
  const out: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(values)) out[name] = fraction(name, value) ? format.format(value) : value;
  return out;
}
