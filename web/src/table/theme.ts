// The page's theme for the drawings: "dark" while the root element carries the `dark` class,
// else "light", followed live.
import { useSyncExternalStore } from 'react';

export type TableTheme = 'light' | 'dark';

function currentTheme(): TableTheme {
  if (typeof document === 'undefined') return 'dark';
  return document.documentElement.classList.contains('dark') ? 'dark' : 'light';
}

function follow(onChange: () => void): () => void {
  if (typeof MutationObserver === 'undefined') return () => {};
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ['class'] });
  return () => observer.disconnect();
}

export function useTableTheme(): TableTheme {
  return useSyncExternalStore(follow, currentTheme, () => 'dark');
}
