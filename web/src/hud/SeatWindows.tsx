// "Around the seat": three windows of fixed statistics (whatever the chosen ones) around an
// empty cell the size of the seat plate, laid out wide, narrow or bare, below or beside the
// plate, mirrored when the seat lies on the right of the table.
import { CSSProperties, ReactNode } from 'react';
import { useT } from '../i18n';
import type { HudPanelProps } from './HudPanel';
import { panelBoxStyle, usePanelParts } from './HudPanel';
import { NameAndNote, PanelParts } from './panelFormats';
import type { HudSettings } from './settings';
import { StatTip } from './StatTip';
import { useStatTone, useToneStyle } from './StatValue';
import { StatKey, statDef, statText } from './stats';
import { usePanelContext } from './panelContext';

type Cell = [StatKey, string];

export const SEAT_WINDOWS: { top: Cell[][]; side: Cell[][]; bottom: Cell[][] } = {
  top: [
    [
      ['vpip', 'VPIP'],
      ['pfr', 'PFR'],
      ['threeBet', '3B'],
      ['af', 'AF'],
      ['wtsd', 'WTSD'],
    ],
    [
      ['stealCo', 'CO'],
      ['stealBtn', 'BTN'],
      ['stealSb', 'SB'],
      ['foldToStealBtn', 'F vBTN'],
      ['foldToStealSb', 'F vSB'],
    ],
  ],
  side: [
    [
      ['cbetIp', 'CB IP'],
      ['cbetOop', 'CB OOP'],
    ],
    [
      ['foldToCbetIp', 'FCB IP'],
      ['foldToCbetOop', 'FCB OOP'],
    ],
    [
      ['wwsf', 'WWSF'],
      ['wsd', 'W$SD'],
    ],
  ],
  bottom: [
    [
      ['foldToThreeBet', 'F3B'],
      ['squeeze', 'SQZ'],
      ['fourBet', '4B'],
      ['foldToFourBet', 'F4B'],
      ['foldToCbet', 'FCB'],
    ],
  ],
};

export const SEAT_BORDER_DEFAULT = '#8b5cf6';
const GAP = 3;

function SeatCell({ parts, cell, bare }: { parts: PanelParts; cell: Cell; bare: boolean }) {
  const { locale } = usePanelContext();
  const toneOf = useStatTone();
  const toneStyle = useToneStyle();
  const [stat, label] = cell;
  const def = statDef(stat);
  const counter = parts.player.stats[stat] ?? { count: 0, total: 0 };
  if (!def) return null;
  return (
    <StatTip stat={stat} counter={counter} className="inline-flex min-w-[2.2em] flex-col items-center px-[0.2em] leading-tight">
      {!bare && (
        <span className="whitespace-nowrap opacity-60" style={{ fontSize: '0.6em', color: parts.settings.labelColor }}>
          {label}
        </span>
      )}
      <span className="font-bold tabular-nums" style={toneStyle(toneOf(stat, counter))}>
        {statText(def, counter, locale)}
      </span>
    </StatTip>
  );
}

function SeatWindow({
  name,
  header,
  rows,
  parts,
  bare,
  style,
}: {
  name: 'top' | 'side' | 'bottom';
  header: ReactNode;
  rows: Cell[][];
  parts: PanelParts;
  bare: boolean;
  style: CSSProperties;
}) {
  return (
    <div
      data-seat-window={name}
      className="rounded-md border px-[0.3em] py-[0.15em]"
      style={{ ...panelBoxStyle(parts.settings), ...style }}
    >
      <div className="flex items-center justify-between gap-[0.4em] whitespace-nowrap" style={{ fontSize: '0.8em' }}>
        {header}
      </div>
      {rows.map((row, i) => (
        <div key={i} className="flex justify-between gap-[0.1em]">
          {row.map((cell) => (
            <SeatCell key={cell[0]} parts={parts} cell={cell} bare={bare} />
          ))}
        </div>
      ))}
    </div>
  );
}

