// A tournament's shown name: the kept summary's name; else its game, with ", {{count}}
// players" when the player count is known; else "Tournament #{{id}}".
import type { Translate } from './translate';

export interface TournamentTitleFacts {
  name: string | null;
  game: string;
  players: number | null;
}

export function tournamentName(title: TournamentTitleFacts | null, id: number, t: Translate): string {
  if (title?.name) return title.name;
  if (title?.game) return title.players ? t('{{game}}, {{count}} players', { game: title.game, count: title.players }) : title.game;
  return t('Tournament #{{id}}', { id: String(id) });
}
