// The settings section "players": the colours of the players' statistics (`colors` with
// `cold` and `hot`, each "#rrggbb" kept in lower case or null for the theme's own). Anything
// else reads as null; a change saves the section merged into what is stored then.
import { isPlainObject } from '../query/jsonValues';
import { saveSectionChange, type Settings } from '../query/settings';
import type { ChosenTones } from '../stats/toneColors';

const colorOf = (value: unknown): string | null =>
  typeof value === 'string' && /^#[0-9a-fA-F]{6}$/.test(value) ? value.toLowerCase() : null;

export function readPlayersColors(section: unknown): ChosenTones {
  const colors = isPlainObject(section) && isPlainObject(section.colors) ? section.colors : {};
  return { cold: colorOf(colors.cold), hot: colorOf(colors.hot) };
}

export function savePlayersColors(colors: ChosenTones): Promise<Settings | null> {
  return saveSectionChange(
    'players',
    (stored) => ({ ...(isPlainObject(stored) ? stored : {}), colors }),
    'Could not save the Players settings',
  );
}
