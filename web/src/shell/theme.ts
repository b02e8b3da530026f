// The theme mode: "light", "dark" or "system" (following the system's colour-scheme
// preference, and its changes).
import type { ThemeMode } from '../query/settings';

let stopFollowing: (() => void) | undefined;

export function applyThemeMode(mode: ThemeMode): void {
  stopFollowing?.();
  stopFollowing = undefined;
  const root = document.documentElement;
  const set = (dark: boolean) => {
    root.classList.toggle('dark', dark);
    root.style.colorScheme = dark ? 'dark' : 'light';
  };
  if (mode === 'light' || mode === 'dark') {
    set(mode === 'dark');
    return;
  }
  const query = window.matchMedia('(prefers-color-scheme: dark)');
  set(query.matches);
  const onChange = (event: MediaQueryListEvent) => set(event.matches);
  query.addEventListener('change', onChange);
  stopFollowing = () => query.removeEventListener('change', onChange);
}

export const THEME_EVENT = 'theme:mode-changed';

export function isThemeMode(value: unknown): value is ThemeMode {
  return value === 'light' || value === 'dark' || value === 'system';
}

// Whether the computer prefers dark now.
export function systemPrefersDark(): boolean {
  return typeof window !== 'undefined' && window.matchMedia('(prefers-color-scheme: dark)').matches;
}
