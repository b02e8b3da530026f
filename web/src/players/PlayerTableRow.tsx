// One row of the players table, drawn again only when what it shows changes (a scroll draws
// only the rows it brings in): the player (label dot, avatar, name, "You"), the site, the
// hands, the statistics in their colours, the day last seen and the note mark with the note
// in its tooltip.
import { memo } from 'react';
import { StickyNote } from 'lucide-react';
import type { LabelColor } from '../hud/labels';
import { siteName } from '../hud/sites';
import { statDef, type StatKey } from '../hud/stats';
import type { Pair } from '../hud/types';
import { useT } from '../i18n';
import { Tooltip } from '../kit/Tooltip';
import { whole } from '../format/numbers';
import { counterOf } from '../stats/statRecords';
import { ChosenTones, toneText } from '../stats/toneColors';
import { plainValue } from '../stats/values';
import { OwnBands, shownTone, usualRange } from '../stats/verdict';
import { ROW_HEIGHT } from './listWindow';
import type { PlayerColumn } from './playerColumns';
import { PlayerName } from './PlayerName';
import type { PlayerRow } from './playerRecords';
import { lastSeenDay } from './seenTimes';

export function StatCell({
  stat,
  pair,
  colors,
  ownBands,
  seats,
  locale,
}: {
  stat: StatKey;
  pair: Pair;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  locale: string;
}) {
  const def = statDef(stat)!;
  const tone = shownTone(def, pair, usualRange(def, ownBands, seats).bands);
  const shown = toneText(tone, colors);
  return (
    <span className={`tabular-nums ${shown.className}`} style={shown.style} data-stat-cell={stat}>
      {plainValue(def, pair, locale)}
    </span>
  );
}

function NoteCell({ note }: { note: string | undefined }) {
  const t = useT();
  if (!note) return <span className="text-muted/50">·</span>;
  return (
    <Tooltip content={<span className="whitespace-pre-wrap break-words">{note}</span>}>
      <span role="img" aria-label={t('Has a note')} className="text-accent" data-note-mark="">
        <StickyNote size={15} aria-hidden />
      </span>
    </Tooltip>
  );
}

export interface PlayerTableRowProps {
  row: PlayerRow;
  index: number;
  columns: readonly PlayerColumn[];
  template: string;
  label: LabelColor | null;
  // Room kept for a label dot (while any player carries a label).
  labelSlot: boolean;
  you: boolean;
  note: string | undefined;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  active: boolean;
  open: boolean;
  onPick: (index: number, row: PlayerRow) => void;
  zone: string;
  locale: string;
}

export const PlayerTableRow = memo(function PlayerTableRow(props: PlayerTableRowProps) {
  const { row, index, active, open } = props;
  return (
    <div
      role="row"
      aria-selected={active || open}
      className={`group grid cursor-pointer items-center gap-2 border-b border-line/60 px-3 text-sm ${
        open ? 'bg-accent/10' : active ? 'bg-raised' : 'hover:bg-raised/60'
      } ${active ? 'outline outline-1 -outline-offset-1 outline-accent/60' : ''}`}
      style={{ gridTemplateColumns: props.template, height: ROW_HEIGHT }}
      data-player-row={index}
      data-site={row.site}
      data-name={row.name}
      data-active={active || undefined}
      onClick={() => props.onPick(index, row)}
    >
      {props.columns.map((column) => (
        <span key={column.id} role="cell" className={`min-w-0 ${column.kind === 'player' ? '' : 'text-right'}`}>
          {column.kind === 'player' ? (
            <PlayerName name={row.name} label={props.label} you={props.you} labelSlot={props.labelSlot} />
          ) : column.kind === 'site' ? (
            <span className="text-muted">{siteName(row.site)}</span>
          ) : column.kind === 'hands' ? (
            <span className="tabular-nums">{whole(row.counters.hands, props.locale)}</span>
          ) : column.kind === 'stat' ? (
            <StatCell
              stat={column.stat!}
              pair={counterOf(row.counters, column.stat!)}
              colors={props.colors}
              ownBands={props.ownBands}
              seats={props.seats}
              locale={props.locale}
            />
          ) : column.kind === 'lastSeen' ? (
            <span className="tabular-nums text-muted">{lastSeenDay(row.lastSeen, props.locale, props.zone) ?? '–'}</span>
          ) : (
            <NoteCell note={props.note} />
          )}
        </span>
      ))}
    </div>
  );
});
