// The replay table view: one replay step drawn on a table of the chosen design, the hero's seat
// at the bottom; plates, hole cards, bets, winnings, the board and the pot, the dealer button,
// equity badges, the players' HUD panels with their pop-up, and the moves from the step drawn
// before. The replayer drives it; the HUD customisation page uses it as a preview.
import { useLayoutEffect, useMemo, useRef, useState } from 'react';
import type { ReplayStep } from '../../format/replaySteps';
import type { HudPlayer, HudSettings } from '../../hud';
import { hudForTable, lightHudOf } from '../../hud';
import { LabelDot, labelOf, usePlayerLabels } from '../../hud/labels';
import { noteKey, NOTE_SITES } from '../../hud/notes/noteKey';
import { useNotes } from '../../hud/notes/useNotes';
import { useT } from '../../i18n';
import { useRestrictions } from '../../shell/restrictions';
import {
  Card,
  HoleCards,
  roomBackground,
  feltLook,
  TableFelt,
  tableGeometry,
  useAmounts,
  useBoxSize,
  useTableTheme,
  type FeltColor,
  type HoleCardStyle,
  type TableDesign,
  type TableShape,
} from '../../table';
import { EquityBadge } from './EquityBadge';
import { PILE_H, PileAt } from './PileAt';
import { BOARD_CARD, BOARD_SLOT_H, boardPlaceLeft, TableCentre } from './TableCentre';
import { keepPageAnimationRate, runMotions, useReducedMotion } from './animate';
import { tableMotion, type Motion } from './motion';
import { SeatHud, type HudOffset } from './SeatHud';
import { SeatPlate } from './SeatPlate';
import { TableLogo } from './TableLogo';
import { actsAt, badgePlace, betSpot, dealerSpot, drawnHeight, leadingPlayer, seatCount, seatPlace, tableFit } from './seats';
import { useFlashes } from './useFlash';
import { TablePopup } from './TablePopup';

export type { HudOffset } from './SeatHud';

// How a player is shown: the name (the hero's "You") and the player's colour.
export interface PlayerLook {
  name: string;
  color: string;
}

// A player's equity at the step: the share (0 .. 1) of the first pot, and the EV (what that
// share is worth of the pots before rake, less what the player put in) in chips, or none.
export interface SeatEquity {
  share: number;
  ev: number | null;
}

function lookOf(looks: ReplayTableProps['looks'], player: string): PlayerLook | undefined {
  return looks instanceof Map ? looks.get(player) : (looks as Readonly<Record<string, PlayerLook>>)[player];
}

export interface ReplayTableProps {
  site: string;
  steps: readonly ReplayStep[];
  // The step drawn, and the step drawn before it (none at first).
  current: number;
  previous: number | null;
  tableSize: number;
  buttonSeat: number;
  bigBlind: number;
  hero: string | null;
  // By screen name (a map or a record).
  looks: ReadonlyMap<string, PlayerLook> | Readonly<Record<string, PlayerLook>>;
  // The seated players' HUD statistics by screen name, and the HUD settings; none to show no HUD.
  hudPlayers?: Readonly<Record<string, HudPlayer>> | null;
  hudSettings?: HudSettings | null;
  // Keep the room of HUD panels while the statistics load.
  reserveHud?: boolean;
  felt: FeltColor;
  shape: TableShape;
  holeCards: HoleCardStyle;
  design: TableDesign;
  // The HUD panels' offsets by seat place (0 at the bottom), in table pixels; a move or reset
  // (none) goes to `onHudOffset`.
  hudOffsets?: Readonly<Record<number, HudOffset>>;
  onHudOffset?: (place: number, offset: HudOffset | null) => void;
  // By screen name; none where there is no equity.
  equities?: Readonly<Record<string, SeatEquity>> | null;
  // Clicking a stack switches amounts between chips and big blinds.
  onSwitchAmounts?: () => void;
  // Fill the box (widening the table to a wide box) rather than follow the width alone.
  fill?: boolean;
  // The HUD customisation page's preview: scale at most 1, no notes, labels or pop-up.
  preview?: boolean;
  // The user's time zone, for the times of the pop-up's showdowns.
  timeZone?: string | null;
}