interface Placement {
  row: number;
  column: number;
  rowSpan?: number;
}

// Where the gap cell and the three windows stand in the grid, before mirroring.
export function seatArrangement(
  narrow: boolean,
  beside: boolean,
): { columns: number; gap: Placement; top: Placement; bottom: Placement; side: Placement } {
  if (!narrow && !beside)
    return {
      columns: 2,
      gap: { row: 1, column: 1 },
      top: { row: 2, column: 1 },
      bottom: { row: 3, column: 1 },
      side: { row: 1, column: 2, rowSpan: 3 },
    };
  if (!narrow)
    return {
      columns: 3,
      gap: { row: 1, column: 1, rowSpan: 2 },
      top: { row: 1, column: 2 },
      bottom: { row: 2, column: 2 },
      side: { row: 1, column: 3, rowSpan: 2 },
    };
  if (!beside)
    return {
      columns: 1,
      gap: { row: 1, column: 1 },
      top: { row: 2, column: 1 },
      bottom: { row: 3, column: 1 },
      side: { row: 4, column: 1 },
    };
  return {
    columns: 2,
    gap: { row: 1, column: 1, rowSpan: 3 },
    top: { row: 1, column: 2 },
    bottom: { row: 2, column: 2 },
    side: { row: 3, column: 2 },
  };
}

function gridPlace(p: Placement, columns: number, mirrored: boolean): CSSProperties {
  const column = mirrored ? columns + 1 - p.column : p.column;
  return { gridRow: p.rowSpan ? `${p.row} / span ${p.rowSpan}` : p.row, gridColumn: column };
}

export function SeatWindows(props: HudPanelProps & { settings: HudSettings }) {
  const t = useT();
  const parts = usePanelParts(props);
  const bare = props.bare ?? false;
  const narrow = bare || (props.narrow ?? false);
  const beside = props.beside ?? false;
  const mirrored = props.sideLeft ?? false;
  const plate = props.plate ?? { width: 194, height: 58 };
  const arrangement = seatArrangement(narrow, beside);
  const border = props.settings.borderColor ?? SEAT_BORDER_DEFAULT;
  const place = (p: Placement) => gridPlace(p, arrangement.columns, mirrored);
  const windowStyle: CSSProperties = { borderColor: border, alignSelf: 'start' };
  const side = narrow ? [SEAT_WINDOWS.side.flat()] : SEAT_WINDOWS.side;
  return (
    <div
      data-player={props.player.name}
      data-hud-format="seatTarvo"
      data-seat-layout={bare ? 'bare' : narrow ? 'narrow' : 'wide'}
      data-beside={beside ? 'true' : 'false'}
      className="inline-grid"
      style={{
        gap: GAP,
        gridTemplateColumns: `repeat(${arrangement.columns}, max-content)`,
        fontFamily: panelBoxStyle(props.settings).fontFamily,
        fontSize: props.settings.fontSize + 2,
      }}
    >
      <div
        data-seat-gap=""
        style={{ ...place(arrangement.gap), width: plate.width, height: plate.height, alignSelf: beside ? 'end' : 'start' }}
      />
      <SeatWindow
        name="top"
        parts={parts}
        bare={bare}
        rows={SEAT_WINDOWS.top}
        style={{ ...windowStyle, ...place(arrangement.top) }}
        header={
          <>
            <NameAndNote parts={parts} ems={12} />
            <span style={parts.handsStyle}>{t('{{count}} hands', { count: props.player.hands })}</span>
          </>
        }
      />
      <SeatWindow
        name="bottom"
        parts={parts}
        bare={bare}
        rows={SEAT_WINDOWS.bottom}
        style={{ ...windowStyle, ...place(arrangement.bottom) }}
        header="3-bet"
      />
      <SeatWindow name="side" parts={parts} bare={bare} rows={side} style={{ ...windowStyle, ...place(arrangement.side) }} header="Flop" />
    </div>
  );
}
