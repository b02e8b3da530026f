// The page of an overlay window: binds `TableOverlay` to the core. It listens for its state
// and the cursor, turns every action into an overlay command (each failure logged with its
// own sentence, the optimistic state kept until the next state), keeps the table-only panel
// places and hands the keyboard over while a note is typed.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { isDesktop } from '../platform/desktop';
import { callCommand } from '../platform/commands';
import { listen } from '../platform/events';
import { logFailure } from '../platform/logging';
import { Rect, TablePoint } from '../hud/geometry';
import { LUCKYDUCK } from '../hud/players';
import { hudForTable, readHudSettings, DragKey } from '../hud/settings';
import { nextTemplateName } from '../hud/templates';
import { noteKey, NotesMap } from '../hud/notes/noteKey';
import { useNotes } from '../hud/notes/useNotes';
import { useDrawingArea } from './drawingArea';
import { HoverRelay } from './hoverRelay';
import { startOverlaySources } from './overlaySources';
import { canTurnSeats, heroScreenSeatOf, OverlayState, overlayLookOf, readOverlayState, seatPanels, turnedHeroSeat } from './overlayState';
import { PanelRect } from './panelReport';
import {
  keptPositions,
  ownPlaces,
  PlaceCommand,
  placesAfterDrop,
  placesAfterPutBack,
  placesAfterSwitch,
  PlacesStep,
  TableOnlyPlaces,
} from './tableOnlyPlaces';
import { TableOverlay } from './TableOverlay';

export const SAMPLE_NOTE = 'Calls too wide before the flop. Folds to big bets on the river.';
const PAGE_START = new Date().toISOString();

// The last messages of the core, and the first and last rectangles reported to it, kept where
// the end-to-end checks read them.
export interface OverlayMessages {
  state?: unknown;
  covered?: unknown;
  pointer?: boolean;
  firstPanels?: PanelRect[];
  panels?: PanelRect[];
}

declare global {
  interface Window {
    __tarvoOverlay?: OverlayMessages;
  }
}

const PLACE_FAILURES: Record<PlaceCommand['command'], string> = {
  overlay_panel_dropped: 'Could not keep where the panel was put',
  overlay_panel_reset: 'Could not put the panel back',
  overlay_table_only_positions: 'Could not keep whether panels are remembered',
};

// Sends a command; a failure is logged with the sentence given. Outside the shell nothing is sent.
function send(command: string, args: Record<string, unknown> | undefined, failure: string): void {
  if (!isDesktop()) return;
  callCommand(command, args).catch((error) => logFailure(failure, error));
}

function sampleState(): unknown {
  const counters = { hands: LUCKYDUCK.hands, ...LUCKYDUCK.stats };
  const names = ['luckyduck', 'RiverRat', 'nitbox', 'Hero', 'fold_pls', 'calldown'];
  return {
    site: 'pokerstars',
    tableSize: 6,
    heroSeat: 4,
    heroScreenSeat: 3,
    seats: names.map((player, i) => ({ seat: i + 1, player, counters })),
    positions: {},
    panelSize: 'm',
    barAt: null,
    tableOnlyPositions: false,
    hud: {},
    waiting: false,
    simulated: true,
    lab: false,
  };
}

