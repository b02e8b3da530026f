// The settings form beside live previews of the HUD: a close-up of the panel, the panel at
// actual size under a seat (on wide pages a whole sample table with the HUD over it), the width
// handle beside the previewed panel, the sample pop-up while the form's "Player pop-up" section
// is open, the intro's captions, and the dialogs the form opens (presets, the statistic picker,
// a statistic's explanation).
import { memo, ReactNode, RefObject, useCallback, useDeferredValue, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { useT } from '../../i18n';
import { ReplayTable } from '../../replay/table';
import { useRestrictions } from '../../shell/restrictions';
import { StatExplainer } from '../../stats/StatExplainer';
import {
  DEFAULT_REPLAYER_SETTINGS,
  feltLook,
  useBoxSize,
  useTableTheme,
  type FeltColor,
  type HoleCardStyle,
  type TableDesign,
  type TableShape,
} from '../../table';
import { useSharedWidthStops, WidthStopsContext } from '../FittedPanel';
import { LUCKYDUCK } from '../players';
import type { Box } from '../popup/placeBeside';
import { DEFAULT_FONT_SIZE, HudSettings, isWidthAdjustable, setFormatWidth, WIDTH_UNIT } from '../settings';
import { bandsForSize, StatKey } from '../stats';
import type { HudPlayer } from '../types';
import { stopForWidth } from '../widthStops';
import { HudSettingsForm } from './HudSettingsForm';
import { chooseBandsSize, chooseTables, HostState, initialHostState, type TablesTarget } from './hostRules';
import { introShows, type IntroStep } from './intro';
import { PanelPreview, PlacedPopup, WidthControl } from './PanelPreview';
import { placePreviewPopup } from './popupPreview';
import { applyPreset } from './presets';
import { PresetPicker } from './PresetPicker';
import { PreviewPopup } from './PreviewPopup';
import { previewSettings, SAMPLE_TABLE_PLAYERS, samplePlayerCount, sampleTableSteps } from './previews';
import { setCustomPlace, shownElsewhere, targetStats, withTargetStats } from './statEdits';
import { StatPicker } from './StatPicker';
import { storedUnits, widthInForce } from './widthHandle';

export interface TableLook {
  felt: FeltColor;
  shape: TableShape;
  holeCards: HoleCardStyle;
  design: TableDesign;
}

// The replayer's usual table, for hosts that have no design of their own to give.
export const USUAL_TABLE_LOOK: TableLook = {
  felt: DEFAULT_REPLAYER_SETTINGS.felt,
  shape: DEFAULT_REPLAYER_SETTINGS.shape,
  holeCards: DEFAULT_REPLAYER_SETTINGS.holeCards,
  design: DEFAULT_REPLAYER_SETTINGS.table,
};

export interface HudCustomizerProps {
  settings: HudSettings;
  onChange: (settings: HudSettings) => void;
  previewPlayer?: HudPlayer;
  fill?: boolean;
  wide?: boolean;
  tableLook: TableLook;
  // The form stands in a card of its own.
  settingsCard?: boolean;
  // The form alone, without previews.
  settingsOnly?: boolean;
  // The table the editor was opened for; each change of `tableArrival` (another overlay asking
  // for the editor) sets the tables and the threshold size again from it.
  table?: { seats: number } | null;
  tableArrival?: number;
  // The intro: how many of its parts are shown (`intro.ts`); absent, no intro.
  intro?: number | null;
}

const CLOSE_UP_ZOOM = 2;

function Preview({ title, hint, children, felt }: { title: string; hint: string; children: ReactNode; felt?: string }) {
  return (
    <section className="flex flex-col gap-2" data-preview={title}>
      <div className="flex items-baseline justify-between gap-2">
        <h2 className="font-semibold">{title}</h2>
        <span className="text-xs text-muted">{hint}</span>
      </div>
      <div className="overflow-x-auto rounded-lg border border-line px-4" style={{ background: felt }}>
        {children}
      </div>
    </section>
  );
}

// The sample seat plate the panel stands under at the table.
function SeatPlate({ player }: { player: HudPlayer }) {
  return (
    <div
      className="mx-auto flex w-fit items-center gap-2 rounded-full border border-white/20 bg-black/70 py-1 pl-1 pr-4 text-white shadow"
      data-sample-plate=""
    >
      <span className="flex h-8 w-8 items-center justify-center rounded-full bg-white/15 font-semibold">
        {player.name.slice(0, 1).toUpperCase()}
      </span>
      <span className="flex flex-col leading-tight">
        <span className="text-sm font-semibold">{player.name}</span>
        <span className="text-xs tabular-nums text-white/80">$102.40</span>
      </span>
    </div>
  );
}

// A part of the intro: hidden until its step, then faded in; always shown without an intro.
function IntroPart({ intro, step, children }: { intro: number | null | undefined; step: IntroStep; children: ReactNode }) {
  const shown = intro === null || intro === undefined || introShows(intro, step);
  return (
    <div
      className={`transition-opacity duration-500 motion-reduce:transition-none ${shown ? 'opacity-100' : 'invisible opacity-0'}`}
      data-intro-part={step}
      data-intro-shown={shown}
    >
      {children}
    </div>
  );
}

function IntroCaption({ intro, step, text }: { intro: number | null | undefined; step: IntroStep; text: string }) {
  if (intro === null || intro === undefined) return null;
  return (
    <IntroPart intro={intro} step={step}>
      <p className="text-base font-semibold">{text}</p>
    </IntroPart>
  );
}

export function HudCustomizer(props: HudCustomizerProps) {
  const t = useT();
  const theme = useTableTheme();
  const restrictions = useRestrictions();
  const { settings, onChange } = props;
  const player = props.previewPlayer ?? LUCKYDUCK;
  const [host, setHost] = useState<HostState>(() => initialHostState(settings, props.table ?? null));
  const [explained, setExplained] = useState<StatKey | null>(null);
  const [presetsOpen, setPresetsOpen] = useState(false);
  const [place, setPlace] = useState<number | null>(null);
  const [popupOpen, setPopupOpen] = useState(false);
  const [popupInPreviews, setPopupInPreviews] = useState(true);
  const [dragWidth, setDragWidth] = useState<number | null>(null);
  // Another table asks for the editor: its class and size, anew.
  const [arrival, setArrival] = useState(props.tableArrival);
  if (props.tableArrival !== arrival) {
    setArrival(props.tableArrival);
    setHost(initialHostState(settings, props.table ?? null));
  }

  // Kept while the settings and the host's choices stay, so that what does not change is not
  // drawn again (the measuring of width stops draws the customizer once more).
  const base = useMemo(() => previewSettings(settings, host), [settings, host]);
  // The width stops are measured a render later than an edit is drawn: the previews follow at
  // once, the stops (the close-up's rows) with the next render.
  const measured = useDeferredValue(base);
  const { stops, measuring } = useSharedWidthStops(measured, false);
  const format = base.format;
  const adjustable = !props.settingsOnly && isWidthAdjustable(format) && format !== 'seatTarvo' && stops.length > 0;
  const stored = base.widths?.[format];
  const inForce = adjustable ? widthInForce(format, stored, stops) : null;
  // While the width is dragged, or a width is stored, the width in force is drawn.
  const drawnWidth = adjustable ? (dragWidth ?? (stored !== undefined ? inForce : null)) : null;
  const preview = useMemo(
    () => (drawnWidth === null ? base : { ...base, widths: { ...base.widths, [format]: drawnWidth / WIDTH_UNIT } }),
    [base, drawnWidth, format],
  );
  const closeUp = useMemo(() => ({ ...preview, fontSize: DEFAULT_FONT_SIZE }), [preview]);
  const stop = adjustable ? stopForWidth(stops, dragWidth ?? inForce ?? 0) : undefined;
  const felt = feltLook(props.tableLook.design, props.tableLook.felt, props.tableLook.shape, theme).felt.background as string;
  const stats = targetStats(settings, host.forTables);

  const onForTables = useCallback((target: TablesTarget) => setHost((h) => chooseTables(h, target)), []);
  const onBandsSize = useCallback((size: number) => setHost((h) => chooseBandsSize(h, size)), []);
  const onChoosePreset = useCallback(() => setPresetsOpen(true), []);
  const form = (
    <MemoForm
      settings={settings}
      onChange={onChange}
      host={host}
      onForTables={onForTables}
      onBandsSize={onBandsSize}
      onChoosePreset={onChoosePreset}
      onChooseSlot={setPlace}
      onExplain={setExplained}
      sampleChoice={!props.settingsOnly && !restrictions.anyClientOpen}
      popupInPreviews={props.settingsOnly ? undefined : popupInPreviews}
      onPopupInPreviewsChange={props.settingsOnly ? undefined : setPopupInPreviews}
      onPopupOpenChange={props.settingsOnly ? undefined : setPopupOpen}
    />
  );
  const card = props.settingsCard ? <div className="rounded-xl border border-line bg-raised/40 p-4">{form}</div> : form;

  const dialogs = (
    <>
      <PresetPicker
        open={presetsOpen}
        settings={settings}
        player={player}
        onSelect={(p) => onChange(applyPreset(settings, p))}
        onClose={() => setPresetsOpen(false)}
      />
      <StatPicker
        place={place}
        current={place === null ? null : stats.customStats[place]}
        shownElsewhere={place === null ? [] : shownElsewhere(stats, place)}
        onPick={(key) => {
          if (place !== null) onChange(withTargetStats(settings, host.forTables, setCustomPlace(stats, place, key)));
          setPlace(null);
        }}
        onExplain={setExplained}
        onClose={() => setPlace(null)}
      />
      <StatExplainer stat={explained} bands={bandsForSize(settings.statBandsBySize, host.bandsSize)} onClose={() => setExplained(null)} />
    </>
  );

  if (props.settingsOnly) {
    return (
      <div data-hud-customizer="settings" data-for-tables={host.forTables} data-bands-size={host.bandsSize}>
        {card}
        {dialogs}
      </div>
    );
  }

  // The width handle of a preview whose panel is drawn `zoom` pixels per width pixel.
  const widthControl = (zoom: number): WidthControl | null =>
    adjustable && inForce !== null
      ? {
          stops,
          width: dragWidth ?? inForce,
          zoom,
          onDrag: setDragWidth,
          onStore: (width) => onChange(setFormatWidth(settings, format, storedUnits(width))),
        }
      : null;
  const actualZoom = (preview.fontSize + 2) / WIDTH_UNIT;
  const popupShown = popupOpen && popupInPreviews;
  const closePopup = () => setPopupInPreviews(false);
  const popupOf = (who: HudPlayer, settingsShown: HudSettings) =>
    popupShown ? <PreviewPopup player={who} settings={settingsShown} onClose={closePopup} /> : undefined;

  const rows = stop ? `${t('{{count}} rows', { count: stop.rows })} · ` : '';
  const players = samplePlayerCount(host.forTables);
  const intro = props.intro;
  const closeUpPreview = props.wide ? (
    <Preview title={t('Your HUD')} hint={t('Actual size')} felt={felt}>
      <div className="pb-6 pt-8">
        <PanelPreview settings={preview} player={player} scale={1} kind="closeUp" width={widthControl(actualZoom)} />
      </div>
    </Preview>
  ) : (
    <Preview title={t('Close-up')} hint={`${rows}${t('{{scale}}× scale', { scale: CLOSE_UP_ZOOM })}`}>
      <div className="pb-4 pt-4">
        <PanelPreview
          settings={closeUp}
          player={player}
          scale={CLOSE_UP_ZOOM}
          kind="closeUp"
          width={widthControl(CLOSE_UP_ZOOM)}
          popup={popupOf(player, preview)}
        />
      </div>
    </Preview>
  );
  const tablePreview = props.wide ? (
    <SampleTable settings={preview} players={players} tableLook={props.tableLook} popup={popupShown} onClosePopup={closePopup} />
  ) : (
    <Preview title={t('At the table')} hint={t('Actual size')} felt={felt}>
      <div className="py-5">
        <PanelPreview
          settings={preview}
          player={player}
          scale={1}
          kind="table"
          width={widthControl(actualZoom)}
          above={<SeatPlate player={player} />}
        />
      </div>
    </Preview>
  );

  return (
    <WidthStopsContext.Provider value={stops}>
      <div
        data-hud-customizer={props.wide ? 'wide' : 'narrow'}
        data-for-tables={host.forTables}
        data-bands-size={host.bandsSize}
        className={`grid gap-6 ${props.wide ? 'grid-cols-[minmax(0,1fr)_460px]' : 'grid-cols-[minmax(0,1fr)_minmax(360px,440px)]'} ${props.fill ? 'min-h-full' : ''}`}
      >
        <div className="sticky top-0 flex min-w-0 flex-col gap-4 self-start">
          <IntroCaption intro={intro} step="closeUpCaption" text={t('This is how your HUD looks:')} />
          <IntroPart intro={intro} step="closeUp">
            {closeUpPreview}
          </IntroPart>
          <IntroCaption intro={intro} step="tableCaption" text={t('And this is its actual size, at the table:')} />
          <IntroPart intro={intro} step="table">
            {tablePreview}
          </IntroPart>
        </div>
        <div className="min-w-0">
          <IntroCaption intro={intro} step="settingsCaption" text={t('You can customize it here:')} />
          <IntroPart intro={intro} step="settings">
            {card}
          </IntroPart>
        </div>
      </div>
      {measuring}
      {dialogs}
    </WidthStopsContext.Provider>
  );
}

const MemoForm = memo(HudSettingsForm);

// The second player's panel in the sample table, as a box inside `container`, followed as the
// table draws and resizes.
function useSeatPanelBox(container: RefObject<HTMLElement | null>, player: string, on: boolean): Box | null {
  const [box, setBox] = useState<Box | null>(null);
  useLayoutEffect(() => {
    const root = container.current;
    if (!on || !root) return;
    const read = () => {
      const panel = root.querySelector<HTMLElement>(`[data-player="${CSS.escape(player)}"]`);
      const outer = root.getBoundingClientRect();
      const rect = panel?.getBoundingClientRect();
      const next = rect ? { left: rect.left - outer.left, top: rect.top - outer.top, width: rect.width, height: rect.height } : null;
      setBox((old) =>
        old && next && old.left === next.left && old.top === next.top && old.width === next.width && old.height === next.height
          ? old
          : next,
      );
    };
    read();
    const resized = new ResizeObserver(read);
    resized.observe(root);
    const changed = new MutationObserver(read);
    changed.observe(root, { childList: true, subtree: true, attributes: true, attributeFilter: ['style'] });
    return () => {
      resized.disconnect();
      changed.disconnect();
    };
  }, [container, player, on]);
  return on ? box : null;
}

// The whole sample table drawn by the replayer's table with the HUD over it, and the sample
// pop-up beside the second player's panel.
const SampleTable = memo(function SampleTable({
  settings,
  players,
  tableLook,
  popup,
  onClosePopup,
}: {
  settings: HudSettings;
  players: number;
  tableLook: TableLook;
  popup: boolean;
  onClosePopup: () => void;
}) {
  const t = useT();
  // The table comes a frame after the page: the form and the close-ups paint first.
  const [shown, setShown] = useState(false);
  useEffect(() => {
    const frame = requestAnimationFrame(() => setShown(true));
    return () => cancelAnimationFrame(frame);
  }, []);
  // The deal, the players and their looks of each table size, made once.
  const { hand, steps, current, hudPlayers, looks } = useMemo(() => {
    const deal = sampleTableSteps(players);
    return {
      ...deal,
      hudPlayers: Object.fromEntries(SAMPLE_TABLE_PLAYERS.slice(0, players).map((p) => [p.name, p])),
      looks: Object.fromEntries(deal.hand.seats.map((seat) => [seat.player, { name: seat.player, color: '#8892a6' }])),
    };
  }, [players]);
  const box = useRef<HTMLDivElement>(null);
  const popupBox = useRef<HTMLDivElement>(null);
  const second = SAMPLE_TABLE_PLAYERS[1];
  const anchor = useSeatPanelBox(box, second.name, popup && shown);
  const [popupSize, setPopupSize] = useState<{ width: number; height: number } | null>(null);
  useLayoutEffect(() => {
    const element = popupBox.current;
    if (!element) return;
    const read = () =>
      setPopupSize((old) =>
        old && old.width === element.offsetWidth && old.height === element.offsetHeight
          ? old
          : { width: element.offsetWidth, height: element.offsetHeight },
      );
    read();
    const observer = new ResizeObserver(read);
    observer.observe(element);
    return () => observer.disconnect();
  }, [popup]);
  const outer = useBoxSize(box);
  const placed =
    anchor && popupSize && outer
      ? placePreviewPopup(anchor, popupSize, { width: outer.width, content: outer.height }, 'table', false)
      : null;
  return (
    <section className="flex flex-col gap-2" data-preview="table">
      <div className="flex items-baseline justify-between gap-2">
        <h2 className="font-semibold">{t('At the table')}</h2>
        <span className="text-xs text-muted">{t('Actual size')}</span>
      </div>
      <div
        ref={box}
        className="relative h-[min(720px,calc(100vh-18rem))] min-h-[420px] overflow-hidden rounded-lg border border-line"
        data-sample-table={players}
      >
        {shown && (
          <ReplayTable
            site="pokerstars"
            steps={steps}
            current={current}
            previous={null}
            tableSize={players}
            buttonSeat={hand.buttonSeat}
            bigBlind={hand.bigBlind}
            hero={hand.hero!.player}
            looks={looks}
            hudPlayers={hudPlayers}
            hudSettings={settings}
            felt={tableLook.felt}
            shape={tableLook.shape}
            holeCards={tableLook.holeCards}
            design={tableLook.design}
            fill
            preview
          />
        )}
        {popup && (
          <PlacedPopup frame={popupBox} placed={placed}>
            <PreviewPopup player={second} settings={settings} onClose={onClosePopup} />
          </PlacedPopup>
        )}
      </div>
    </section>
  );
});
