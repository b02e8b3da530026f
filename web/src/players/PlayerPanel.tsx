// The opened player's panel, docked beside the list on a wide page or as a drawer from the
// right: the header with the avatar, previous and next, three tiles, the key statistics with
// "Full profile", the label picker, the note box and where the two played together. It asks
// `get_player` (in the table size chosen) and `played_together`, using an answer only while it
// names the opened player. Docked with no player it shows an empty card.
import { ReactNode, useEffect, useState } from 'react';
import { ChevronDown, ChevronUp, X } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { labelOf, type PlayerLabelsStore } from '../hud/labels';
import { noteKey, type NoteRecord } from '../hud/notes/noteKey';
import type { StatKey } from '../hud/stats';
import { whole } from '../format/numbers';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button, IconButton } from '../kit/Button';
import { takeMascot } from '../kit/EmptyState';
import { queryKey } from '../query/queryLayer';
import { queryLayer, useAsk } from '../query/useAsk';
import { TITLE_BAR_HEIGHT } from '../shell/TitleBar';
import type { ChosenTones } from '../stats/toneColors';
import type { OwnBands } from '../stats/verdict';
import { LabelDot } from '../hud/labels';
import { KeyStats } from './KeyStats';
import { LabelPicker } from './labels/LabelPicker';
import { PlayerNoteBox } from './notes/PlayerNoteBox';
import { PlayedTogetherView } from './PlayedTogetherView';
import { PlayerAvatar } from './PlayerAvatar';
import { YouBadge } from './PlayerName';
import { readPlayedTogether, readPlayerRow, type PlayerRow } from './playerRecords';
import type { Named } from './rowPlace';
import { lastSeenDay, lastSeenShort } from './seenTimes';

export interface PanelPlayerProps {
  player: Named;
  // The player's place in the list (from 0) and the list's total; none when not found.
  place: number | null;
  total: number;
  onPrevious: () => void;
  onNext: () => void;
  labels?: PlayerLabelsStore;
  labelsShown: boolean;
  clientOpen: boolean;
  note: NoteRecord | null;
  saveNote: (text: string) => Promise<unknown>;
  screenNames: readonly string[];
  colors: ChosenTones;
  ownBands: OwnBands;
  seats: number | null;
  zone: string;
  onExplain: (key: StatKey) => void;
  onFullProfile: (row: PlayerRow) => void;
  onHands: () => void;
  onTournament: (id: number) => void;
}

function Tile({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-0.5 rounded-md bg-raised px-2.5 py-2" data-tile={label}>
      <span className="text-[11px] text-muted">{label}</span>
      <span className="truncate text-sm font-semibold tabular-nums">{children}</span>
    </div>
  );
}

function PanelBody(props: PanelPlayerProps & { closeButton: ReactNode }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const { player } = props;
  const asked = useAsk<unknown>('player', { site: player.site, name: player.name, format: null, seats: props.seats });
  const answer = readPlayerRow(asked);
  const row = answer && answer.site === player.site && answer.name === player.name ? answer : null;
  const togetherArgs = { site: player.site, player: player.name };
  const togetherAsked = useAsk<unknown>('playedTogether', togetherArgs);
  // Until this player's answer is kept, the one shown is another player's: it is not used.
  const together = queryLayer.cache.has('playedTogether', queryKey(togetherArgs)) ? readPlayedTogether(togetherAsked) : null;
  const key = noteKey(player.site, player.name);
  const label = props.labelsShown ? labelOf(props.labels?.labels ?? null, player.site, player.name) : null;
  const you = props.screenNames.includes(player.name);

  if (!row)
    return (
      <div className="flex flex-col gap-3 p-4">
        <div className="flex justify-end">{props.closeButton}</div>
        <p className="text-sm text-muted">{t('Counting their hands…')}</p>
      </div>
    );
  const seen = lastSeenShort(row.lastSeen, locale, props.zone);
  return (
    <div className="flex flex-col gap-4 p-4">
      <header className="flex items-start gap-3">
        <PlayerAvatar name={row.name} size={52} corner={label ? <LabelDot label={label} size="medium" inList /> : undefined} />
        <div className="min-w-0 flex-1">
          <div className="flex items-center gap-2">
            <h2 className="truncate text-lg font-semibold" data-panel-name="">
              {row.name}
            </h2>
            {you && <YouBadge />}
          </div>
          {seen && <p className="text-xs text-muted">{t('last seen {{when}}', { when: seen })}</p>}
        </div>
        <div className="flex shrink-0 items-center">
          <IconButton
            label={t('Previous player (↑)')}
            icon={<ChevronUp size={16} />}
            disabled={props.place === null || props.place <= 0}
            onClick={props.onPrevious}
          />
          <IconButton
            label={t('Next player (↓)')}
            icon={<ChevronDown size={16} />}
            disabled={props.place === null || props.place >= props.total - 1}
            onClick={props.onNext}
          />
          {props.closeButton}
        </div>
      </header>
      <div className="grid grid-cols-3 gap-2">
        <Tile label={t('Hands together')}>{whole(row.counters.hands, locale)}</Tile>
        <Tile label={t('Last seen')}>{lastSeenDay(row.lastSeen, locale, props.zone) ?? '–'}</Tile>
        <Tile label={t('In the list')}>
          {props.place === null
            ? '–'
            : t('{{place}} of {{all}}', { place: whole(props.place + 1, locale), all: whole(props.total, locale) })}
        </Tile>
      </div>
      <section className="flex flex-col gap-2">
        <header className="flex items-center justify-between">
          <h3 className="text-xs font-semibold uppercase tracking-wide text-muted">{t('Key stats')}</h3>
          <Button size="sm" variant="ghost" onClick={() => props.onFullProfile(row)} data-full-profile-button="">
            {t('Full profile')}
          </Button>
        </header>
        <KeyStats counters={row.counters} colors={props.colors} ownBands={props.ownBands} seats={props.seats} onExplain={props.onExplain} />
        <p className="text-xs text-muted">{t('Shaded: between your two color thresholds. Click a stat for what it means.')}</p>
      </section>
      {props.labels && <LabelPicker site={player.site} player={player.name} store={props.labels} clientOpen={props.clientOpen} />}
      <PlayerNoteBox key={key} player={player.name} note={props.note} save={props.saveNote} zone={props.zone} />
      <PlayedTogetherView
        together={together}
        clientOpen={props.clientOpen}
        zone={props.zone}
        onHands={props.onHands}
        onTournament={props.onTournament}
      />
    </div>
  );
}

