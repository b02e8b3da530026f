// The settings form beside live previews of the HUD: a close-up of the panel, the panel at
// actual size under a seat (on wide pages a whole sample table with the HUD over it), and the
// dialogs the form opens (presets, the statistic picker, a statistic's explanation).
import { memo, ReactNode, useCallback, useDeferredValue, useEffect, useMemo, useState } from 'react';
import { useT } from '../../i18n';
import { ReplayTable } from '../../replay/table';
import { useRestrictions } from '../../shell/restrictions';
import { StatExplainer } from '../../stats/StatExplainer';
import { feltLook, useTableTheme, type FeltColor, type HoleCardStyle, type TableDesign, type TableShape } from '../../table';
import { useSharedWidthStops, WidthStopsContext } from '../FittedPanel';
import { LUCKYDUCK } from '../players';
import { DEFAULT_FONT_SIZE, HudSettings, isWidthAdjustable, WIDTH_UNIT } from '../settings';
import { bandsForSize, StatKey } from '../stats';
import type { HudPlayer } from '../types';
import { defaultStop, stopForWidth } from '../widthStops';
import { HudSettingsForm } from './HudSettingsForm';
import { chooseBandsSize, chooseTables, HostState, initialHostState, type TablesTarget } from './hostRules';
import { applyPreset } from './presets';
import { PresetPicker } from './PresetPicker';
import { previewSettings, SAMPLE_TABLE_PLAYERS, samplePlayerCount, sampleTableSteps } from './previews';
import { ScaledPanel } from './ScaledPanel';
import { setCustomPlace, shownElsewhere, targetStats, withTargetStats } from './statEdits';
import { StatPicker } from './StatPicker';

export interface TableLook {
  felt: FeltColor;
  shape: TableShape;
  holeCards: HoleCardStyle;
  design: TableDesign;
}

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
  // The table the editor was opened for.
  table?: { seats: number } | null;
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
  // Another table asks for the editor: its class and size, anew.
  const seats = props.table?.seats ?? null;
  const [hostSeats, setHostSeats] = useState(seats);
  if (seats !== hostSeats) {
    setHostSeats(seats);
    if (seats !== null) setHost(initialHostState(settings, { seats }));
  }

  // Kept while the settings and the host's choices stay, so that what does not change is not
  // drawn again (the measuring of width stops draws the customizer once more).
  const preview = useMemo(() => previewSettings(settings, host), [settings, host]);
  const closeUp = useMemo(() => ({ ...preview, fontSize: DEFAULT_FONT_SIZE }), [preview]);
  // The width stops are measured a render later than an edit is drawn: the previews follow at
  // once, the stops (the close-up's rows) with the next render.
  const measured = useDeferredValue(preview);
  const { stops, measuring } = useSharedWidthStops(measured, false);
  const adjustable = isWidthAdjustable(preview.format) && stops.length > 0;
  const stored = preview.widths?.[preview.format];
  const stop = adjustable
    ? stored !== undefined
      ? stopForWidth(stops, stored * WIDTH_UNIT)
      : defaultStop(preview.format, stops)
    : undefined;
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
      <div data-hud-customizer="settings">
        {card}
        {dialogs}
      </div>
    );
  }

  const rows = stop ? `${t('{{count}} rows', { count: stop.rows })} · ` : '';
  const players = samplePlayerCount(host.forTables);
  const closeUpPreview = props.wide ? (
    <Preview title={t('Your HUD')} hint={t('Actual size')} felt={felt}>
      <div className="pb-6 pt-8">
        <ScaledPanel settings={preview} player={player} scale={1} />
      </div>
    </Preview>
  ) : (
    <Preview title={t('Close-up')} hint={`${rows}${t('{{scale}}× scale', { scale: CLOSE_UP_ZOOM })}`}>
      <div className="pb-4 pt-4">
        <ScaledPanel settings={closeUp} player={player} scale={CLOSE_UP_ZOOM} />
      </div>
    </Preview>
  );
  const tablePreview = props.wide ? (
    <SampleTable settings={preview} players={players} tableLook={props.tableLook} />
  ) : (
    <Preview title={t('At the table')} hint={t('Actual size')} felt={felt}>
      <div className="flex flex-col items-center gap-2 py-5">
        <SeatPlate player={player} />
        <ScaledPanel settings={preview} player={player} scale={1} />
      </div>
    </Preview>
  );

  return (
    <WidthStopsContext.Provider value={stops}>
      <div
        data-hud-customizer={props.wide ? 'wide' : 'narrow'}
        className={`grid gap-6 ${props.wide ? 'grid-cols-[minmax(0,1fr)_460px]' : 'grid-cols-[minmax(0,1fr)_minmax(360px,440px)]'} ${props.fill ? 'min-h-full' : ''}`}
      >
        <div className="sticky top-0 flex min-w-0 flex-col gap-4 self-start">
          {closeUpPreview}
          {tablePreview}
        </div>
        <div className="min-w-0">{card}</div>
      </div>
      {measuring}
      {dialogs}
    </WidthStopsContext.Provider>
  );
}

const MemoForm = memo(HudSettingsForm);

// The whole sample table drawn by the replayer's table with the HUD over it.
const SampleTable = memo(function SampleTable({
  settings,
  players,
  tableLook,
}: {
  settings: HudSettings;
  players: number;
  tableLook: TableLook;
}) {
  const t = useT();
  // The table comes a frame after the page: the form and the close-up paint first.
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
  return (
    <section className="flex flex-col gap-2" data-preview="table">
      <div className="flex items-baseline justify-between gap-2">
        <h2 className="font-semibold">{t('At the table')}</h2>
        <span className="text-xs text-muted">{t('Actual size')}</span>
      </div>
      <div
        className="h-[min(720px,calc(100vh-18rem))] min-h-[420px] overflow-hidden rounded-lg border border-line"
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
      </div>
    </section>
  );
});
