// Setting the theme mode from a page: applied here at once, told to every window, then saved.
import { emitAll, subscribe } from '../platform/events';
import { logFailure } from '../platform/logging';
import { saveSettingsSection, type ThemeMode } from '../query/settings';
import { applyThemeMode, isThemeMode, THEME_EVENT } from '../shell/theme';

export function setThemeMode(mode: ThemeMode): void {
  applyThemeMode(mode);
  emitAll(THEME_EVENT, mode).catch((error) => logFailure('Could not tell the other windows of the theme', error));
  void saveSettingsSection('themeMode', mode, 'Could not save the theme');
}

// Every window applies the mode another window set.
export function followThemeOfOtherWindows(): () => void {
  return subscribe<unknown>(
    THEME_EVENT,
    (mode) => {
      if (isThemeMode(mode)) applyThemeMode(mode);
    },
    (error) => logFailure('Could not listen for the theme', error),
  );
}
