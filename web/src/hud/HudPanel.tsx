// One player's HUD panel in the format the settings choose. The same panel is drawn over live
// tables, in the previews of the HUD editor, over the layout screen's sample table and over the
// replayer's tables.
import { CSSProperties, ReactNode, useContext } from 'react';
import { useTranslation } from 'react-i18next';
import { numberLocale } from '../i18n/languages';
import { hudStyleOf, panelBackground, withOpacity } from './colors';
import { handCountText } from './handCount';
import { NoteMark } from './NoteMark';
import { PanelContext } from './panelContext';
import { FittedPanel } from './FittedPanel';
import './fonts';
import { FORMAT_DRAWINGS, PanelParts } from './panelFormats';
import { SeatWindows } from './SeatWindows';
import { DEFAULT_HUD_SETTINGS, fontStackOf, HudSettings, isWidthAdjustable } from './settings';
import { StatKey, statRows } from './stats';
import type { HudPlayer } from './types';

export interface HudPanelProps {
  player: HudPlayer;
  // The settings in force at the table (after `hudForTable`); the defaults when absent.
  settings?: HudSettings;
  // Rows of statistic keys that replace the settings' own rows.
  layout?: StatKey[][];
  // The least width of the panel in pixels.
  minWidth?: number;
  // The player's note, null for none; absent when notes are not shown.
  note?: string | null;
  // True where notes can be read but not written.
  notesToRead?: boolean;
  // Around the seat: the seat plate's size divided by the scale.
  plate?: { width: number; height: number };
  // Around the seat: the seat lies on the right, so the windows extend to the left.
  sideLeft?: boolean;
  // Around the seat: the narrow and the bare (label-less narrow) layouts.
  narrow?: boolean;
  bare?: boolean;
  // Around the seat: the windows go beside the plate instead of below it.
  beside?: boolean;
}

// The panel's font size in pixels: the setting plus 2.
export function panelFontSize(settings: HudSettings): number {
  return settings.fontSize + 2;
}

export function panelBoxStyle(settings: HudSettings): CSSProperties {
  const style = hudStyleOf(settings);
  return {
    fontFamily: fontStackOf(settings.fontFamily),
    fontSize: panelFontSize(settings),
    fontWeight: style.fontWeight,
    color: style.textColor,
    background: settings.backgroundTransparency >= 100 ? 'transparent' : panelBackground(settings),
    borderColor: settings.borderColor ?? withOpacity(style.textColor, 14),
  };
}

export function HudPanel(props: HudPanelProps) {
  const { i18n } = useTranslation();
  const outer = useContext(PanelContext);
  const settings = props.settings ?? outer.settings ?? DEFAULT_HUD_SETTINGS;
  const locale = numberLocale(i18n.language);
  const context = { settings, locale };
  const width = settings.widths?.[settings.format];
  const fitted = isWidthAdjustable(settings.format) && width !== undefined && !props.layout;
  return (
    <PanelContext.Provider value={context}>
      {settings.format === 'seatTarvo' ? (
        <SeatWindows {...props} settings={settings} />
      ) : fitted ? (
        <FittedPanel {...props} settings={settings} width={width} />
      ) : (
        <PlainPanel {...props} settings={settings} />
      )}
    </PanelContext.Provider>
  );
}

// The parts every format draws from: name, note mark, hand count and the statistics.
export function usePanelParts(props: HudPanelProps & { settings: HudSettings }): PanelParts {
  const { settings, player } = props;
  const { locale } = useContext(PanelContext);
  const style = hudStyleOf(settings);
  const rows = props.layout ?? statRows(settings.visibleStats, settings.customStats, 3);
  const noteMark: ReactNode =
    props.note === undefined ? null : <NoteMark player={player.name} note={props.note} notesToRead={props.notesToRead} />;
  return {
    settings,
    player,
    rows,
    stats: rows.flat(),
    hands: handCountText(player.hands, locale),
    layoutGiven: props.layout !== undefined,
    noteMark,
    nameStyle: { color: style.nameColor, textShadow: style.nameShadow },
    handsStyle: { color: style.handsColor, opacity: style.handsColor ? 1 : 0.75 },
  };
}

export function PlainPanel(props: HudPanelProps & { settings: HudSettings }) {
  const parts = usePanelParts(props);
  const Draw = FORMAT_DRAWINGS[props.settings.format];
  return (
    <div
      data-player={props.player.name}
      data-hud-format={props.settings.format}
      className="inline-block rounded-md border"
      style={{ ...panelBoxStyle(props.settings), minWidth: props.minWidth }}
    >
      <Draw parts={parts} />
    </div>
  );
}
