// The replay window's application: one hand at a time in the replayer, previous and next
// through the list it was opened with, a new hand on each "replay:show-hand", the replayer
// settings and HUD panel places saved on top of what is stored, and the example hand.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { readHudSettings } from '../hud';
import { useT } from '../i18n';
import { listen } from '../platform/events';
import { logFailure } from '../platform/logging';
import { setWindowTitle } from '../platform/windowOps';
import type { Settings } from '../query/settings';
import { effectiveZone } from '../format/zones';
import { listNeighbours, replayTargetOf, sameTarget, type HandRef, type ReplayTarget } from '../shell/handRefs';
import { readReplayList, readReplayTarget } from '../shell/replayWindow';
import { useRestrictions } from '../shell/restrictions';
import { sharingActions } from '../shell/sharing';
import { ShareDialog } from '../hands/share/ShareDialog';
import { TITLE_BAR_HEIGHT, TitleBar } from '../shell/TitleBar';
import { readReplayerSettings, roomBackground, useTableTheme, type ReplayerSettings } from '../table';
import { applyOffsetMoves, readHudOffsets, type OffsetMove } from './hudOffsets';
import { Replayer } from './Replayer';
import { saveHudOffsetMove, saveReplayerChange } from './replayerSaves';
import type { ReplayShare } from './sharePlayback';
import { replayMessage } from './replayMessage';
import { useHudPlayers } from './useHudPlayers';
import { useReplayHand } from './useReplayHand';

interface Request {
  target: ReplayTarget;
  list: HandRef[];
  // Counts the requests, so that the replayer starts over on each one.
  count: number;
}

const storage = () => (typeof localStorage === 'undefined' ? undefined : localStorage);

// `titleBar`: the window has no system frame, so the page draws the title bar.
export function ReplayApp({
  hand: start,
  initialSettings,
  titleBar = false,
}: {
  hand: ReplayTarget;
  initialSettings: Settings;
  titleBar?: boolean;
}) {
  const t = useT();
  const restrictions = useRestrictions();
  const theme = useTableTheme();
  const [request, setRequest] = useState<Request>(() => ({ target: start, list: readReplayList(storage()), count: 0 }));
  const [settings, setSettings] = useState<ReplayerSettings>(() => readReplayerSettings(initialSettings.replayer));
  const [offsets, setOffsets] = useState(() => readHudOffsets(initialSettings.replayerHud));
  const hudSettings = useMemo(() => readHudSettings(initialSettings.hud), [initialSettings.hud]);
  const zone = useMemo(() => effectiveZone(initialSettings.timeZone), [initialSettings.timeZone]);

  const show = useCallback((target: ReplayTarget) => {
    setRequest((before) => ({ target, list: readReplayList(storage()), count: before.count + 1 }));
  }, []);

  // A new request: the list is read again and the replayer starts over, even on the same hand.
  // Once the listener is in place, a target that came while the window loaded is taken.
  useEffect(() => {
    let stop: (() => void) | null = null;
    let ended = false;
    listen<unknown>('replay:show-hand', (payload) => {
      const target = replayTargetOf(payload);
      if (target) show(target);
    }).then(
      (unlisten) => {
        if (ended) return unlisten();
        stop = unlisten;
        const waiting = readReplayTarget(storage());
        if (waiting && !sameTarget(waiting, start)) show(waiting);
      },
      (error: unknown) => logFailure('Could not listen for the hands to replay', error),
    );
    return () => {
      ended = true;
      stop?.();
    };
  }, [show, start]);

  useEffect(() => {
    let stop: (() => void) | null = null;
    let ended = false;
    listen<unknown>('settings:replayer', (payload) => setSettings(readReplayerSettings(payload))).then(
      (unlisten) => (ended ? unlisten() : (stop = unlisten)),
      (error: unknown) => logFailure('Could not listen for the replayer settings', error),
    );
    return () => {
      ended = true;
      stop?.();
    };
  }, []);

  const { target, list } = request;
  const example = target === 'example';
  const title = example ? t('Example hand') : t('Hand #{{id}}', { id: String(target.id) });
  useEffect(() => {
    setWindowTitle(title).catch((error) => logFailure('Could not name the replay window', error));
  }, [title]);

  const loaded = useReplayHand(target, request.count);
  const hand = loaded.state === 'loaded' ? loaded.hand : null;
  const hud = useHudPlayers(hand, example);
  const { previous, next } = listNeighbours(list, target);
  const step = (to: HandRef | null) =>
    to ? () => setRequest((before) => ({ ...before, target: to, count: before.count + 1 })) : undefined;

  // Only the keys this window changed are written over what is stored now.
  const changeSettings = (after: ReplayerSettings) => {
    const before = settings;
    setSettings(after);
    void saveReplayerChange(before, after);
  };
  const moveHud = useCallback((move: OffsetMove) => {
    setOffsets((before) => applyOffsetMoves(before, [move]));
    void saveHudOffsetMove(move);
  }, []);

  // The share dialog, opened by the replayer's "Share" for a stored hand; a new request closes it.
  const [share, setShare] = useState<{ share: ReplayShare; count: number } | null>(null);
  const openShare = useCallback((next: ReplayShare) => setShare({ share: next, count: request.count }), [request.count]);
  const closeShare = useCallback(() => setShare(null), []);

  const site = hand?.site ?? (example ? null : target.site);
  const message = replayMessage(site, loaded, restrictions, t);
  const body =
    message !== null || loaded.state !== 'loaded' ? (
      <Message text={message ?? ''} />
    ) : (
      <Replayer
        key={request.count}
        hand={loaded.hand}
        players={hud.players}
        playersLoading={hud.loading}
        hudSettings={hudSettings}
        settings={settings}
        onSettingsChange={changeSettings}
        shownRate={loaded.shownRate}
        hudOffsets={offsets}
        onHudOffsetMove={moveHud}
        onPreviousHand={step(previous)}
        onNextHand={step(next)}
        autoFocus
        settingsOpenAtStart={example}
        stored={!example}
        timeZone={zone}
        onShare={example ? undefined : openShare}
      />
    );

  return (
    <main
      className="flex h-screen flex-col text-ink"
      style={{ background: roomBackground(settings.table, theme), paddingTop: titleBar ? TITLE_BAR_HEIGHT : 0 }}
      data-replay-window
    >
      {titleBar && <TitleBar title={title} />}
      {example && (
        <p className="border-b border-line/60 px-4 py-2 text-sm text-muted" data-example-note>
          {t('An example hand, to try the settings on. They are kept for your own hands, which open from Hands and Sessions.')}
        </p>
      )}
      <div className="min-h-0 flex-1">{body}</div>
      {share && share.count === request.count && loaded.state === 'loaded' && message === null && (
        <ShareDialog hand={loaded.hand} table={share.share.element} actions={sharingActions} onClose={closeShare} />
      )}
    </main>
  );
}

function Message({ text }: { text: string }) {
  return (
    <div className="flex h-full items-center justify-center p-8 text-center text-base text-muted" role="status" data-replay-message>
      {text}
    </div>
  );
}