function EmptyCard() {
  const t = useT();
  const [mascot] = useState(() => {
    try {
      return takeMascot(window.localStorage);
    } catch {
      return takeMascot(undefined);
    }
  });
  return (
    <div className="flex flex-col items-center gap-3 p-6 text-center" data-panel-empty="">
      <img src={`/mascots/${mascot}.svg`} alt="" className="h-20 w-20" />
      <h2 className="text-base font-semibold">{t('Pick a player')}</h2>
      <p className="text-sm text-muted">{t('Choose one from the list')}</p>
      <div aria-hidden className="w-full rounded-lg border border-dashed border-line p-3 text-left">
        <div className="mb-2 h-2 w-2/3 rounded bg-line" />
        <div className="mb-3 h-2 w-1/2 rounded bg-line" />
        <div className="grid grid-cols-4 gap-2 text-[11px] text-muted">
          {['VPIP', 'PFR', '3B', 'AF'].map((label) => (
            <span key={label} className="flex flex-col items-center gap-1">
              {label}
              <span className="h-1.5 w-full rounded bg-line" />
            </span>
          ))}
        </div>
      </div>
      <p className="text-xs text-muted">{t('Their key stats open here, with your note on them and where you played together.')}</p>
    </div>
  );
}

export function PlayerPanel({
  docked,
  opened,
  onClose,
  ...props
}: Omit<PanelPlayerProps, 'player'> & { docked: boolean; opened: Named | null; onClose: () => void }) {
  const t = useT();
  const [slid, setSlid] = useState(false);
  useEffect(() => {
    if (docked || !opened) return;
    const frame = requestAnimationFrame(() => setSlid(true));
    return () => {
      cancelAnimationFrame(frame);
      setSlid(false);
    };
  }, [docked, opened]);
  const name = opened ? t("{{player}}'s profile", { player: opened.name }) : t('Player');
  if (docked)
    return (
      <aside aria-label={name} className="w-[26rem] shrink-0 overflow-y-auto rounded-lg border border-line" data-player-panel="docked">
        {opened ? <PanelBody {...props} player={opened} closeButton={null} /> : <EmptyCard />}
      </aside>
    );
  if (!opened) return null;
  return (
    <aside
      aria-label={name}
      className="fixed bottom-0 right-0 z-30 overflow-y-auto border-l border-line bg-surface shadow-2xl transition-transform duration-300"
      style={{ top: TITLE_BAR_HEIGHT, width: 'min(30rem, 100vw)', transform: slid ? 'translateX(0)' : 'translateX(100%)' }}
      data-player-panel="drawer"
    >
      <PanelBody
        {...props}
        player={opened}
        closeButton={<IconButton label={t('Close (Esc)')} icon={<X size={16} />} onClick={onClose} />}
      />
    </aside>
  );
}
