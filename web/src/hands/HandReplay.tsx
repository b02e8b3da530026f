// The right column of the Hands page's split view: the hand shown beside the list, loaded as
// the replay window loads it, with a header (its table, stakes and time, its place in the
// list, "Open full screen" and "Close") over the replayer; previous and next hand come from the
// list. With no hand open, a note on what the column is for.
import { useCallback, useMemo, useState } from 'react';
import { Maximize2, X } from 'lucide-react';
import { playedAtText } from '../format/dates';
import { stakes, tableOfHand } from '../format/money';
import { whole } from '../format/numbers';
import { playedAtInstant } from '../format/zones';
import { readHudSettings } from '../hud';
import { usePageI18n, useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { Button, IconButton } from '../kit/Button';
import { EmptyState } from '../kit/EmptyState';
import type { Settings } from '../query/settings';
import { applyOffsetMoves, readHudOffsets, type OffsetMove } from '../replay/hudOffsets';
import { Replayer } from '../replay/Replayer';
import { saveHudOffsetMove, saveReplayerChange } from '../replay/replayerSaves';
import { replayMessage } from '../replay/replayMessage';
import { useHudPlayers } from '../replay/useHudPlayers';
import { useReplayHand } from '../replay/useReplayHand';
import { listNeighbours, sameHand, type HandRef } from '../shell/handRefs';
import { useRestrictions } from '../shell/restrictions';
import { readReplayerSettings, type ReplayerSettings } from '../table';

export interface HandReplayProps {
  target: HandRef;
  list: readonly HandRef[];
  // Counts the opening requests, so that the replayer starts over on each.
  request: number;
  settings: Settings;
  onSettings: (change: (settings: Settings) => Settings) => void;
  zone: string;
  onStep: (to: HandRef) => void;
  onFullScreen: () => void;
  onClose: () => void;
}

export function HandReplay(props: HandReplayProps) {
  const { target, list, settings, onSettings } = props;
  const t = useT();
  const i18n = usePageI18n();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const loaded = useReplayHand(target, props.request);
  const hand = loaded.state === 'loaded' ? loaded.hand : null;
  const hud = useHudPlayers(hand, false);
  const replayer = useMemo(() => readReplayerSettings(settings.replayer), [settings.replayer]);
  const hudSettings = useMemo(() => readHudSettings(settings.hud), [settings.hud]);
  // Panels moved here show at once; the stored section catches up with each save.
  const [moves, setMoves] = useState<OffsetMove[]>([]);
  const offsets = useMemo(() => applyOffsetMoves(readHudOffsets(settings.replayerHud), moves), [settings.replayerHud, moves]);
  const { previous, next } = listNeighbours(list, target);
  const at = list.findIndex((ref) => sameHand(ref, target));

  const changeSettings = (after: ReplayerSettings) => {
    const before = replayer;
    onSettings((s) => ({ ...s, replayer: after }));
    void saveReplayerChange(before, after);
  };
  const moveHud = useCallback((move: OffsetMove) => {
    setMoves((before) => [...before, move]);
    void saveHudOffsetMove(move);
  }, []);

  const message = replayMessage(hand?.site ?? target.site, loaded, restrictions, t);
  return (
    <section
      className="flex h-full min-h-0 flex-col rounded-lg border border-line bg-surface"
      aria-label={t('Replay')}
      data-hand-replay={target.id}
    >
      <header className="flex items-center gap-3 border-b border-line/60 px-3 py-2">
        <div className="min-w-0 flex-1">
          {hand && (
            <>
              <p className="truncate text-sm font-medium">
                {tableOfHand(hand, t)} · {stakes(hand, locale, t)}
              </p>
              <p className="truncate text-xs text-muted">{playedAtText(playedAtInstant(hand.playedAt), locale, props.zone)}</p>
            </>
          )}
        </div>
        {at >= 0 && (
          <span className="text-xs tabular-nums text-muted" data-replay-place>
            {t('{{at}} of {{total}}', { at: whole(at + 1, locale), total: whole(list.length, locale) })}
          </span>
        )}
        <Button size="sm" variant="ghost" icon={<Maximize2 size={14} aria-hidden />} onClick={props.onFullScreen}>
          {t('Open full screen')}
        </Button>
        <IconButton label={t('Close')} icon={<X size={16} />} onClick={props.onClose} />
      </header>
      <div className="min-h-0 flex-1">
        {message !== null || loaded.state !== 'loaded' ? (
          <p className="flex h-full items-center justify-center p-8 text-center text-sm text-muted" role="status">
            {message}
          </p>
        ) : (
          <Replayer
            key={props.request}
            hand={loaded.hand}
            players={hud.players}
            playersLoading={hud.loading}
            hudSettings={hudSettings}
            settings={replayer}
            onSettingsChange={changeSettings}
            shownRate={loaded.shownRate}
            hudOffsets={offsets}
            onHudOffsetMove={moveHud}
            onPreviousHand={previous ? () => props.onStep(previous) : undefined}
            onNextHand={next ? () => props.onStep(next) : undefined}
            sideBySide
            timeZone={props.zone}
          />
        )}
      </div>
    </section>
  );
}

// The column before any hand is opened.
export function PickAHand() {
  const t = useT();
  return (
    <div className="flex h-full items-center justify-center rounded-lg border border-dashed border-line" data-pick-a-hand>
      <div>
        <EmptyState
          title={t('Pick a hand')}
          subtitle={t('Choose one from the list')}
          text={t('It is played back here, beside the list, street by street. Right-click a hand to open it full screen instead.')}
        />
      </div>
    </div>
  );
}
