// The replayer: one hand played back step by step on the drawn table, with the header, the
// timeline, the controls, the action history, the settings panel, the equity of the players
// still in, the hero's all-in EV and the hook for sharing. Its owner gives the hand, the
// players' HUD statistics, the settings and where the HUD panels were moved, and saves what
// changes.
import { ClipboardEvent, DragEvent, KeyboardEvent, useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { useTranslation } from 'react-i18next';
import { findAllIn, stepPots } from '../equity/allIn';
import { cardsText } from '../format/cards';
import type { ParsedHand } from '../format/parsedHand';
import { heroResult, replaySteps, stepsForCards, type ReplayStep } from '../format/replaySteps';
import type { HudPlayer, HudSettings } from '../hud';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { useRestrictions } from '../shell/restrictions';
import { canOfferSharing, canShareHand } from '../shell/sharing';
import { AmountsContext, DeckContext, formatAmount, formatSignedAmount, type AmountContext, type ReplayerSettings } from '../table';
import { ActionHistory } from './ActionHistory';
import { Controls } from './Controls';
import { HudNotice, useHudShown } from './HudNotice';
import { offsetsAtSize, type HudOffsets, type OffsetMove, type PanelOffset } from './hudOffsets';
import { Playback } from './playback';
import { playerLooks } from './playerLooks';
import { ReplayHeader } from './ReplayHeader';
import { ReplayTable } from './table';
import { keyAction, keyTargetOf } from './replayKeys';
import { SettingsPanel } from './SettingsPanel';
import { SideStrip } from './SideStrip';
import { sharePlayback, type ReplayShare } from './sharePlayback';
import { equitySeed, heroAllInEv, seatEquities } from './stepEquity';
import { Timeline } from './Timeline';
import { stageAt, stageSpans } from './timelineLayout';
import { useMucked } from './useMucked';
import { useShares } from './useShares';

// The display currency and the rate that turns the hand's money into it (`shown_rate`).
export interface ShownRate {
  currency: 'eur' | 'usd' | 'gbp' | 'cad';
  rate: number;
}

export interface ReplayerProps {
  hand: ParsedHand;
  // Each seated player's HUD statistics by name; none while they load or when there are none.
  players: Readonly<Record<string, HudPlayer>> | null;
  playersLoading?: boolean;
  hudSettings: HudSettings;
  settings: ReplayerSettings;
  // Given where the settings can be changed; the owner saves them.
  onSettingsChange?: (next: ReplayerSettings) => void;
  shownRate: ShownRate | null;
  hudOffsets: HudOffsets;
  onHudOffsetMove?: (move: OffsetMove) => void;
  onPreviousHand?: () => void;
  onNextHand?: () => void;
  // Opens the share dialog with what the replayer gives it.
  onShare?: (share: ReplayShare) => void;
  autoFocus?: boolean;
  initialFrame?: number;
  settingsOpenAtStart?: boolean;
  // Whether the core can be asked about the hand (who mucked); not for the example.
  stored?: boolean;
  // Beside a hand list: the strip with the game, table, time and pot under the replayer.
  sideBySide?: boolean;
  timeZone: string;
}

const NO_COPY = (event: ClipboardEvent | DragEvent) => event.preventDefault();

export function Replayer(props: ReplayerProps) {
  const { hand, settings, onSettingsChange, shownRate } = props;
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const restrictions = useRestrictions();
  const mucked = useMucked(hand, props.stored ?? true);
  // Where the settings cannot be changed, the cards menu holds for this hand only.
  const [ownCards, setOwnCards] = useState<ReplayerSettings['cards'] | null>(null);
  const cardsMode = ownCards ?? settings.cards;
  const unit = settings.amounts;
  const [settingsOpen, setSettingsOpen] = useState(props.settingsOpenAtStart ?? false);
  const root = useRef<HTMLDivElement>(null);
  const tableBox = useRef<HTMLDivElement>(null);

  const conversion = hand.currency && shownRate ? { currency: shownRate.currency, rate: shownRate.rate } : null;
  const played = useMemo(
    () => replaySteps(hand, { cards: cardsText, conversion, mucked, locale }),
    // The conversion is read from its parts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [hand, conversion?.currency, conversion?.rate, mucked, locale],
  );
  const heroName = hand.hero?.player ?? null;
  const frames = useMemo(
    () => (cardsMode === 'asPlayed' ? played : stepsForCards(played, cardsMode, heroName)),
    [played, cardsMode, heroName],
  );
  const last = Math.max(0, frames.length - 1);

  const [playback] = useState(
    () => new Playback(last, { playing: settings.autoplay, speed: settings.speed, initial: props.initialFrame ?? 0 }),
  );
  useEffect(() => () => playback.dispose(), [playback]);
  useEffect(() => playback.setLast(last), [playback, last]);
  const state = useSyncExternalStore(playback.subscribe, playback.snapshot);
  const current = Math.min(state.shown.current, last);
  const previous = state.shown.previous === null ? null : Math.min(state.shown.previous, last);

  // The furthest step reached while this hand is shown.
  const [reached, setReached] = useState(current);
  if (current > reached) setReached(current);

  useEffect(() => {
    if (props.autoFocus) root.current?.focus();
  }, [props.autoFocus]);

  const looks = useMemo(() => playerLooks(hand, t('You')), [hand, t]);
  const spans = useMemo(() => stageSpans(frames), [frames]);
  const currency = hand.currency ? (conversion?.currency ?? hand.currency) : null;
  const amounts: AmountContext = useMemo(
    () => ({ unit, bigBlind: hand.bigBlind, currency, rate: conversion?.rate ?? 1, locale }),
    [unit, hand.bigBlind, currency, conversion?.rate, locale],
  );
  const amount = useCallback((value: number) => formatAmount(value, amounts), [amounts]);

  // Equity: never on Winamax hands, nor while a client banning it runs.
  const winamax = hand.site === 'winamax';
  const equityAllowed = !winamax && !restrictions.equityBanningClientOpen;
  const step: ReplayStep | undefined = frames[current];
  const pots = useMemo(() => (equityAllowed && step ? stepPots(step) : null), [equityAllowed, step]);
  const shares = useShares(pots?.question ?? null, equitySeed(hand.id, step?.board.length ?? 0));
  const equities = useMemo(() => (pots && shares && step ? seatEquities(step, pots, shares) : null), [pots, shares, step]);

  // The hero's all-in EV, from the hand as played, in the modes that show the hero's cards.
  const allIn = useMemo(
    () => (equityAllowed && (cardsMode === 'asPlayed' || cardsMode === 'all') ? findAllIn(hand, played) : null),
    [equityAllowed, cardsMode, hand, played],
  );
  const allInShares = useShares(allIn?.question ?? null, equitySeed(hand.id, allIn?.question.board.length ?? 0));
  const allInEv = useMemo(() => {
    if (!allIn || !allInShares) return null;
    const ev = heroAllInEv(hand, played, allIn, allInShares);
    return { text: `${ev.netBb > 0 ? '+' : ''}${ev.netBb} bb`, equity: ev.equity };
  }, [hand, played, allIn, allInShares]);

  const result = useMemo(() => {
    const net = heroResult(hand, frames);
    return net === null ? null : { text: formatSignedAmount(net, amounts), sign: Math.sign(net) };
  }, [hand, frames, amounts]);
  const canChange = onSettingsChange !== undefined;
  const change = (next: ReplayerSettings) => onSettingsChange?.(next);
  const switchAmounts = canChange ? () => change({ ...settings, amounts: unit === 'chips' ? 'bigBlinds' : 'chips' }) : undefined;
  const pickCards = useCallback(
    (mode: ReplayerSettings['cards']) => (onSettingsChange ? onSettingsChange({ ...settings, cards: mode }) : setOwnCards(mode)),
    [onSettingsChange, settings],
  );
  const toggleSettings = useCallback(() => setSettingsOpen((open) => !open), []);
  const closeSettings = useCallback(() => setSettingsOpen(false), []);

  const hud = useHudShown(root, settings.showHud);
  const seek = useCallback((at: number) => playback.seek(at), [playback]);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    const action = keyAction(event.key, keyTargetOf(event.target as Element), switchAmounts !== undefined);
    if (!action) return;
    event.preventDefault();
    if (action === 'back') playback.seek(current - 1);
    else if (action === 'forward') playback.seek(current + 1);
    else if (action === 'first') playback.seek(0);
    else if (action === 'last') playback.seek(last);
    else if (action === 'toggle') playback.toggle();
    else switchAmounts?.();
  };

  const share = props.onShare && canOfferSharing(hand.site) ? props.onShare : undefined;
  const openShare = useMemo(() => (share ? () => share(sharePlayback(playback, () => tableBox.current)) : undefined), [share, playback]);
  const hudMove = (seat: number, offset: PanelOffset | null) => props.onHudOffsetMove?.({ size: hand.maxSeats, seat, offset });
  const seatOffsets = useMemo(() => offsetsAtSize(props.hudOffsets, hand.maxSeats), [props.hudOffsets, hand.maxSeats]);
  const blockCopy = !canShareHand(hand.site);
  const caption = useCallback((s: ReplayStep) => t(s.caption.key, s.caption.values) + (s.caption.cards ? ` ${s.caption.cards}` : ''), [t]);

  return (
    <AmountsContext.Provider value={amounts}>
      <DeckContext.Provider value={settings.deck}>
        <div
          ref={root}
          tabIndex={-1}
          onKeyDown={onKeyDown}
          onCopy={blockCopy ? NO_COPY : undefined}
          onCut={blockCopy ? NO_COPY : undefined}
          onDragStart={blockCopy ? NO_COPY : undefined}
          className={`relative flex h-full min-h-0 flex-col outline-none ${blockCopy ? 'select-none' : ''}`}
          data-replayer
          data-hand={`${hand.site}:${hand.id}`}
          data-step={current}
        >
          <ReplayHeader
            hand={hand}
            locale={locale}
            zone={props.timeZone}
            result={result}
            allInEv={allInEv}
            equityNotice={winamax ? 'winamax' : restrictions.equityBanningClientOpen ? 'hidden' : null}
            cards={cardsMode}
            onCards={pickCards}
            onSettings={canChange ? toggleSettings : undefined}
            settingsOpen={settingsOpen}
            onShare={openShare}
          />
          <div className="relative flex min-h-0 flex-1">
            <div className="flex min-w-0 flex-1 flex-col">
              <HudNotice state={hud} />
              <div ref={tableBox} className="relative min-h-0 flex-1" data-replay-table>
                <ReplayTable
                  site={hand.site}
                  steps={frames}
                  current={current}
                  previous={previous}
                  tableSize={hand.maxSeats}
                  buttonSeat={hand.buttonSeat}
                  bigBlind={hand.bigBlind}
                  hero={heroName}
                  looks={looks}
                  hudPlayers={hud.shown ? props.players : null}
                  hudSettings={hud.shown ? props.hudSettings : null}
                  reserveHud={hud.shown && (props.playersLoading ?? false)}
                  felt={settings.felt}
                  shape={settings.shape}
                  holeCards={settings.holeCards}
                  design={settings.table}
                  hudOffsets={seatOffsets}
                  onHudOffset={props.onHudOffsetMove ? hudMove : undefined}
                  equities={equities}
                  onSwitchAmounts={switchAmounts}
                  fill
                  timeZone={props.timeZone}
                />
              </div>
              <div className="flex flex-col gap-2 border-t border-line/60 px-3 py-2">
                <Timeline
                  style={settings.timeline}
                  steps={frames}
                  current={current}
                  reached={reached}
                  looks={looks}
                  caption={caption}
                  amount={amount}
                  onSeek={seek}
                />
                <Controls
                  current={current}
                  last={last}
                  playing={state.playing}
                  speed={state.speed}
                  stages={spans}
                  currentStage={stageAt(spans, current)}
                  onSeek={seek}
                  onToggle={() => playback.toggle()}
                  onSpeed={(speed) => playback.setSpeed(speed)}
                  onPreviousHand={props.onPreviousHand}
                  onNextHand={props.onNextHand}
                />
              </div>
            </div>
            {settings.showActionLog && (
              <aside className="w-[19rem] shrink-0 border-l border-line/60">
                <ActionHistory steps={frames} current={current} looks={looks} amounts={amounts} onSeek={seek} />
              </aside>
            )}
            {settingsOpen && canChange && <SettingsPanel settings={settings} onChange={change} onClose={closeSettings} />}
          </div>
          {props.sideBySide && <SideStrip hand={hand} locale={locale} zone={props.timeZone} />}
          <p className="sr-only" aria-live="polite" data-caption>
            {step ? caption(step) : ''}
          </p>
        </div>
      </DeckContext.Provider>
    </AmountsContext.Provider>
  );
}
