// The theme's colours as "#rrggbb", read from the page's colour variables, for the drawings
// that mix colours in script (the web view has no `color-mix()` nor `oklch()`), read again when
// the theme changes.
import { useMemo } from 'react';
import { useTableTheme } from '../table/theme';

export interface ThemeColors {
  surface: string;
  raised: string;
  line: string;
  ink: string;
  muted: string;
  accent: string;
  positive: string;
  negative: string;
  cold: string;
  hot: string;
}

const NAMES = ['surface', 'raised', 'line', 'ink', 'muted', 'accent', 'positive', 'negative', 'cold', 'hot'] as const;

// "250 250 251" as "#fafafb"; gray when it cannot be read.
export function hexOfChannels(text: string): string {
  const channels = text.trim().split(/\s+/).map(Number);
  if (channels.length !== 3 || channels.some((c) => !Number.isFinite(c))) return '#808080';
  return `#${channels
    .map((c) =>
      Math.round(Math.min(255, Math.max(0, c)))
        .toString(16)
        .padStart(2, '0'),
    )
    .join('')}`;
}

function readThemeColors(): ThemeColors {
  const style = typeof document === 'undefined' ? null : getComputedStyle(document.documentElement);
  return Object.fromEntries(
    NAMES.map((name) => [name, hexOfChannels(style?.getPropertyValue(`--${name}`) ?? '')]),
  ) as unknown as ThemeColors;
}

export function useThemeColors(): ThemeColors {
  const theme = useTableTheme();
  return useMemo(() => {
    void theme;
    return readThemeColors();
  }, [theme]);
}
