// The players table: a sticky head of sortable columns over the rows drawn for the scroll
// position (44 pixels each, empty space standing for the others), rows of pages not read yet
// drawn as pulsing placeholders. A row (or its name) makes itself active and opens its player.
import { forwardRef, ReactNode } from 'react';
import { StickyNote } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { labelOf, type PlayerLabels } from '../hud/labels';
import { noteKey, type NotesMap } from '../hud/notes/noteKey';
import { siteName } from '../hud/sites';
import { statDef, type StatKey } from '../hud/stats';
import type { Pair } from '../hud/types';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { SortHead } from '../kit/SortHead';
import { Tooltip } from '../kit/Tooltip';
import { whole } from '../format/numbers';
import { counterOf } from '../stats/statRecords';
import { ChosenTones, toneText } from '../stats/toneColors';
import { plainValue } from '../stats/values';
import { OwnBands, shownTone, usualRange } from '../stats/verdict';
import { rowAt, type ShownList } from './listPages';
import { ROW_HEIGHT } from './listWindow';
import { columnHead, gridTemplate, type PlayerColumn } from './playerColumns';
import { PlayerName } from './PlayerName';
import type { PlayerRow } from './playerRecords';
import { lastSeenDay } from './seenTimes';

export interface PlayersTableProps {
  columns: readonly PlayerColumn[];
  list: ShownList | null;
  drawn: { first: number; last: number };
  sort: string;
  descending: boolean;
  onSort: (sort: string) => void;
  labels: PlayerLabels | null;
  notes: NotesMap | null;
  screenNames: readonly string[];
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  active: number | null;
  opened: { site: string; name: string } | null;
  onPick: (index: number, row: PlayerRow) => void;
  zone: string;
  onScroll: (scrollTop: number) => void;
}

function StatCell({
  stat,
  pair,
  colors,
  ownBands,
  seats,
}: {
  stat: StatKey;
  pair: Pair;
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
}) {
  const { i18n } = useTranslation();
  const def = statDef(stat)!;
  const tone = shownTone(def, pair, usualRange(def, ownBands, seats).bands);
  const shown = toneText(tone, colors);
  return (
    <span className={`tabular-nums ${shown.className}`} style={shown.style} data-stat-cell={stat}>
      {plainValue(def, pair, numberLocale(i18n.language))}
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

// The height of the sticky head, above the first row.
export const HEAD_HEIGHT = 36;

export const PlayersTable = forwardRef<HTMLDivElement, PlayersTableProps>(function PlayersTable(props, scroller) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const { columns, list, drawn } = props;
  const template = gridTemplate(columns);
  const total = list?.total ?? 0;
  const rows: ReactNode[] = [];
  for (let index = drawn.first; index < drawn.last; index++) {
    const row = rowAt(list, index);
    if (!row) {
      rows.push(
        <div key={`wait-${index}`} role="row" className="flex items-center px-3" style={{ height: ROW_HEIGHT }} data-row-waiting={index}>
          <span className="h-3 w-full animate-pulse rounded bg-line/60" />
        </div>,
      );
      continue;
    }
    const key = noteKey(row.site, row.name);
    const isActive = props.active === index;
    const isOpen = props.opened?.site === row.site && props.opened.name === row.name;
    rows.push(
      <div
        key={`${key}-${index}`}
        role="row"
        aria-selected={isActive || isOpen}
        className={`group grid cursor-pointer items-center gap-2 border-b border-line/60 px-3 text-sm ${
          isOpen ? 'bg-accent/10' : isActive ? 'bg-raised' : 'hover:bg-raised/60'
        } ${isActive ? 'outline outline-1 -outline-offset-1 outline-accent/60' : ''}`}
        style={{ gridTemplateColumns: template, height: ROW_HEIGHT }}
        data-player-row={index}
        data-site={row.site}
        data-name={row.name}
        data-active={isActive || undefined}
        onClick={() => props.onPick(index, row)}
      >
        {columns.map((column) => (
          <span key={column.id} role="cell" className={`min-w-0 ${column.kind === 'player' ? '' : 'text-right'}`}>
            {column.kind === 'player' ? (
              <PlayerName name={row.name} label={labelOf(props.labels, row.site, row.name)} you={props.screenNames.includes(row.name)} />
            ) : column.kind === 'site' ? (
              <span className="text-muted">{siteName(row.site)}</span>
            ) : column.kind === 'hands' ? (
              <span className="tabular-nums">{whole(row.counters.hands, locale)}</span>
            ) : column.kind === 'stat' ? (
              <StatCell
                stat={column.stat!}
                pair={counterOf(row.counters, column.stat!)}
                colors={props.colors}
                ownBands={props.ownBands}
                seats={props.seats}
              />
            ) : column.kind === 'lastSeen' ? (
              <span className="tabular-nums text-muted">{lastSeenDay(row.lastSeen, locale, props.zone) ?? '–'}</span>
            ) : (
              <NoteCell note={props.notes?.[key]?.note} />
            )}
          </span>
        ))}
      </div>,
    );
  }
  return (
    <div
      ref={scroller}
      role="table"
      aria-label={t('Players')}
      aria-rowcount={total}
      className="min-h-0 flex-1 overflow-y-auto rounded-lg border border-line"
      onScroll={(event) => props.onScroll(event.currentTarget.scrollTop)}
      data-players-table=""
    >
      <div
        role="row"
        className="sticky top-0 z-10 grid items-center gap-2 border-b border-line bg-surface px-3 text-xs text-muted"
        style={{ gridTemplateColumns: template, height: HEAD_HEIGHT }}
      >
        {columns.map((column) => {
          const head = columnHead(column, t);
          const sorted = column.sort !== null && props.sort === column.sort;
          return (
            <span
              key={column.id}
              role="columnheader"
              aria-sort={sorted ? (props.descending ? 'descending' : 'ascending') : undefined}
              className={column.kind === 'player' ? '' : 'text-right'}
              data-column={column.id}
            >
              {column.kind === 'note' ? (
                <span role="img" aria-label={head.label} className="inline-flex">
                  <StickyNote size={14} aria-hidden />
                </span>
              ) : column.sort === null ? (
                <span title={head.about ?? undefined}>{head.label}</span>
              ) : (
                <SortHead
                  column={head.label}
                  about={head.about ?? undefined}
                  direction={sorted ? (props.descending ? 'desc' : 'asc') : null}
                  onSort={() => props.onSort(column.sort!)}
                />
              )}
            </span>
          );
        })}
      </div>
      <div style={{ height: drawn.first * ROW_HEIGHT }} />
      {rows}
      <div style={{ height: Math.max(0, total - drawn.last) * ROW_HEIGHT }} />
    </div>
  );
});
