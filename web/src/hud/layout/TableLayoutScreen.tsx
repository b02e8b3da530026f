// The settings screen "Table layout": the panels of one poker site and table size arranged over
// a sample table drawn as that client draws it, where the hero sits, and the layout saved for
// every table of that site and size, those already open included. The changes stay pending
// per site and size while the screen lives (`layoutState.ts`).
import { useEffect, useMemo, useRef, useState } from 'react';
import { ArrowLeft, Check } from 'lucide-react';
import { useT } from '../../i18n';
import { Trans } from '../../i18n/Trans';
import { Button } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { Select } from '../../kit/Fields';
import { KeyCap } from '../../kit/KeyCap';
import { TableOverlay } from '../../overlay/TableOverlay';
import type { OverlaySettings, SeatPositions } from '../../query/settings';
import { siteHudOn } from '../../shell/hudStatus';
import { useUserSites } from '../../shell/userSites';
import { SimTable, TABLE_DESIGNS, useBoxSize, type FeltColor, type TableDesign } from '../../table';
import { dragKeyName } from '../dragKeys';
import { lowestPlateSeat, tableLookOf, tablePictureArea, tableSizeLabel, type TableLook, type TablePoint } from '../geometry';
import { hudForTable, HudSettings } from '../settings';
import { siteEntry, siteName, siteRegistry } from '../sites';
import { layoutArea } from './layoutPicture';
import { layoutPanels } from './layoutPlayers';
import {
  discarded,
  heroSeatChosen,
  heroSeatSettled,
  INITIAL_LAYOUT_STATE,
  layoutKey,
  LayoutState,
  layoutStatus,
  markEnded,
  panelDropped,
  positionsKept,
  putBackStarted,
  SAVED_MARK_MS,
  saveFailed,
  savedLayout,
  saveStarted,
  shownLayout,
  hasUnsaved,
  type Layout,
} from './layoutState';

export interface TableLayoutScreenProps {
  // None while the settings are read.
  overlay: OverlaySettings | null;
  hudSettings: HudSettings;
  // Each answers whether it was kept.
  onSaveLayout: (site: string, tableSize: number, positions: SeatPositions) => Promise<boolean>;
  onHeroSeatChange: (site: string, tableSize: number, seat: number | null) => Promise<boolean>;
  onNavigate: (page: 'sites') => void;
  // The way back where no frame around the screen gives one.
  onBack?: () => void;
  initialTableSize?: number;
  replayerSettings: { felt: FeltColor };
}

const SIZES = [2, 3, 4, 5, 6, 7, 8, 9, 10];
const HUD_SITES = siteRegistry.filter((entry) => entry.hudSupported).map((entry) => entry.key);
const MAX_TABLE_WIDTH = 1056;

