// The pages' translations: the language's table is loaded at start, long texts (site rules,
// help, lessons) when a page first needs them. A sentence without a form in the language is
// shown in English and logged once.
import i18next, { i18n as I18n, InitOptions } from 'i18next';
import { getI18n, I18nContext, initReactI18next, useTranslation } from 'react-i18next';
import { useCallback, useContext, useEffect, useState } from 'react';
import { logWarning } from '../platform/logging';
import englishPlurals from './english-plurals.json';
import {
  chooseLanguage,
  formatValues,
  isLanguage,
  Language,
  LANGUAGE_STORAGE_KEY,
  languageOfTag,
  pluralCategory,
  pluralTag,
  Translations,
} from './languages';
import { madeSentence } from './madeSentences';

export type Values = Record<string, unknown>;

const loaders = import.meta.glob<{ default: Translations }>('./locales/*.json');
const longLoaders = import.meta.glob<{ default: Translations }>('./long/*/*.json');

// The tables of long texts, each loaded on demand.
export const LONG_TEXTS = ['help', 'lessons', 'site-rules'] as const;
export type LongTexts = (typeof LONG_TEXTS)[number];

function storedLanguage(): string | null {
  try {
    return localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch {
    return null;
  }
}

async function loadTable(load: (() => Promise<{ default: Translations }>) | undefined, what: string): Promise<Translations> {
  if (!load) return {};
  try {
    return (await load()).default;
  } catch (error) {
    logWarning(`Could not load the ${what}`, error);
    return {};
  }
}

// The translation library's options for a language and its table: English sentences are the
// keys (no key or namespace separators), English holds only the plural forms, values go in
// unescaped, and the language's code is its plural tag, so that its rules pick the form.
export function translationOptions(language: Language, table: Translations): InitOptions {
  const tag = pluralTag(language);
  return {
    lng: tag,
    fallbackLng: 'en',
    resources: { en: { translation: englishPlurals }, ...(language === 'en' ? {} : { [tag]: { translation: table } }) },
    keySeparator: false,
    nsSeparator: false,
    interpolation: { escapeValue: false },
    returnEmptyString: false,
    react: { useSuspense: false },
  };
}

const reported = new WeakMap<I18n, Set<string>>();

// The key a sentence is looked up by in the page's language when it has no form there, else
// null. English needs a table only for counted sentences.
export function missingForm(i18n: I18n, key: string, values?: Values): string | null {
  const language = languageOfTag(i18n.language);
  const count = values?.count;
  const counted = typeof count === 'number';
  if (language === 'en' && !counted) return null;
  const wanted = counted ? `${key}_${pluralCategory(language, count)}` : key;
  return i18n.getResource(i18n.language, 'translation', wanted) === undefined ? wanted : null;
}

function reportMissing(i18n: I18n, key: string, values?: Values): void {
  const wanted = missingForm(i18n, key, values);
  if (wanted === null) return;
  let seen = reported.get(i18n);
  if (!seen) reported.set(i18n, (seen = new Set()));
  if (seen.has(wanted)) return;
  seen.add(wanted);
  logWarning('Could not find the translation of a sentence', `${i18n.language}: ${JSON.stringify(wanted)}`);
}

// A sentence in the page's language with its values put in; `replace`, when given, is put in
// in place of the values (which then only choose the plural form by `count`).
export function sentence(i18n: I18n, key: string, values?: Values, replace?: Values): string {
  if (replace) {
    reportMissing(i18n, key, values);
    const count = values?.count;
    return i18n.t(key, { ...(typeof count === 'number' ? { count } : {}), replace }) as string;
  }
  // A missing form is reported when the sentence is first made.
  return madeSentence(i18n, key, values, () => {
    reportMissing(i18n, key, values);
    return i18n.t(key, formatValues(values, i18n.language) as Values) as string;
  });
}

export async function startTranslations(): Promise<Language> {
  const language = chooseLanguage(storedLanguage(), typeof navigator === 'undefined' ? [] : (navigator.languages ?? []));
  const table = language === 'en' ? {} : await loadTable(loaders[`./locales/${language}.json`], `${language} translations`);
  await i18next.use(initReactI18next).init(translationOptions(language, table));
  document.documentElement.lang = language;
  return language;
}

// The longest a window waits for its pending saves before it reloads in another language.
export const SAVES_BEFORE_RELOAD_MS = 1500;

// Reloads the window after its pending saves (at most 1,500 ms), so that a save is not lost.
export async function reloadAfterSaves(flush: () => Promise<void>, reload: () => void = () => window.location.reload()): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const limit = new Promise<void>((resolve) => (timer = setTimeout(resolve, SAVES_BEFORE_RELOAD_MS)));
  await Promise.race([flush().catch(() => {}), limit]);
  clearTimeout(timer);
  reload();
}

// Another window that chose another language: this one follows it, after its pending saves.
export function followLanguageOfOtherWindows(language: Language, flush: () => Promise<void>): () => void {
  const onStorage = (event: StorageEvent) => {
    if (event.key === LANGUAGE_STORAGE_KEY && isLanguage(event.newValue) && event.newValue !== language) void reloadAfterSaves(flush);
  };
  window.addEventListener('storage', onStorage);
  return () => window.removeEventListener('storage', onStorage);
}

// English alone, whatever language the application speaks: its plural forms are its table.
export async function startEnglishTranslations(): Promise<void> {
  await i18next.use(initReactI18next).init(translationOptions('en', {}));
  document.documentElement.lang = 'en';
}

// Adds a table of long texts in the page's language; English needs none.
export async function loadLongTexts(name: LongTexts, i18n: I18n = i18next): Promise<void> {
  const language = languageOfTag(i18n.language);
  if (language === 'en') return;
  const table = await loadTable(longLoaders[`./long/${name}/${language}.json`], `${name} texts in ${language}`);
  i18n.addResourceBundle(i18n.language, 'translation', table, true, false);
}

// Whether the long texts are in: the page shows them once this turns true.
export function useLongTexts(name: LongTexts): boolean {
  const { i18n } = useTranslation();
  const [ready, setReady] = useState(() => languageOfTag(i18n.language) === 'en');
  useEffect(() => {
    let live = true;
    loadLongTexts(name, i18n).then(
      () => live && setReady(true),
      (error) => logWarning(`Could not load the ${name} texts`, error),
    );
    return () => {
      live = false;
    };
  }, [name, i18n]);
  return ready;
}

export function translate(key: string, values?: Values): string {
  return sentence(i18next, key, values);
}

// The page's translations: those a provider above gives, else the application's. Not
// react-i18next's hook, which copies the whole instance for every component that mounts: a
// window reloads in another language rather than changing it in place, so there is no change
// to follow.
export function usePageI18n(): I18n {
  return useContext(I18nContext)?.i18n ?? getI18n() ?? i18next;
}

export function useT(): (key: string, values?: Values) => string {
  const i18n = usePageI18n();
  return useCallback((key: string, values?: Values) => sentence(i18n, key, values), [i18n]);
}
