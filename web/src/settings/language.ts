// Choosing the pages' language: Settings opens again after the reload; the same language does
// nothing. The window's pending saves are made first.
import { isLanguage, LANGUAGE_STORAGE_KEY } from '../i18n/languages';
import { reloadAfterSaves } from '../i18n';
import { logFailure } from '../platform/logging';
import { REOPEN_PAGE_KEY } from '../shell/route';

export function chooseLanguage(code: string, current: string, flush: () => Promise<void>): Promise<void> {
  if (!isLanguage(code) || code === current) return Promise.resolve();
  try {
    sessionStorage.setItem(REOPEN_PAGE_KEY, 'settings');
    localStorage.setItem(LANGUAGE_STORAGE_KEY, code);
  } catch (error) {
    logFailure('Could not keep the language', error);
    return Promise.resolve();
  }
  return reloadAfterSaves(flush);
}
