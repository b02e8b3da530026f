// The columns of the players table: what each sorts by, its tooltip, the container width from
// which it shows and its width in the grid.
import { statDef, StatKey, statName } from '../hud/stats';
import type { Translate } from '../format/translate';
import { msg } from '../i18n/msg';

export type ColumnKind = 'player' | 'site' | 'hands' | 'stat' | 'lastSeen' | 'note';

export interface PlayerColumn {
  id: string;
  kind: ColumnKind;
  // The `sort` sent, none for a column that is not sorted.
  sort: string | null;
  // Shown from this container width, in pixels (rem × 16).
  from: number;
  width: string;
  stat?: StatKey;
}

const REM = 16;
const statColumn = (stat: StatKey, from = 0): PlayerColumn => ({ id: stat, kind: 'stat', sort: stat, from, width: '3.75rem', stat });

export const PLAYER_COLUMNS: readonly PlayerColumn[] = [
  { id: 'player', kind: 'player', sort: 'name', from: 0, width: 'minmax(10rem, 1fr)' },
  { id: 'site', kind: 'site', sort: null, from: 54 * REM, width: '6.5rem' },
  { id: 'hands', kind: 'hands', sort: 'hands', from: 0, width: '4.5rem' },
  statColumn('vpip'),
  statColumn('pfr'),
  statColumn('threeBet'),
  statColumn('af'),
  statColumn('cbet', 44 * REM),
  statColumn('wtsd', 48 * REM),
  { id: 'lastSeen', kind: 'lastSeen', sort: 'lastSeen', from: 62 * REM, width: '6.5rem' },
  { id: 'note', kind: 'note', sort: null, from: 0, width: '2.5rem' },
];

export function shownColumns(width: number): PlayerColumn[] {
  return PLAYER_COLUMNS.filter((column) => column.from <= width);
}

export function gridTemplate(columns: readonly PlayerColumn[]): string {
  return columns.map((column) => column.width).join(' ');
}

const HEADS: Record<Exclude<ColumnKind, 'stat' | 'note'>, [string, string | null]> = {
  player: [msg('Player'), null],
  site: [msg('Site'), msg('Where you met them')],
  hands: [msg('Hands'), msg('Hands together')],
  lastSeen: [msg('Last seen'), msg('When you last played with them')],
};

// The head's text and what its sort hint names ("Sort by {{column}}"): the column's tooltip,
// else its lower-cased label; a statistic's label and long name.
export function columnHead(column: PlayerColumn, t: Translate): { label: string; about: string | null } {
  if (column.kind === 'stat') {
    const def = statDef(column.stat!)!;
    return { label: def.label, about: statName(def, t) };
  }
  if (column.kind === 'note') return { label: t('Note'), about: null };
  const [label, tooltip] = HEADS[column.kind];
  return { label: t(label), about: tooltip ? t(tooltip) : t(label).toLowerCase() };
}