export function OverlayApp() {
  const [raw, setRaw] = useState<unknown>(() => (isDesktop() ? null : sampleState()));
  const [pointerOver, setPointerOver] = useState(false);
  const [pressedElsewhere, setPressedElsewhere] = useState(0);
  const [covered, setCovered] = useState<Rect[]>([]);
  const drawingArea = useDrawingArea();
  const [tableOnly, setTableOnly] = useState<TableOnlyPlaces | null>(null);

  useEffect(() => {
    if (!isDesktop()) return;
    const hover = new HoverRelay(document);
    const messages: OverlayMessages = {};
    window.__tarvoOverlay = messages;
    const stop = startOverlaySources(
      (event, handler) => listen(event, handler),
      () => callCommand('overlay_state'),
      {
        state: (value) => {
          messages.state = value;
          setRaw(value);
        },
        pointer: (over) => {
          messages.pointer = over;
          setPointerOver(over);
          if (!over) hover.left();
        },
        cursor: ({ x, y }) => hover.cursor(x, y),
        pressedElsewhere: () => setPressedElsewhere((n) => n + 1),
        covered: (rects) => {
          messages.covered = rects;
          setCovered(rects);
        },
      },
      logFailure,
    );
    return () => {
      stop();
      hover.stop();
    };
  }, []);

  const state: OverlayState | null = useMemo(() => (raw === null ? null : readOverlayState(raw)), [raw]);
  const simulated = state?.simulated ?? false;
  const { notes: storedNotes, save } = useNotes(state !== null, false, !isDesktop() || simulated);

  const look = state ? overlayLookOf(state) : 'pokerstars';
  const heroAt = state ? heroScreenSeatOf(state, look) : null;
  const panels = useMemo(() => (state ? seatPanels(state, heroAt) : []), [state, heroAt]);
  // The settings by value: every state is a new object, but its HUD section seldom changes, and
  // new settings draw every panel again.
  const hudText = JSON.stringify(state?.hud ?? null);
  const tableSize = state?.tableSize;
  const settings = useMemo(() => hudForTable(readHudSettings(JSON.parse(hudText)), tableSize), [hudText, tableSize]);

  // On simulated tables with no note at all, the first other player shows a sample note.
  const notes: NotesMap | null = useMemo(() => {
    if (!storedNotes || !state || !simulated) return storedNotes;
    if (panels.some((p) => storedNotes[noteKey(state.site, p.player.name)])) return storedNotes;
    const first = panels.find((p) => !p.hero);
    return first ? { ...storedNotes, [noteKey(state.site, first.player.name)]: { note: SAMPLE_NOTE, updatedAt: PAGE_START } } : storedNotes;
  }, [storedNotes, state, simulated, panels]);

  const ownTableOnly = useMemo(() => (state ? ownPlaces(tableOnly, state) : {}), [state, tableOnly]);
  const positions = useMemo(
    () => (state ? keptPositions(state.positions, state.tableOnlyPositions, ownTableOnly) : {}),
    [state, ownTableOnly],
  );

  const onPanelsLaidOut = useCallback((list: PanelRect[]) => {
    const messages = window.__tarvoOverlay;
    if (messages) {
      messages.firstPanels ??= list;
      messages.panels = list;
    }
    send('overlay_panels', { panels: list }, 'Could not say where the panels are');
  }, []);
  const onDraggingChange = useCallback(
    (dragging: boolean) => send('overlay_dragging', { dragging }, 'Could not say that a panel is dragged'),
    [],
  );
  const onCursorChange = useCallback((resize: boolean) => send('overlay_cursor', { resize }, 'Could not change the cursor'), []);
  const onTypingChange = useCallback(
    (take: boolean) => send('overlay_keyboard', { take }, 'Could not hand the keyboard over for a note'),
    [],
  );

  if (!state || !drawingArea) return null;

  // The table-only places a gesture leaves (kept when they changed) and its commands, in order.
  const placesStep = (step: PlacesStep) => {
    if (step.places !== tableOnly) setTableOnly(step.places);
    for (const { command, args } of step.send) send(command, args, PLACE_FAILURES[command]);
  };
  const onPanelDropped = (seat: number, at: TablePoint) =>
    placesStep(placesAfterDrop(tableOnly, state, state.tableOnlyPositions, seat, at));
  const onPanelReset = (seat: number) => placesStep(placesAfterPutBack(tableOnly, state, state.positions, seat));
  const onTableOnlyPositionsChange = (on: boolean) => placesStep(placesAfterSwitch(tableOnly, state, on));
  const canTurn = canTurnSeats(state);
  const onTurn = (steps: number) => {
    const seat = turnedHeroSeat(state, heroAt, steps);
    if (seat !== null) send('overlay_hero_seat', { seat }, 'Could not keep where you sit');
  };

  return (
    <TableOverlay
      site={state.site}
      panels={panels}
      tableSize={state.tableSize}
      positions={positions}
      settings={settings}
      notes={notes}
      onSaveNote={(player, text) => save(state.site, player, text)}
      onTypingChange={onTypingChange}
      drawingArea={drawingArea}
      pointerOverAPanel={pointerOver}
      pressedElsewhere={pressedElsewhere}
      covered={covered}
      onPanelsLaidOut={onPanelsLaidOut}
      onDraggingChange={onDraggingChange}
      onPanelDropped={onPanelDropped}
      onPanelReset={onPanelReset}
      seats={canTurn ? { chosen: heroAt, onTurn } : undefined}
      waiting={state.waiting}
      onPanelsReset={() => {
        setTableOnly(null);
        send('overlay_reset_positions', undefined, 'Could not reset the panels');
      }}
      panelSize={state.panelSize}
      onPanelSizeChange={(size) => send('overlay_panel_size', { size }, "Could not keep the panels' size")}
      onHudWidthChange={(format, width) => send('overlay_hud_width', { format, width }, "Could not keep the HUD's width")}
      onCursorChange={onCursorChange}
      onTemplateChange={(id) => send('overlay_hud_template', { id }, 'Could not switch to the HUD template')}
      onTemplateSave={() =>
        send('overlay_save_hud_template', { name: nextTemplateName(settings, 'Template') }, 'Could not keep the HUD as a template')
      }
      onCustomizeHud={() => send('overlay_customize_hud', { seats: state.tableSize }, 'Could not open Customize the HUD')}
      onDragKeyChange={(key: DragKey) => send('overlay_drag_key', { key }, 'Could not keep how panels are moved')}
      tableOnlyPositions={state.tableOnlyPositions}
      onTableOnlyPositionsChange={onTableOnlyPositionsChange}
      barAt={state.barAt}
      onBarMoved={(at) => send('overlay_bar_moved', { at }, 'Could not keep where the bar was put')}
      tableLook={look}
    />
  );
}
