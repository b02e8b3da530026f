// The fitted form of the formats whose width can be changed: the statistics fitted into rows
// for the stored width, at one of the width stops measured for the format.
import { createContext, Fragment, memo, ReactNode, useContext, useMemo } from 'react';
import { PanelContext } from './panelContext';
import type { HudPanelProps } from './HudPanel';
import { panelBoxStyle, PlainPanel, usePanelParts } from './HudPanel';
import { chunk, CompactLines, Extended, Hands, JoinedValues, NameAndNote, OneLineGrid, PanelParts, Tiles } from './panelFormats';
import { MEASURED_PLAYER, useWidthStops } from './useWidthStops';
import { HudSettings, WIDTH_UNIT } from './settings';
import type { StatKey } from './stats';
import { stopForWidth, WidthStop } from './widthStops';

// One format drawn at a stop; `oneLine` draws the measuring line of compact and the grid formats.
function FittedDrawing({ parts, stop, columns, oneLine }: { parts: PanelParts; stop?: WidthStop; columns?: number; oneLine?: boolean }) {
  const format = parts.settings.format;
  if (format === 'extended') return <Extended parts={parts} columns={columns ?? stop?.columns} />;
  if (format === 'tiles') return <Tiles parts={parts} columns={columns ?? stop?.columns} />;
  if (format === 'compact') {
    if (oneLine) {
      return (
        <div className="px-[0.4em] py-[0.2em] leading-tight">
          <NameAndNote parts={parts} />
          <div className="flex items-baseline gap-[0.3em] whitespace-nowrap">
            {parts.stats.map((stat, i) => (
              <span key={stat} data-item={i} className="inline-flex items-baseline gap-[0.3em]">
                {i > 0 && <span className="opacity-50">/</span>}
                <JoinedValues parts={parts} stats={[stat]} />
              </span>
            ))}
            <span data-item={parts.stats.length}>
              <Hands parts={parts} prefix="H: " />
            </span>
          </div>
        </div>
      );
    }
    // The last item measured is the hand count, which always ends the last line.
    const lines: StatKey[][] = stop?.lines
      ? stop.lines.map((line) => line.filter((i) => i < parts.stats.length).map((i) => parts.stats[i])).filter((line) => line.length > 0)
      : chunk(parts.stats, parts.stats.length);
    return (
      <div className="px-[0.4em] py-[0.2em] leading-tight">
        <NameAndNote parts={parts} />
        <CompactLines parts={parts} lines={lines} />
      </div>
    );
  }
  if (format === 'columns' || format === 'cells' || format === 'chips') {
    return oneLine || !stop?.grid ? (
      <OneLineGrid parts={parts} format={format} />
    ) : (
      <OneLineGrid parts={parts} format={format} columns={stop.grid.columns} nameSpan={stop.grid.nameSpan} />
    );
  }
  return <Hands parts={parts} />;
}

// A hidden copy, drawn again only when its settings or panel change.
const MeasuringCopy = memo(function MeasuringCopy({
  props,
  settings,
  columns,
  oneLine,
}: {
  props: HudPanelProps;
  settings: HudSettings;
  columns?: number;
  oneLine: boolean;
}) {
  const parts = usePanelParts({ ...props, settings, player: MEASURED_PLAYER, layout: undefined });
  const { locale } = useContext(PanelContext);
  return (
    <PanelContext.Provider value={{ settings, locale, measuring: true }}>
      <div className="inline-block rounded-md border" style={panelBoxStyle(settings)}>
        <FittedDrawing parts={parts} columns={columns} oneLine={oneLine} />
      </div>
    </PanelContext.Provider>
  );
});

// The width stops of the format in force, measured once for every panel of a page; without
// them each fitted panel measures its own.
export const WidthStopsContext = createContext<WidthStop[] | null>(null);

// The stops for panels drawn with these settings, with the hidden copies to draw for them (the
// caller puts `measuring` anywhere on the page and provides the stops to its panels through
// `WidthStopsContext`). `notes`: the panels show note marks.
export function useSharedWidthStops(settings: HudSettings, notes: boolean): { stops: WidthStop[]; measuring: ReactNode } {
  const copyProps = useMemo<HudPanelProps>(() => ({ player: MEASURED_PLAYER, note: notes ? null : undefined }), [notes]);
  return useWidthStops(settings, (copy) => <MeasuringCopy props={copyProps} {...copy} />);
}

export function FittedPanel(props: HudPanelProps & { settings: HudSettings; width: number }) {
  const { settings, width } = props;
  const parts = usePanelParts(props);
  const shared = useContext(WidthStopsContext);
  const own = useWidthStops(settings, (copy) => <MeasuringCopy props={props} {...copy} />, shared === null);
  const stops = shared ?? own.stops;
  const measuring = shared ? null : own.measuring;
  const stop = stopForWidth(stops, width * WIDTH_UNIT);
  const minWidth = Math.max(props.minWidth ?? 0, width * (settings.fontSize + 2));
  return (
    <Fragment>
      {stop ? (
        <div
          data-player={props.player.name}
          data-hud-format={settings.format}
          data-rows={stop.rows}
          className="inline-block rounded-md border"
          style={{ ...panelBoxStyle(settings), minWidth }}
        >
          <FittedDrawing parts={parts} stop={stop} />
        </div>
      ) : (
        <PlainPanel {...props} minWidth={minWidth} />
      )}
      {measuring}
    </Fragment>
  );
}
