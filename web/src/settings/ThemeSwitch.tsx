// The quick theme switch of dialog headers: "Switch to {{mode}}".
import { Moon, Sun } from 'lucide-react';
import { useT } from '../i18n';
import { msg } from '../i18n/msg';
import { IconButton } from '../kit/Button';
import type { ThemeMode } from '../query/settings';
import { systemPrefersDark } from '../shell/theme';
import { nextThemeMode } from './generalRules';
import { setThemeMode } from './theme';

export const THEME_LABELS: Record<ThemeMode, string> = { light: msg('Light'), dark: msg('Dark'), system: msg('System') };

export function ThemeSwitch({ mode, onChange }: { mode: ThemeMode; onChange: (mode: ThemeMode) => void }) {
  const t = useT();
  const next = nextThemeMode(mode, systemPrefersDark());
  return (
    <IconButton
      label={t('Switch to {{mode}}', { mode: t(THEME_LABELS[next]) })}
      icon={next === 'dark' ? <Moon size={16} /> : <Sun size={16} />}
      onClick={() => {
        setThemeMode(next);
        onChange(next);
      }}
    />
  );
}