export function ReplayTable(props: ReplayTableProps) {
  const t = useT();
  const theme = useTableTheme();
  const restrictions = useRestrictions();
  const amounts = useAmounts();
  const outer = useRef<HTMLDivElement>(null);
  const inner = useRef<HTMLDivElement>(null);
  const box = useBoxSize(outer);
  const reduced = useReducedMotion();

  const hudShown = !!props.hudPlayers && !!props.hudSettings;
  const hudRoom = hudShown || !!props.reserveHud;
  const step = props.steps[props.current] ?? props.steps[props.steps.length - 1];
  const seats = step?.seats ?? [];
  const size = seatCount(props.tableSize, seats);
  const fit = tableFit(box ?? { width: 1200, height: 900 }, { size, shape: props.shape, hudRoom }, !!props.fill, !!props.preview);
  const geometry = tableGeometry(size, props.shape, hudRoom, fit.extraWidth);
  const scale = fit.scale;
  const before = props.previous !== null ? props.steps[props.previous] : undefined;

  // The plates carry the user's notes and labels on every table but a preview, HUD or not.
  const withPeople = !props.preview;
  const withNotes = withPeople && (NOTE_SITES as readonly string[]).includes(props.site);
  const withLabels = withPeople && !restrictions.anyClientOpen;
  const { notes, save } = useNotes(withNotes);
  const { labels } = usePlayerLabels(withLabels);
  const [popup, setPopup] = useState<{ player: string; place: number; atNote: boolean } | null>(null);
  // One opener for the whole life of the table, so that the panels keep their props.
  const [openPopup] = useState(() => (place: number, player: string, atNote: boolean) => setPopup({ player, place, atNote }));
  // The HUD settings at this table size, in the light colours on a light page; kept while
  // they stay the same, so that the panels are not drawn again at every step.
  const { hudSettings: givenHud, tableSize, preview } = props;
  const hudSettings = useMemo(() => {
    // A preview is given the settings it shows; a replayed table takes those of its size.
    const atTable = givenHud ? (preview ? givenHud : hudForTable(givenHud, tableSize)) : null;
    return atTable && theme === 'light' ? { ...lightHudOf(atTable), popupLook: 'light' as const } : atTable;
  }, [givenHud, tableSize, theme, preview]);

  const { steps: allSteps, previous, current } = props;
  const motions = useMemo(() => tableMotion(allSteps, previous, current), [allSteps, previous, current]);
  const flashes = useFlashes(step, previous === null ? undefined : before, current);
  // The drawn elements that move, by "bet:<player>", "ghost:<n>" …, for the moves.
  const [elements] = useState(() => new Map<string, HTMLElement>());
  const register = (key: string) => (element: HTMLElement | null) => {
    if (element) elements.set(key, element);
    else elements.delete(key);
  };

  const heroSeat = seats.find((s) => s.player === props.hero)?.seat ?? null;
  const placeOf = (seat: number) => seatPlace(seat, heroSeat, size);
  const placeOfPlayer = new Map(seats.map((s) => [s.player, placeOf(s.seat)]));
  const potChips = { x: geometry.board.x, y: geometry.board.y + BOARD_SLOT_H / 2 + 8 + PILE_H / 2 };

  useLayoutEffect(() => {
    if (reduced) return;
    runMotions(motions, elements, (player) => {
      const place = placeOfPlayer.get(player);
      const seat = place === undefined ? undefined : geometry.seats[place];
      const spot = place === undefined ? geometry.centre : betSpot(geometry, place);
      return { seat: seat ? { x: seat.x, y: seat.y } : geometry.centre, spot, pot: potChips };
    });
    // The moves run once for each pair of drawn steps.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [motions, reduced]);
  // What each drawing starts (the moves above, the plates' and cards' transitions) runs at the
  // page's rate, double while a share playback records.
  useLayoutEffect(keepPageAnimationRate);

  if (!step) return null;
  const equities = props.equities ?? null;
  const leading = equities ? leadingPlayer(equities) : null;
  const betsInFront = seats.reduce((sum, s) => sum + s.bet, 0);
  const look = feltLook(props.design, props.felt, props.shape, theme);
  const room = roomBackground(props.design, theme);
  const held = new Set(seats.map((s) => placeOf(s.seat)));
  const missing = Array.from({ length: size }, (_, place) => place).filter((place) => !held.has(place));
  const ghosts = motions.filter((m): m is Extract<Motion, { kind: 'betGhost' | 'winGhost' | 'boardGhost' | 'potGhost' }> =>
    m.kind.endsWith('Ghost'),
  );
  const buttonPlace = placeOf(props.buttonSeat);
  const dealer = dealerSpot(geometry, buttonPlace);
  const boardTop = geometry.board.y - BOARD_SLOT_H / 2;
  const width = geometry.width * scale;
  const height = drawnHeight(geometry) * scale;
  const left = Math.max(0, ((box?.width ?? width) - width) / 2);
  const top = props.fill ? Math.max(0, ((box?.height ?? height) - height) / 2) : 0;
  // The part of the table in view, in table pixels.
  const shown = { left: -left / scale, right: ((box?.width ?? width) - left) / scale };

  return (
    <div
      ref={outer}
      className="relative w-full select-none overflow-hidden"
      style={{ height: props.fill ? '100%' : height, background: room === 'transparent' ? undefined : room }}
      data-replay-table=""
      data-step={props.current}
    >
      <div
        ref={inner}
        className="absolute"
        style={{ left, top, width: geometry.width, height: geometry.height, transform: `scale(${scale})`, transformOrigin: '0 0' }}
      >
        <TableFelt design={props.design} felt={props.felt} shape={props.shape} theme={theme} box={geometry.felt} />
        <TableLogo
          color={look.logo}
          x={geometry.felt.left + geometry.felt.width / 2}
          y={geometry.felt.top + geometry.felt.height / 2 - 20}
          width={geometry.felt.width * 0.3}
        />

        <TableCentre
          board={step.board}
          pot={step.pot}
          total={step.pot + betsInFront}
          centre={geometry.board}
          potChips={potChips}
          bigBlind={props.bigBlind}
          scale={scale}
          register={register}
        />

        {/* the dealer button */}
        <div
          className="absolute flex h-7 w-7 items-center justify-center rounded-full bg-white text-sm font-bold text-black shadow"
          style={{ left: dealer.x - 14, top: dealer.y - 14 }}
          role="img"
          aria-label={t('Dealer button')}
          title={t('Dealer button')}
          data-dealer={props.buttonSeat}
        >
          D
        </div>

        {/* bets in front of the players, and their winnings */}
        {seats.map((seat) => {
          const place = placeOf(seat.seat);
          const spot = betSpot(geometry, place);
          return (
            <div key={`bet-${seat.player}`}>
              {seat.bet > 0 && (
                <PileAt
                  elementRef={register(`bet:${seat.player}`)}
                  at={spot}
                  amount={seat.bet}
                  bigBlind={props.bigBlind}
                  caption={<span className="rounded bg-black/55 px-1.5 text-xs font-semibold text-white">{amounts.format(seat.bet)}</span>}
                  data-bet={seat.bet}
                />
              )}
              {seat.collected > 0 && (
                <PileAt
                  elementRef={register(`win:${seat.player}`)}
                  at={spot}
                  amount={seat.collected}
                  bigBlind={props.bigBlind}
                  captionAbove
                  caption={
                    <span className="rounded bg-emerald-600/90 px-1.5 text-sm font-bold text-white">+{amounts.format(seat.collected)}</span>
                  }
                  data-won={seat.collected}
                />
              )}
            </div>
          );
        })}

        {/* the old pictures of what leaves or changes, for their moves */}
        {ghosts.map((ghost, i) => {
          if (ghost.kind === 'boardGhost') {
            return (
              <div
                key={`ghost-${i}`}
                ref={register(`ghost:${i}`)}
                className="pointer-events-none absolute"
                style={{ left: boardPlaceLeft(geometry.board, ghost.index), top: boardTop, opacity: 0 }}
              >
                <Card card={ghost.card} size={BOARD_CARD} scale={scale} />
              </div>
            );
          }
          const at =
            ghost.kind === 'potGhost'
              ? potChips
              : (() => {
                  const place = placeOfPlayer.get(ghost.player);
                  return place === undefined ? geometry.centre : betSpot(geometry, place);
                })();
          return (
            <PileAt key={`ghost-${i}`} elementRef={register(`ghost:${i}`)} at={at} amount={ghost.amount} bigBlind={props.bigBlind} ghost />
          );
        })}

        {missing.map((place) => {
          const spot = geometry.seats[place];
          return (
            <div
              key={`missing-${place}`}
              className="absolute flex h-[50px] w-[150px] items-center justify-center rounded-xl border border-white/20 bg-black/30 text-sm text-white/75 backdrop-blur-sm"
              style={{ left: spot.x - 75, top: spot.y - 25 }}
              data-missing-seat={place}
            >
              {t('Player missing')}
            </div>
          );
        })}

        {seats.map((seat) => {
          const place = placeOf(seat.seat);
          const spot = geometry.seats[place];
          const isHero = seat.player === props.hero;
          const note = withNotes ? (notes?.[noteKey(props.site, seat.player)]?.note ?? null) : null;
          const label = !isHero && withLabels ? labelOf(labels, props.site, seat.player) : null;
          const badge = badgePlace(geometry, place, shown);
          const badgeTop = badge.raised ? spot.y - 58 : spot.y - 18;
          return (
            <div key={`seat-${seat.player}`}>
              {seat.dealtIn && (
                <div
                  ref={register(`cards:${seat.player}`)}
                  className={`absolute ${reduced ? '' : 'transition-opacity duration-300'}`}
                  style={{
                    left: spot.x,
                    top: spot.y - 25 - 30,
                    transform: 'translateX(-50%)',
                    opacity: seat.folded || seat.sittingOut ? 0 : 1,
                  }}
                  data-cards-of={seat.player}
                >
                  <HoleCards cards={seat.cards} style={props.holeCards} scale={scale} />
                </div>
              )}
              <div ref={register(`plate:${seat.player}`)} className="absolute" style={{ left: spot.x - 75, top: spot.y - 25 }}>
                <SeatPlate
                  seat={seat}
                  look={lookOf(props.looks, seat.player)}
                  hero={isHero}
                  acting={actsAt(step, seat.player)}
                  flash={flashes[seat.player] ?? null}
                  reduced={reduced}
                  onSwitchAmounts={props.onSwitchAmounts}
                  unit={amounts.context.unit}
                  stack={amounts.format(seat.stack)}
                  note={note !== null && note.trim() !== ''}
                  label={label ? <LabelDot label={label} inList /> : null}
                />
              </div>
              {equities?.[seat.player] && (
                <EquityBadge
                  player={seat.player}
                  equity={equities[seat.player]}
                  bigBlind={props.bigBlind}
                  leading={leading === seat.player}
                  style={
                    badge.side === 'left'
                      ? { right: geometry.width - (spot.x - 75 - 6), top: badgeTop }
                      : { left: spot.x + 75 + 6, top: badgeTop }
                  }
                />
              )}
              {hudShown && hudSettings && props.hudPlayers?.[seat.player] && (
                <SeatHud
                  place={place}
                  player={props.hudPlayers[seat.player]}
                  settings={hudSettings}
                  anchorX={spot.x}
                  anchorY={geometry.seats[place].hudAbove ? spot.y - 25 - 34 : spot.y + 25 + 6}
                  above={geometry.seats[place].hudAbove}
                  offset={props.hudOffsets?.[place]}
                  tableWidth={geometry.width}
                  tableHeight={geometry.height}
                  scale={scale}
                  note={withNotes ? note : undefined}
                  onOffset={props.onHudOffset}
                  onOpen={props.preview ? undefined : openPopup}
                />
              )}
            </div>
          );
        })}
      </div>
      {popup && hudSettings && props.hudPlayers?.[popup.player] && (
        <TablePopup
          site={props.site}
          player={props.hudPlayers[popup.player]}
          hero={popup.player === props.hero}
          settings={hudSettings}
          atNote={popup.atNote}
          anchorOf={() => {
            const panel = inner.current?.querySelector(`[data-hud-place="${popup.place}"]`);
            const frame = outer.current?.getBoundingClientRect();
            const rect = panel?.getBoundingClientRect();
            return rect && frame
              ? { left: rect.left - frame.left, top: rect.top - frame.top, width: rect.width, height: rect.height }
              : null;
          }}
          bounds={{ left: 0, top: 0, width: box?.width ?? width, height: box?.height ?? height }}
          notes={notes}
          onSaveNote={withNotes ? (text) => save(props.site, popup.player, text) : undefined}
          showdowns={!restrictions.anyClientOpen}
          timeZone={props.timeZone}
          onClose={() => setPopup(null)}
        />
      )}
    </div>
  );
}