export function TableLayoutScreen(props: TableLayoutScreenProps) {
  const t = useT();
  const userSites = useUserSites();
  const [site, setSite] = useState(() => userSites.find((s) => HUD_SITES.includes(s)) ?? 'pokerstars');
  const [size, setSize] = useState(props.initialTableSize ?? 6);
  const [design, setDesign] = useState<TableDesign>('simple');
  const [confirm, setConfirm] = useState(false);
  const [state, setState] = useState<LayoutState>(INITIAL_LAYOUT_STATE);
  // The state as the latest change left it, for the steps of a save that answer later.
  const current = useRef(state);
  const live = useRef(true);
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  useEffect(
    () => () => {
      live.current = false;
      timers.current.forEach(clearTimeout);
    },
    [],
  );
  const update = (change: (s: LayoutState) => LayoutState) => {
    if (!live.current) return;
    current.current = change(current.current);
    setState(current.current);
  };

  const look = tableLookOf(site, false);
  const key = layoutKey(site, size);
  const saved = savedLayout(props.overlay, site, size);
  const shown = shownLayout(state, saved, key);
  const unsaved = hasUnsaved(state, saved, key);
  const status = layoutStatus(state, saved, key);
  const sizeText = tableSizeLabel(size);
  const sites = HUD_SITES.filter((s) => userSites.includes(s) || s === site);
  const name = siteName(site);
  const dragKey = props.hudSettings.dragKey;

  const { panels, plates } = useSamplePanels(size, look, shown.heroSeat);
  const settings = useMemo(() => hudForTable(props.hudSettings, size), [props.hudSettings, size]);

  // Sends a layout; kept, the hero seat follows when it changed.
  const send = async (positions: SeatPositions, savedBefore: Layout, putBack: boolean) => {
    const [atSite, atSize, atKey] = [site, size, key];
    const kept = await props.onSaveLayout(atSite, atSize, positions);
    if (!kept) return update(saveFailed);
    let seat: number | null | undefined;
    update((s) => {
      const after = positionsKept(s, atKey, positions, savedBefore, putBack);
      seat = after.heroSeat;
      return after.state;
    });
    const mark = current.current.mark?.save;
    if (mark !== undefined) timers.current.push(setTimeout(() => update((s) => markEnded(s, mark)), SAVED_MARK_MS));
    if (seat === undefined) return;
    const seatKept = await props.onHeroSeatChange(atSite, atSize, seat);
    update((s) => heroSeatSettled(s, atKey, seat!, seatKept));
  };
  const save = () => {
    const started = saveStarted(current.current, saved, key);
    if (!started) return;
    update(() => started.state);
    void send(started.positions, saved, false);
  };
  const putBack = () => {
    setConfirm(false);
    const started = putBackStarted(current.current);
    if (!started) return;
    update(() => started.state);
    void send(started.positions, saved, true);
  };
  const onPanelDropped = (seat: number, at: TablePoint) => update((s) => panelDropped(s, saved, key, seat, at));

  const notice = (() => {
    if (props.overlay && siteEntry(site)?.hudWaits && !siteHudOn(props.overlay, site)) {
      return <p>{t('The HUD over PokerStars tables waits for PokerStars’ approval. What you save here is kept for then.')}</p>;
    }
    if (props.overlay && !props.overlay.live) {
      return (
        <div className="flex flex-wrap items-center gap-3">
          <p className="flex-1">{t('The HUD over your tables is off. What you save here is kept for when you turn it on.')}</p>
          <Button size="sm" onClick={() => props.onNavigate('sites')}>
            {t('Turn it on in Poker sites')}
          </Button>
        </div>
      );
    }
    return null;
  })();

  const statusLine =
    status.kind === 'failed' ? (
      <span className="text-negative">{t('The layout could not be saved. Try again.')}</span>
    ) : status.kind === 'saved' ? (
      <span className="inline-flex items-center gap-1 text-positive">
        <Check size={14} aria-hidden />
        {t('Saved: every {{size}} table opens with it', { size: sizeText })}
      </span>
    ) : status.kind === 'unsaved' ? (
      t('Not saved yet')
    ) : status.kind === 'default' ? (
      t('Every panel is at its default')
    ) : (
      t('{{count}} panels moved', { count: status.count })
    );

  return (
    <div className="flex flex-col gap-5" data-table-layout="">
      {props.onBack && (
        <div className="flex flex-wrap items-center gap-3">
          <Button variant="ghost" icon={<ArrowLeft size={15} />} onClick={props.onBack}>
            {t('Back to Settings')}
          </Button>
        </div>
      )}
      <h1 className="text-2xl font-semibold">{t('Table layout')}</h1>
      <p className="max-w-3xl text-sm text-muted" data-layout-intro="">
        {dragKey === 'none' ? (
          t(
            'Where each player’s HUD sits over your {{site}} tables. Drag a panel to where you want it, then save the layout: every table of that size opens with it. The key is picked on Customize, under Moving panels.',
            { site: name },
          )
        ) : (
          <Trans
            text="Where each player’s HUD sits over your {{site}} tables. Hold <kbd>{{key}}</kbd> and drag a panel to where you want it, then save the layout: every table of that size opens with it. The key is picked on Customize, under Moving panels."
            values={{ site: name, key: dragKeyName(dragKey) }}
            tags={{ kbd: (children) => <KeyCap>{children}</KeyCap> }}
          />
        )}
      </p>
      {notice && (
        <div className="max-w-3xl rounded-lg border border-line bg-raised/60 p-3 text-sm" data-layout-notice="">
          {notice}
        </div>
      )}

      <div className="flex flex-wrap items-end gap-4">
        <Choice label={t('Poker site')}>
          <Select label={t('Poker site')} value={site} onChange={(e) => setSite(e.target.value)}>
            {sites.map((s) => (
              <option key={s} value={s}>
                {siteName(s)}
              </option>
            ))}
          </Select>
        </Choice>
        <Choice label={t('Table size')}>
          <Select label={t('Table size')} value={size} onChange={(e) => setSize(Number(e.target.value))}>
            {SIZES.map((n) => (
              <option key={n} value={n}>
                {tableSizeLabel(n)}
              </option>
            ))}
          </Select>
        </Choice>
        <Choice label={t('Where you sit')}>
          {look === 'winamax' ? (
            <p className="h-10 py-2 text-sm text-muted">{t('Winamax always shows you at the bottom.')}</p>
          ) : (
            <Select
              label={t('Where you sit')}
              value={shown.heroSeat === null ? '' : String(shown.heroSeat)}
              onChange={(e) => update((s) => heroSeatChosen(s, key, e.target.value === '' ? null : Number(e.target.value)))}
            >
              <option value="">{t('Wherever the table puts me')}</option>
              {Array.from({ length: size }, (_, seat) => (
                <option key={seat} value={seat}>
                  {t('Always seat {{seat}}', { seat: seat + 1 })}
                </option>
              ))}
            </Select>
          )}
        </Choice>
        <Choice label={t('Table')}>
          <Select label={t('Table')} value={design} onChange={(e) => setDesign(e.target.value as TableDesign)}>
            {TABLE_DESIGNS.map((d) => (
              <option key={d.value} value={d.value}>
                {t(d.label)}
              </option>
            ))}
          </Select>
        </Choice>
      </div>

      <section className="flex max-w-[1104px] flex-col gap-3 rounded-xl border border-line bg-raised/40 p-4" data-layout-card={key}>
        <div className="flex flex-wrap items-baseline gap-3">
          <h2 className="font-semibold">{t('At {{size}} tables', { size: sizeText })}</h2>
          <span className="text-sm text-muted" data-layout-status={status.kind} role="status">
            {props.overlay && statusLine}
          </span>
        </div>
        {props.overlay ? (
          <SampleLayout
            site={site}
            size={size}
            look={look}
            design={design}
            felt={props.replayerSettings.felt}
            plates={plates}
            overlay={{ panels, positions: shown.positions, settings, onPanelDropped }}
          />
        ) : (
          <p className="py-16 text-center text-muted">{t('Reading your layout…')}</p>
        )}
        <div className="flex flex-wrap items-center justify-end gap-3">
          <Button
            variant="ghost"
            className="mr-auto"
            disabled={state.saving || Object.keys(shown.positions).length === 0 || !props.overlay}
            onClick={() => setConfirm(true)}
          >
            {t('Reset')}
          </Button>
          {unsaved && (
            <Button disabled={state.saving} onClick={() => update((s) => discarded(s, key))} data-discard-layout="">
              {t('Discard')}
            </Button>
          )}
          <Button variant="primary" disabled={!unsaved || state.saving} onClick={save} data-save-layout="">
            {state.saving ? t('Saving…') : t('Save layout')}
          </Button>
        </div>
      </section>

      <p className="max-w-3xl text-xs text-muted">
        {t(
          'The players are made up, and the seats sit where {{site}} puts them, whatever table is shown: the panels go where they would over a live one. Saved layouts are used as soon as a {{site}} table of that size opens, and over the tables already open. If {{site}} always shows you in the same seat (its preferred seat setting), choose it under “Where you sit”, so each HUD stays beside its player.',
          { site: name },
        )}
      </p>

      {confirm && (
        <Dialog title={t('Put every panel back?')} width="sm" onDismiss={() => setConfirm(false)}>
          <p className="text-sm text-muted">
            {t(
              'Every panel at {{size}} tables goes back to where the table puts it, over your tables too. The places you saved are forgotten.',
              { size: sizeText },
            )}
          </p>
          <div className="mt-4 flex justify-end gap-3">
            <Button onClick={() => setConfirm(false)}>{t('Cancel')}</Button>
            <Button variant="danger" onClick={putBack} data-put-back="">
              {t('Put them back')}
            </Button>
          </div>
        </Dialog>
      )}
    </div>
  );
}

