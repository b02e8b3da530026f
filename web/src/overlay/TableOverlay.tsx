// The HUD over one table picture: a panel per seated player in the format, size and colours
// of the settings, the table bar and its card, the player pop-up and the compact notice. Every
// control and gesture exists only with its handler (the table-layout screen passes fewer).
// It reports the rectangles it draws, so that the window takes the mouse over them alone.
import {
  CSSProperties,
  PointerEvent as ReactPointerEvent,
  MouseEvent as ReactMouseEvent,
  memo,
  useCallback,
  useEffect,
  useMemo,
  useRef,
  useState,
} from 'react';
import { HudPanel, HudPanelProps } from '../hud/HudPanel';
import { useSharedWidthStops, WidthStopsContext } from '../hud/FittedPanel';
import { PanelContext, TipCovered, TipGeneration } from '../hud/panelContext';
import {
  fixedPanelWidth,
  hudScale,
  isTablePoint,
  panelSizeScale,
  pointOfRect,
  Rect,
  rectsOverlap,
  Size,
  TableLook,
  tablePictureArea,
  TablePoint,
} from '../hud/geometry';
import { noteKey, NoteRecord, NotesMap } from '../hud/notes/noteKey';
import { PlayerPopup } from '../hud/popup/PlayerPopup';
import { placeBeside } from '../hud/popup/placeBeside';
import { DragKey, FormatKey, HudSettings, HudTemplate } from '../hud/settings';
import { dragKeyHeld } from '../hud/dragKeys';
import type { SeatPanel } from '../hud/types';
import { useTranslation } from 'react-i18next';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { ClassicPopup } from './ClassicPopup';
import { CompactNotice } from './CompactNotice';
import { nextCrowded, NOT_CROWDED, revertCrowded } from './crowdedTable';
import { BAR_SIZE, barPlace, layoutPanels, movedInside } from './overlayLayout';
import { panelReport, PanelRect, reportSender } from './panelReport';
import { ModifierPress, pressMoved, pressOutcome, releaseOf } from './panelGesture';
import { OpenPopup, popupAfterClick, popupPanelOf } from './panelPopup';
import { coveredBy, panelShowing } from './panelVisibility';
import { MeasuredPanel, PanelMeasure, sameMeasure, useMeasured } from './Measured';
import { CARD_WIDTH, TableBar, TableCard } from './TableBar';
import { useSeatLayout } from './useSeatLayout';
import { useDragState } from './useDragState';
import { dragOutlived } from './dragSignal';
import { useDragSignal } from './useDragSignal';
import { useWidthDrag } from './useWidthDrag';
import { WidthHandle } from './WidthHandle';

export interface SeatsControl {
  chosen: number | null;
  onTurn: (steps: number) => void;
}

export interface TableOverlayProps {
  site: string;
  panels: SeatPanel[];
  tableSize: number;
  positions: Record<string, TablePoint>;
  settings: HudSettings;
  notes: NotesMap | null;
  onSaveNote?: (player: string, text: string) => Promise<unknown>;
  onTypingChange?: (take: boolean) => void;
  drawingArea: Size;
  pointerOverAPanel: boolean;
  pressedElsewhere?: number;
  covered?: Rect[];
  onPanelsLaidOut?: (panels: PanelRect[]) => void;
  onDraggingChange?: (dragging: boolean) => void;
  onPanelDropped?: (seat: number, at: TablePoint) => void;
  onPanelReset?: (seat: number) => void;
  seats?: SeatsControl;
  waiting?: boolean;
  onPanelsReset?: () => void;
  panelSize?: string;
  onPanelSizeChange?: (size: string) => void;
  onHudWidthChange?: (format: FormatKey, width: number) => void;
  onCursorChange?: (resize: boolean) => void;
  onTemplateChange?: (id: string) => void;
  onTemplateSave?: () => void;
  onCustomizeHud?: () => void;
  onDragKeyChange?: (key: DragKey) => void;
  tableOnlyPositions?: boolean;
  onTableOnlyPositionsChange?: (on: boolean) => void;
  barAt?: TablePoint | null;
  onBarMoved?: (at: TablePoint | null) => void;
  tableLook?: TableLook;
  // Leaves out the table's bar and its card: a sample table whose bar has nothing to do.
  withoutBar?: boolean;
}

