import i18next from 'i18next';
import { initReactI18next, useTranslation } from 'react-i18next';
import { useCallback } from 'react';
import englishPlurals from './english-plurals.json';
import { chooseLanguage, formatValues, isLanguage, Language, LANGUAGE_STORAGE_KEY, Translations, withPluralCategories } from './languages';

const loaders = import.meta.glob<{ default: Translations }>('./locales/*.json');

function storedLanguage(): string | null {
  try {
    return localStorage.getItem(LANGUAGE_STORAGE_KEY);
  } catch {
    return null;
  }
}

async function translationsOf(language: Language): Promise<Translations> {
  if (language === 'en') return {};
  const load = loaders[`./locales/${language}.json`];
  if (!load) return {};
  try {
    return withPluralCategories((await load()).default);
  } catch {
    return {};
  }
}

export async function startTranslations(): Promise<Language> {
  const language = chooseLanguage(storedLanguage(), typeof navigator === 'undefined' ? [] : (navigator.languages ?? []));
  await i18next.use(initReactI18next).init({
    lng: language,
    fallbackLng: 'en',
    // English sentences are the keys; only their plural forms need a table.
    resources: { en: { translation: englishPlurals }, [language]: { translation: await translationsOf(language) } },
    keySeparator: false,
    nsSeparator: false,
    interpolation: { escapeValue: false },
    returnEmptyString: false,
    react: { useSuspense: false },
  });
  document.documentElement.lang = language;
  // Another window that chose another language: this one follows it.
  window.addEventListener('storage', (event) => {
    if (event.key === LANGUAGE_STORAGE_KEY && isLanguage(event.newValue) && event.newValue !== language) window.location.reload();
  });
  return language;
}

export function translate(key: string, values?: Record<string, unknown>): string {
  return i18next.t(key, formatValues(values, i18next.language) as Record<string, unknown>) as string;
}

export function useT(): (key: string, values?: Record<string, unknown>) => string {
  const { i18n } = useTranslation();
  return useCallback(
    (key: string, values?: Record<string, unknown>) =>
      i18n.t(key, formatValues(values, i18n.language) as Record<string, unknown>) as string,
    [i18n],
  );
}