// The sample table's panels and name plates, the hero on the chosen seat (on the lowest plate
// for "Wherever the table puts me", and always at Winamax), kept while those stay.
function useSamplePanels(size: number, look: TableLook, heroSeat: number | null) {
  return useMemo(() => {
    const panels = layoutPanels(size, look === 'winamax' || heroSeat === null ? lowestPlateSeat(size, look) : heroSeat);
    return { panels, plates: panels.map((p) => ({ name: p.player.name, hero: p.hero })) };
  }, [size, look, heroSeat]);
}

function Choice({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <span className="text-xs font-medium text-muted" aria-hidden>
        {label}
      </span>
      {children}
    </div>
  );
}

interface SampleOverlay {
  panels: ReturnType<typeof layoutPanels>;
  positions: SeatPositions;
  settings: HudSettings;
  onPanelDropped: (seat: number, at: TablePoint) => void;
}

// The sample table in the client's picture with the HUD over it. The overlay lays itself out
// over its whole window; here a transformed box stands for the window.
function SampleLayout(props: {
  site: string;
  size: number;
  look: ReturnType<typeof tableLookOf>;
  design: TableDesign;
  felt: FeltColor;
  plates: readonly { name: string; hero: boolean }[];
  overlay: SampleOverlay;
}) {
  const frame = useRef<HTMLDivElement>(null);
  const box = useBoxSize(frame);
  const width = Math.min(box?.width ?? 0, MAX_TABLE_WIDTH);
  const area = layoutArea(width, props.look);
  const picture = tablePictureArea(area, props.look);
  // The drawn table stays while a drop changes only the panels' places.
  const { size, site, design, felt, plates } = props;
  const table = useMemo(
    () => <SimTable size={size} site={site} design={design} felt={felt} plates={plates} drawing="look" />,
    [size, site, design, felt, plates],
  );
  return (
    <div ref={frame} className="w-full">
      {width > 0 && (
        <div
          className="relative mx-auto overflow-hidden rounded-lg bg-black"
          style={{ width: area.width, height: area.height, transform: 'translateZ(0)' }}
          data-layout-table={props.site}
          data-layout-size={props.size}
        >
          <div className="absolute" style={{ left: picture.left, top: picture.top, width: picture.width, height: picture.height }}>
            {table}
          </div>
          <TableOverlay
            site={props.site}
            panels={props.overlay.panels}
            tableSize={props.size}
            positions={props.overlay.positions}
            settings={props.overlay.settings}
            notes={null}
            drawingArea={area}
            pointerOverAPanel
            onPanelDropped={props.overlay.onPanelDropped}
            tableLook={props.look}
            withoutBar
          />
        </div>
      )}
    </div>
  );
}