interface PanelDrag {
  seat: number;
  pointer: number;
  from: { x: number; y: number };
  start: Rect;
  rect: Rect;
  moved: boolean;
}

interface BarDrag {
  pointer: number;
  from: { x: number; y: number };
  start: Rect;
  rect: Rect;
  moved: boolean;
}

interface LocalPlaces {
  against: Record<string, TablePoint>;
  drops: Record<number, TablePoint>;
  resets: number[];
}

const CARD_GAP = 6;
// One empty list for a table nothing covers: a new one would draw every tooltip again.
const NOTHING_COVERED: Rect[] = [];
const NO_RECT: Rect = { left: 0, top: 0, width: 0, height: 0 };

function sameSize(a: Size | undefined, b: Size): boolean {
  return !!a && a.width === b.width && a.height === b.height;
}

function moveBy(rect: Rect, left: number, top: number): Rect {
  return { left: rect.left + left, top: rect.top + top, width: rect.width, height: rect.height };
}

// A settings field as text that does not depend on the order of its keys.
function keyText(value: unknown): string {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return JSON.stringify(value) ?? '';
  const entries = Object.entries(value as Record<string, unknown>).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return JSON.stringify(entries);
}

export function TableOverlay(props: TableOverlayProps) {
  const look = props.tableLook ?? 'pokerstars';
  const panelSize = props.panelSize ?? 'm';
  const covered = props.covered ?? NOTHING_COVERED;
  const pressedElsewhere = props.pressedElsewhere ?? 0;
  const { i18n } = useTranslation();
  const t = useT();
  const locale = numberLocale(i18n.language);

  const [hidden, setHidden] = useState(false);
  const [cardOpen, setCardOpen] = useState(false);
  const [popup, setPopup] = useState<OpenPopup | null>(null);
  const [crowded, setCrowded] = useState(NOT_CROWDED);
  const [notice, setNotice] = useState(false);
  const [measured, setMeasured] = useState<Map<number, PanelMeasure>>(new Map());
  const [barSize, setBarSize] = useState<Size | null>(null);
  const [cardSize, setCardSize] = useState<Size>({ width: CARD_WIDTH, height: 300 });
  const [popupSize, setPopupSize] = useState<Size | null>(null);
  const [noticeSize, setNoticeSize] = useState<Size>({ width: 0, height: 0 });
  const [drag, dragNow, setDrag] = useDragState<PanelDrag>();
  const [barDrag, barDragNow, setBarDrag] = useDragState<BarDrag>();
  const [barDrop, setBarDrop] = useState<TablePoint | null>(null);
  const [local, setLocal] = useState<LocalPlaces>({ against: props.positions, drops: {}, resets: [] });
  const [modifier, setModifier] = useState(false);
  const [tipGeneration, setTipGeneration] = useState(0);
  const lastPress = useRef<ModifierPress | null>(null);
  const pressOnNote = useRef(false);
  const swallowClick = useRef(false);

  // Optimistic drops and resets hold only against the positions they were made on.
  const places = useMemo<LocalPlaces>(
    () => (local.against === props.positions ? local : { against: props.positions, drops: {}, resets: [] }),
    [local, props.positions],
  );

  // A crowded Winamax table goes compact (noticed once), until the picture grows or the user reverts.
  const pictureWidth = tablePictureArea(props.drawingArea, look).width;
  const crowdedNext = nextCrowded(crowded, {
    compactWhenCrowded: props.settings.compactWhenCrowded,
    format: props.settings.format,
    look,
    tableSize: props.tableSize,
    panels: props.panels.length,
    pictureWidth,
  });
  if (JSON.stringify(crowdedNext.state) !== JSON.stringify(crowded)) {
    setCrowded(crowdedNext.state);
    if (crowdedNext.notice) setNotice(true);
  }
  const format = crowdedNext.state.switched ? 'compact' : props.settings.format;
  const inForce = useMemo(() => {
    const withFormat: HudSettings = { ...props.settings, format };
    const fixed = fixedPanelWidth(props.tableSize, look, format);
    if (fixed !== null && withFormat.widths?.[format] === undefined) withFormat.widths = { ...withFormat.widths, [format]: fixed };
    return withFormat;
  }, [props.settings, format, props.tableSize, look]);

  // The width stops, measured once for every panel; the width drag moves between them.
  const notesShown = props.notes !== null;
  const widthStops = useSharedWidthStops(inForce, notesShown);
  const pictureForScale = tablePictureArea(props.drawingArea, look);
  const shownPanels = hidden ? [] : props.panels;
  const shownSeats = shownPanels.map((p) => p.screenSeat);
  // A drag whose panel went (its player left, the HUD was hidden) ends without a drop.
  if (dragOutlived(drag, shownSeats)) setDrag(null);
  const widthDrag = useWidthDrag({
    settings: inForce,
    stops: widthStops.stops,
    scale: layoutScale(pictureForScale, panelSize),
    onHudWidthChange: props.onHudWidthChange,
    onCursorChange: props.onCursorChange,
    onDraggingChange: props.onDraggingChange,
    seats: shownSeats,
  });
  const settings = widthDrag.settings;
  // One context value per settings and locale: a new one would draw every statistic again.
  const panelContext = useMemo(() => ({ settings, locale }), [settings, locale]);
  // The handle's texts, the same on every panel.
  const handleRows = widthDrag.handle?.rows ?? null;
  const handleText = widthDrag.handle
    ? {
        label: t('HUD width'),
        title: t('Drag to make the HUD wider or narrower'),
        value: handleRows === null ? undefined : t('{{count}} rows', { count: handleRows }),
      }
    : null;
  const aroundTheSeat = format === 'seatTarvo';

  // Measurements start again when what decides a panel's size changes (a width being dragged
  // aside: the panels are measured as they grow).
  const resting = widthDrag.resting;
  const sizingKey = [
    format,
    resting.fontFamily,
    resting.fontSize,
    keyText(resting.visibleStats),
    keyText(resting.customStats),
    keyText(resting.widths),
    resting.statValue,
  ].join('|');
  const measureKey = sizingKey;
  const [measuredFor, setMeasuredFor] = useState(measureKey);
  if (measuredFor !== measureKey) {
    setMeasuredFor(measureKey);
    setMeasured(new Map());
  }

  const kept = useMemo(() => {
    const merged: Record<number, TablePoint> = {};
    for (const [seat, at] of Object.entries(props.positions)) merged[Number(seat)] = at;
    Object.assign(merged, places.drops);
    for (const seat of places.resets) delete merged[seat];
    return merged;
  }, [props.positions, places]);

  const sizes = useMemo(() => new Map([...measured].map(([seat, m]) => [seat, m.size])), [measured]);
  const gapCentres = useMemo(
    () =>
      aroundTheSeat
        ? new Map(
            [...measured]
              .filter(([, m]) => m.seat)
              .map(([seat, m]) => [seat, { x: m.seat!.gap.left + m.seat!.gap.width / 2, y: m.seat!.gap.top + m.seat!.gap.height / 2 }]),
          )
        : undefined,
    [measured, aroundTheSeat],
  );
  const layout = layoutPanels({
    drawingArea: props.drawingArea,
    look,
    tableSize: props.tableSize,
    format,
    seats: shownSeats,
    measured: sizes,
    gapCentres,
    kept,
    panelSize,
    drag: drag ? { seat: drag.seat, rect: drag.rect } : null,
    widen: !widthDrag.dragging && !aroundTheSeat,
  });
  const R = layout.picture;
  const pictureSize = { width: R.width, height: R.height };

  // Around the seat: each panel's drawing against its plate, and the wide, narrow and bare steps.
  const seatLayout = useSeatLayout({
    on: aroundTheSeat,
    resetKey: [sizingKey, look, props.tableSize, R.width, R.height, panelSize].join('|'),
    seats: shownPanels.map((p) => p.screenSeat),
    tableSize: props.tableSize,
    look,
    picture: pictureSize,
    scale: layout.scale,
    measures: measured,
    rects: layout.rects,
    keptSeats: layout.keptSeats,
  });
  // A panel is ready once it is measured as it is drawn now.
  const ready = (seat: number) => measured.has(seat) && seatLayout.drawn(seat);

  // A press elsewhere (or the window moving) closes the pop-up and the card.
  const [seenPressed, setSeenPressed] = useState(pressedElsewhere);
  if (seenPressed !== pressedElsewhere) {
    setSeenPressed(pressedElsewhere);
    setPopup(null);
    setCardOpen(false);
  }
  // The pop-up closes when its seat empties or another player sits there.
  const popupPanel = popupPanelOf(popup, props.panels);
  if (popup && !popupPanel) setPopup(null);

  // The modifier of the drag key, followed on keys, pointer moves and pointer overs.
  const dragKey = props.settings.dragKey;
  useEffect(() => {
    const follow = (event: KeyboardEvent | PointerEvent) => setModifier(dragKey === 'none' || dragKeyHeld(event, dragKey));
    const forget = () => setModifier(dragKey === 'none');
    forget();
    window.addEventListener('keydown', follow, true);
    window.addEventListener('keyup', follow, true);
    window.addEventListener('pointermove', follow, true);
    window.addEventListener('pointerover', follow, true);
    window.addEventListener('blur', forget);
    return () => {
      window.removeEventListener('keydown', follow, true);
      window.removeEventListener('keyup', follow, true);
      window.removeEventListener('pointermove', follow, true);
      window.removeEventListener('pointerover', follow, true);
      window.removeEventListener('blur', forget);
    };
  }, [dragKey]);

  // Tooltips close when the pointer leaves every panel.
  const [pointerWas, setPointerWas] = useState(props.pointerOverAPanel);
  if (pointerWas !== props.pointerOverAPanel) {
    setPointerWas(props.pointerOverAPanel);
    if (!props.pointerOverAPanel) setTipGeneration((n) => n + 1);
  }

  const pageRects = new Map<number, Rect>();
  for (const [seat, rect] of layout.rects) pageRects.set(seat, moveBy(rect, R.left, R.top));
  const isCovered = (rect: Rect) => coveredBy(rect, covered);

  const waiting = props.waiting ?? false;
  const barBase = barSize ?? BAR_SIZE;
  const barLocal = barDrop;
  const barInPicture = barDrag?.moved
    ? barDrag.rect
    : barPlace(barLocal, props.barAt ?? null, [...layout.rects.values()], barBase, pictureSize);
  const barPage = moveBy(barInPicture, R.left, R.top);
  const cardPage = (() => {
    const left = Math.max(R.left, Math.min(R.left + R.width - cardSize.width, barPage.left + barPage.width / 2 - cardSize.width / 2));
    const below = barPage.top + barPage.height + CARD_GAP;
    const top = below + cardSize.height <= R.top + R.height ? below : barPage.top - CARD_GAP - cardSize.height;
    return { left, top: Math.max(R.top, top), width: cardSize.width, height: cardSize.height };
  })();

  const noticeInset = look === 'winamax' ? 31 : 4;
  let noticePage: Rect = {
    left: props.drawingArea.width - 4 - noticeSize.width,
    top: noticeInset,
    width: noticeSize.width,
    height: noticeSize.height,
  };
  if (rectsOverlap(noticePage, barPage)) noticePage = { ...noticePage, top: barPage.top + barPage.height + CARD_GAP };

  const saveNote = props.onSaveNote && popup ? (text: string) => props.onSaveNote!(popup.player, text) : undefined;
  const classic = props.settings.popupTemplate === 'classic' && !(popup?.tab === 'notes' && saveNote && props.notes !== null);
  const popupAnchor = popup ? pageRects.get(popup.seat) : undefined;
  const bounds = { left: 0, top: 0, width: props.drawingArea.width, height: props.drawingArea.height };
  const popupPage: Rect | null = (() => {
    if (!popup || !popupSize) return null;
    if (classic) {
      const width = Math.min(340, R.width - 16);
      const height = Math.min(440, R.height - 16);
      return { left: R.left + (R.width - width) / 2, top: R.top + (R.height - height) / 2, width, height };
    }
    if (!popupAnchor) return null;
    return placeBeside(popupAnchor, popupSize, bounds).rect;
  })();

  // The report: every panel to be shown measured, the bar measured, no panel dragged.
  const onPanelsLaidOut = props.onPanelsLaidOut;
  const sender = useMemo(() => reportSender((panels) => onPanelsLaidOut?.(panels)), [onPanelsLaidOut]);
  const showing = new Map(
    shownPanels.map((p) => [p.screenSeat, panelShowing(ready(p.screenSeat), pageRects.get(p.screenSeat) ?? NO_RECT, covered)]),
  );
  const panelBoxes = shownPanels.flatMap((p): (Rect | null)[] => {
    if (!showing.get(p.screenSeat)?.reported) return [null];
    // Around the seat the window takes the mouse over the three windows, not the plate between.
    const windows = seatLayout.windowsOf(p.screenSeat);
    if (windows) return windows.map((w) => moveBy(w, R.left, R.top));
    return [pageRects.get(p.screenSeat) ?? null];
  });
  const report = panelReport({
    offset: { left: 0, top: 0 },
    panels: panelBoxes,
    dragging: drag !== null,
    popup: popup ? popupPage : null,
    notice: notice ? noticePage : null,
    bar: barSize === null ? null : cardOpen ? [barPage, cardPage] : [barPage],
  });
  const reportText = JSON.stringify(report);
  useEffect(() => {
    sender(report);
    // The report is compared as text; the list itself is rebuilt on every drawing.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [reportText, sender]);

  const measure = (seat: number) => (m: PanelMeasure) =>
    setMeasured((current) => {
      if (sameMeasure(current.get(seat), m)) return current;
      const next = new Map(current);
      next.set(seat, m);
      return next;
    });
  const barRef = useMeasured((size) => setBarSize((current) => (current && sameSize(current, size) ? current : size)));
  const cardRef = useMeasured((size) => setCardSize((current) => (sameSize(current, size) ? current : size)));
  const popupRef = useMeasured((size) => setPopupSize((current) => (current && sameSize(current, size) ? current : size)));
  const noticeRef = useMeasured((size) => setNoticeSize((current) => (sameSize(current, size) ? current : size)));

  const closePopup = useCallback(() => setPopup(null), []);
  const closeNotice = useCallback(() => setNotice(false), []);
  const panelDragSignal = useDragSignal(props.onDraggingChange, drag !== null);
  const barDragSignal = useDragSignal(props.onDraggingChange, barDrag !== null);

  const onPanelPointerDown = (panel: SeatPanel, rect: Rect) => (event: ReactPointerEvent<HTMLDivElement>) => {
    pressOnNote.current = (event.target as Element).closest?.('[data-note-mark]') !== null;
    if (event.button === 2 && event.ctrlKey) event.preventDefault();
    const seat = panel.screenSeat;
    const outcome = pressOutcome(
      event,
      dragKey,
      seat,
      event.timeStamp,
      lastPress.current,
      isTablePoint(kept[seat]),
      props.onPanelReset !== undefined,
    );
    lastPress.current = outcome.last;
    if (outcome.action === 'put-back') {
      const drops = { ...places.drops };
      delete drops[seat];
      setLocal({ against: props.positions, drops, resets: [...places.resets.filter((s) => s !== seat), seat] });
      props.onPanelReset?.(seat);
      return;
    }
    if (outcome.action !== 'drag' || !props.onPanelDropped) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    setTipGeneration((n) => n + 1);
    setDrag({ seat, pointer: event.pointerId, from: { x: event.clientX, y: event.clientY }, start: rect, rect, moved: false });
    panelDragSignal.start();
  };

  const onPanelPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    const drag = dragNow.current;
    if (!drag || event.pointerId !== drag.pointer) return;
    const to = { x: event.clientX, y: event.clientY };
    const moved = pressMoved(drag.moved, drag.from, to);
    if (!moved) return;
    setDrag({ ...drag, moved, rect: movedInside(drag.start, to.x - drag.from.x, to.y - drag.from.y, pictureSize) });
  };

  const endDrag = (drop: boolean) => {
    const drag = dragNow.current;
    if (!drag) return;
    if (releaseOf(drag.moved, !drop) === 'drop') {
      const at = pointOfRect(drag.rect, pictureSize);
      setLocal({
        against: props.positions,
        drops: { ...places.drops, [drag.seat]: at },
        resets: places.resets.filter((s) => s !== drag.seat),
      });
      props.onPanelDropped?.(drag.seat, at);
      swallowClick.current = true;
    }
    setDrag(null);
    panelDragSignal.stop();
  };

  const onPanelClick = (panel: SeatPanel) => (event: ReactMouseEvent) => {
    if (swallowClick.current) {
      swallowClick.current = false;
      return;
    }
    const click = {
      seat: panel.screenSeat,
      player: panel.player.name,
      onNote: pressOnNote.current,
      ctrlKey: event.ctrlKey,
      altKey: event.altKey,
      shiftKey: event.shiftKey,
      metaKey: event.metaKey,
    };
    setPopup((current) => popupAfterClick(current, click, dragKey, props.notes !== null));
  };

  const onBarPointerDown = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.button !== 0 || !props.onBarMoved || (event.target as Element).closest('[data-bar-button]')) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    setBarDrag({
      pointer: event.pointerId,
      from: { x: event.clientX, y: event.clientY },
      start: barInPicture,
      rect: barInPicture,
      moved: false,
    });
  };
  const onBarPointerMove = (event: ReactPointerEvent<HTMLDivElement>) => {
    const barDrag = barDragNow.current;
    if (!barDrag || event.pointerId !== barDrag.pointer) return;
    const to = { x: event.clientX, y: event.clientY };
    if (!pressMoved(barDrag.moved, barDrag.from, to)) return;
    if (!barDrag.moved) barDragSignal.start();
    setBarDrag({ ...barDrag, moved: true, rect: movedInside(barDrag.start, to.x - barDrag.from.x, to.y - barDrag.from.y, pictureSize) });
  };
  const onBarPointerUp = () => {
    const barDrag = barDragNow.current;
    if (!barDrag) return;
    if (releaseOf(barDrag.moved, false) === 'drop') {
      const r = barDrag.rect;
      const at = {
        x: R.width > 0 ? Math.max(0, Math.min(1, (r.left + r.width / 2) / R.width)) : 0.5,
        y: R.height > 0 ? Math.max(0, Math.min(1, r.top / R.height)) : 0,
      };
      setBarDrop(at);
      props.onBarMoved?.(at);
      swallowClick.current = true;
    }
    cancelBarDrag();
  };
  const cancelBarDrag = () => {
    setBarDrag(null);
    barDragSignal.stop();
  };

  const noteOf = (name: string): NoteRecord | null => props.notes?.[noteKey(props.site, name)] ?? null;

  const positioned = (rect: Rect, extra?: CSSProperties): CSSProperties => ({
    position: 'absolute',
    left: rect.left,
    top: rect.top,
    visibility: isCovered(rect) ? 'hidden' : undefined,
    ...extra,
  });

  const barScale = waiting ? 16 / 13 : 1;
  return (
    <PanelContext.Provider value={panelContext}>
      <WidthStopsContext.Provider value={widthStops.stops}>
        <TipGeneration.Provider value={tipGeneration}>
          <TipCovered.Provider value={covered}>
            <div
              className="pointer-events-none fixed inset-0 select-none"
              onContextMenu={(event) => event.ctrlKey && event.preventDefault()}
            >
              {shownPanels.map((panel) => {
                const rect = pageRects.get(panel.screenSeat) ?? NO_RECT;
                const grabbing = drag?.seat === panel.screenSeat && drag.moved;
                const seatDrawing = seatLayout.drawingOf(panel.screenSeat);
                return (
                  <div
                    key={panel.screenSeat}
                    data-seat={panel.screenSeat}
                    data-player={panel.player.name}
                    // Around the seat only the windows take the pointer, not the plate between them.
                    className={aroundTheSeat ? 'pointer-events-none [&_[data-seat-window]]:pointer-events-auto' : 'pointer-events-auto'}
                    style={positioned(rect, {
                      transform: `scale(${layout.scale})`,
                      transformOrigin: '0 0',
                      visibility: showing.get(panel.screenSeat)?.drawn ? undefined : 'hidden',
                      cursor: grabbing ? 'grabbing' : modifier && props.onPanelDropped ? 'grab' : undefined,
                      touchAction: 'none',
                    })}
                    onPointerDown={onPanelPointerDown(panel, layout.rects.get(panel.screenSeat) ?? rect)}
                    onPointerMove={onPanelPointerMove}
                    onPointerUp={() => endDrag(true)}
                    onPointerCancel={() => endDrag(false)}
                    onLostPointerCapture={() => endDrag(false)}
                    onClick={onPanelClick(panel)}
                  >
                    <MeasuredPanel
                      onMeasure={measure(panel.screenSeat)}
                      drawnAs={seatDrawing ? `${measureKey} ${seatLayout.step} ${seatDrawing.beside} ${seatDrawing.sideLeft}` : measureKey}
                    >
                      <PanelDrawing
                        player={panel.player}
                        settings={settings}
                        minWidth={widthDrag.dragging || aroundTheSeat ? undefined : layout.widest || undefined}
                        note={notesShown ? (noteOf(panel.player.name)?.note ?? null) : undefined}
                        notesToRead={!props.onSaveNote}
                        plateWidth={seatDrawing?.plate.width}
                        plateHeight={seatDrawing?.plate.height}
                        sideLeft={seatDrawing?.sideLeft}
                        narrow={seatDrawing?.narrow}
                        bare={seatDrawing?.bare}
                        beside={seatDrawing?.beside}
                      />
                    </MeasuredPanel>
                    {widthDrag.handle && handleText && (
                      <WidthHandle seat={panel.screenSeat} handle={widthDrag.handle} text={handleText} scale={layout.scale} />
                    )}
                  </div>
                );
              })}

              {!props.withoutBar && (
                <div
                  ref={barRef}
                  className="pointer-events-auto rounded-md border border-white/15 bg-[#1c1d22]/90 shadow"
                  style={positioned(barPage, {
                    height: BAR_SIZE.height * barScale,
                    fontSize: 12 * barScale,
                    cursor: barDrag?.moved ? 'grabbing' : undefined,
                    touchAction: 'none',
                  })}
                  onPointerDown={onBarPointerDown}
                  onPointerMove={onBarPointerMove}
                  onPointerUp={onBarPointerUp}
                  onPointerCancel={cancelBarDrag}
                  onLostPointerCapture={cancelBarDrag}
                  onClick={() => {
                    if (swallowClick.current) {
                      swallowClick.current = false;
                      return;
                    }
                    if (!waiting) setCardOpen((open) => !open);
                  }}
                >
                  <TableBar
                    waiting={waiting}
                    tableSize={props.tableSize}
                    hidden={hidden}
                    onHiddenChange={(h) => {
                      setHidden(h);
                      setPopup(null);
                    }}
                    onTurn={props.seats?.onTurn}
                    onCardToggle={() => setCardOpen((open) => !open)}
                  />
                </div>
              )}

              {cardOpen && !waiting && !props.withoutBar && (
                <div ref={cardRef} className="pointer-events-auto" style={positioned(cardPage)}>
                  <TableCard
                    site={props.site}
                    tableSize={props.tableSize}
                    hidden={hidden}
                    onHiddenChange={(h) => {
                      setHidden(h);
                      setPopup(null);
                    }}
                    onClose={() => setCardOpen(false)}
                    heroSeat={props.seats?.chosen ?? null}
                    onTurn={props.seats?.onTurn}
                    templates={props.settings.hudTemplates as HudTemplate[] | undefined}
                    activeTemplate={props.settings.activeHudTemplate}
                    onTemplateChange={props.onTemplateChange}
                    onTemplateSave={props.onTemplateSave}
                    panelSize={panelSize}
                    onPanelSizeChange={props.onPanelSizeChange}
                    dragKey={dragKey}
                    onDragKeyChange={props.onDragKeyChange}
                    tableOnlyPositions={props.tableOnlyPositions ?? false}
                    onTableOnlyPositionsChange={props.onTableOnlyPositionsChange}
                    onCustomizeHud={props.onCustomizeHud}
                    hasPositions={Object.keys(props.positions).length > 0}
                    onPanelsReset={props.onPanelsReset}
                    barKept={(props.barAt ?? barDrop) !== null}
                    onBarBack={
                      props.onBarMoved
                        ? () => {
                            setBarDrop(null);
                            props.onBarMoved?.(null);
                          }
                        : undefined
                    }
                  />
                </div>
              )}

              {popup && popupPanel && (
                <div
                  ref={popupRef}
                  className="pointer-events-auto"
                  style={
                    !popupPage
                      ? { position: 'absolute', left: 0, top: 0, visibility: 'hidden' }
                      : classic
                        ? // The classic window is a box of its own size; its statistics scroll inside.
                          positioned(popupPage, { width: popupPage.width, height: popupPage.height })
                        : // The pop-up shrinks to the height it is given and scrolls inside its border.
                          positioned(popupPage, { maxHeight: popupPage.height, display: 'flex', flexDirection: 'column' })
                  }
                >
                  {classic ? (
                    <ClassicPopup
                      player={popupPanel.player}
                      hero={popupPanel.hero}
                      settings={settings}
                      note={noteOf(popupPanel.player.name)}
                      notes={props.notes !== null}
                      onClose={closePopup}
                    />
                  ) : (
                    <PlayerPopup
                      site={props.site}
                      player={popupPanel.player}
                      hero={popupPanel.hero}
                      settings={settings}
                      note={noteOf(popupPanel.player.name)}
                      onSaveNote={saveNote}
                      atNote={popup.tab === 'notes'}
                      notes={props.notes !== null}
                      onClose={closePopup}
                      onKeyboard={props.onTypingChange}
                    />
                  )}
                </div>
              )}

              {notice && (
                <div ref={noticeRef} className="pointer-events-auto" style={positioned(noticePage)}>
                  <CompactNotice
                    onRevert={() => {
                      setCrowded(revertCrowded(crowded));
                      setNotice(false);
                    }}
                    onClose={closeNotice}
                  />
                </div>
              )}
              {widthStops.measuring}
            </div>
          </TipCovered.Provider>
        </TipGeneration.Provider>
      </WidthStopsContext.Provider>
    </PanelContext.Provider>
  );
}

// A panel's drawing, drawn again only when what it shows changes: the overlay draws itself
// again for every measure and every pointer move of a drag.
const PanelDrawing = memo(function PanelDrawing({
  plateWidth,
  plateHeight,
  ...props
}: HudPanelProps & { plateWidth?: number; plateHeight?: number }) {
  const plate = plateWidth === undefined || plateHeight === undefined ? undefined : { width: plateWidth, height: plateHeight };
  return <HudPanel {...props} plate={plate} />;
});

// The panels' scale on a picture: the picture's and the panel size's.
function layoutScale(picture: Size, panelSize: string): number {
  return hudScale(picture) * panelSizeScale(panelSize);
}
