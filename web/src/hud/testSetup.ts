// Translations for tests that draw panels: English, with its plural forms.
import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import englishPlurals from '../i18n/english-plurals.json';

export async function englishForTests(): Promise<void> {
  if (i18next.isInitialized) return;
  await i18next.use(initReactI18next).init({
    lng: 'en',
    resources: { en: { translation: englishPlurals } },
    keySeparator: false,
    nsSeparator: false,
    interpolation: { escapeValue: false },
    react: { useSuspense: false },
  });
}
