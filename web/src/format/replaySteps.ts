// One stored hand as the list of steps that the replayer plays: every step holds the event,
// the street, the board so far, the pot, a copy of every seat and the caption.

import { msg } from '../i18n/msg';
import { cardsText, sortCards } from './cards';
import { amount as amountText, atRate, money, raiseByAtRate, type Currency } from './money';
import type { HandAction, ParsedHand, Street } from './parsedHand';
import type { Sentence } from './translate';

export type StepStreet = Street | 'showdown';

export type StepEvent =
  | { kind: 'deal'; cards: string[] | null; antes: number }
  | { kind: 'street'; street: Street; cards: string[] }
  | { kind: 'post'; blind: 'ante' | 'small' | 'big'; amount: number }
  | { kind: 'fold' }
  | { kind: 'check' }
  | { kind: 'call'; amount: number }
  | { kind: 'bet'; amount: number }
  | { kind: 'raise'; by: number; to: number }
  | { kind: 'uncalled'; amount: number }
  | { kind: 'show'; cards: string[] | null; mucked: boolean }
  | { kind: 'collect'; amount: number };

export interface ReplaySeat {
  seat: number;
  player: string;
  stack: number;
  // In front of the player on this street.
  bet: number;
  // The player made at least one action in the hand.
  dealtIn: boolean;
  cards: string[] | null;
  folded: boolean;
  allIn: boolean;
  sittingOut: boolean;
  // What the player collected, on its collect step only.
  collected: number;
  // Everything the player has put into the pot so far, blinds and antes included.
  putIn: number;
}

// A caption: a sentence, and for a street step the new cards after the street's name.
export interface Caption extends Sentence {
  cards?: string;
}

export interface ReplayStep {
  event: StepEvent;
  // The event put the actor all in.
  allIn: boolean;
  street: StepStreet;
  // Every board card dealt so far.
  board: string[];
  // Money in the middle, without the bets still in front of the players.
  pot: number;
  seats: ReplaySeat[];
  actor: string | null;
  caption: Caption;
}

export interface StepOptions {
  // How cards are written into captions.
  cards?: (cards: readonly string[]) => string;
  // Amounts of a hand with a currency shown in another currency at a rate.
  conversion?: { currency: Currency; rate: number } | null;
  // Players known to have mucked their cards.
  mucked?: ReadonlySet<string>;
  // The number locale of the captions' amounts.
  locale?: string;
}

const STREETS: Street[] = ['preflop', 'flop', 'turn', 'river'];
const BOARD_AT: Record<Street, number> = { preflop: 0, flop: 3, turn: 4, river: 5 };

export const STREET_NAMES: Record<StepStreet, string> = {
  preflop: msg('Preflop'),
  flop: msg('Flop'),
  turn: msg('Turn'),
  river: msg('River'),
  showdown: msg('Showdown'),
};

const BETTING = new Set<StepEvent['kind']>(['post', 'fold', 'check', 'call', 'bet', 'raise']);

export function isBettingEvent(event: StepEvent): boolean {
  return BETTING.has(event.kind);
}

const CAPTIONS = {
  fold: msg('{{actor}} folds'),
  check: msg('{{actor}} checks'),
} as const;

// The captions of the moves that can put the actor all in: as written, and all in.
const ALL_IN_CAPTIONS = {
  postAnte: [msg('{{actor}} posts the ante {{amount}}'), msg('{{actor}} posts the ante {{amount}} and is all-in')],
  postSmallBlind: [msg('{{actor}} posts small blind {{amount}}'), msg('{{actor}} posts small blind {{amount}} and is all-in')],
  postBigBlind: [msg('{{actor}} posts big blind {{amount}}'), msg('{{actor}} posts big blind {{amount}} and is all-in')],
  call: [msg('{{actor}} calls {{amount}}'), msg('{{actor}} calls {{amount}} and is all-in')],
  bet: [msg('{{actor}} bets {{amount}}'), msg('{{actor}} bets {{amount}} and is all-in')],
  raise: [msg('{{actor}} raises {{by}} to {{to}}'), msg('{{actor}} raises {{by}} to {{to}} and is all-in')],
} as const;

const DEALT = msg('{{actor}} is dealt {{cards}}');
const CARDS_DEALT = msg('Cards dealt');
const UNCALLED = msg('Uncalled bet {{amount}} returned to {{actor}}');
const MUCKS = msg('{{actor}} mucks');
const SHOWS = msg('{{actor}} shows {{cards}}');
const SHOWS_HIDDEN = msg('{{actor}} shows their cards');
const COLLECTED = msg('{{actor}} collected {{amount}}');

// Every sentence a caption can hold (street steps hold a street's name).
export const CAPTION_SENTENCES: readonly string[] = [
  DEALT,
  CARDS_DEALT,
  ...Object.values(STREET_NAMES),
  ...Object.values(CAPTIONS),
  ...Object.values(ALL_IN_CAPTIONS).flat(),
  UNCALLED,
  MUCKS,
  SHOWS,
  SHOWS_HIDDEN,
  COLLECTED,
];

export function replaySteps(hand: ParsedHand, options: StepOptions = {}): ReplayStep[] {
  const writeCards = options.cards ?? cardsText;
  const locale = options.locale ?? 'en-US';
  const mucked = options.mucked ?? new Set<string>();
  const rate = hand.currency ? (options.conversion?.rate ?? 1) : 1;
  const shownCurrency = hand.currency ? (options.conversion?.currency ?? hand.currency) : null;
  const shown = (value: number) => (shownCurrency ? money(value, locale, shownCurrency) : amountText(value, locale, null));
  const show = (value: number) => shown(atRate(value, rate));

  const acted = new Set(hand.actions.map((a) => a.player));
  const seats: ReplaySeat[] = hand.seats.map((s) => ({
    seat: s.number,
    player: s.player,
    stack: s.stack,
    bet: 0,
    dealtIn: acted.has(s.player),
    cards: null,
    folded: false,
    allIn: false,
    sittingOut: s.sittingOut,
    collected: 0,
    putIn: 0,
  }));
  const seatOf = (player: string) => seats.find((s) => s.player === player);
  const steps: ReplayStep[] = [];
  let pot = 0;
  let street: StepStreet = 'preflop';
  let board: string[] = [];

  const push = (event: StepEvent, actor: string | null, caption: Caption, allIn = false, collected?: { player: string; total: number }) => {
    steps.push({
      event,
      allIn,
      street,
      board: board.slice(),
      pot,
      seats: seats.map((s) => ({
        ...s,
        cards: s.cards ? s.cards.slice() : null,
        collected: collected && collected.player === s.player ? collected.total : 0,
      })),
      actor,
      caption,
    });
  };

  const closeBetting = () => {
    for (const s of seats) {
      pot += s.bet;
      s.bet = 0;
    }
  };

  // Deals every street after the current one up to `to`, each with a step of its own.
  const dealTo = (to: Street) => {
    const target = STREETS.indexOf(to);
    if (street === 'showdown' || STREETS.indexOf(street) >= target) return;
    closeBetting();
    for (let i = STREETS.indexOf(street) + 1; i <= target; i++) {
      const next = STREETS[i];
      const cards = hand.board.slice(BOARD_AT[STREETS[i - 1]], BOARD_AT[next]);
      street = next;
      board = hand.board.slice(0, BOARD_AT[next]);
      push(
        { kind: 'street', street: next, cards },
        null,
        cards.length ? { key: STREET_NAMES[next], cards: writeCards(cards) } : { key: STREET_NAMES[next] },
      );
    }
  };

  // Antes: taken without steps of their own; a cash drop joins the pot.
  let antes = 0;
  for (const action of hand.actions) {
    if (action.kind.kind !== 'postAnte') continue;
    const seat = seatOf(action.player);
    if (!seat) continue;
    seat.stack -= action.kind.amount;
    seat.putIn += action.kind.amount;
    pot += action.kind.amount;
    antes += action.kind.amount;
    if (action.allIn) seat.allIn = true;
  }
  pot += hand.cashDrop ?? 0;

  const hero = hand.hero && seatOf(hand.hero.player) ? hand.hero : null;
  const heroCards = hero && hero.cards.length ? sortCards(hero.cards) : null;
  if (hero && heroCards) seatOf(hero.player)!.cards = heroCards;
  push(
    { kind: 'deal', cards: heroCards, antes },
    hero ? hero.player : null,
    heroCards ? { key: DEALT, values: { actor: hero!.player, cards: writeCards(heroCards) } } : { key: CARDS_DEALT },
  );

  for (const action of hand.actions) {
    if (action.kind.kind === 'postAnte') continue;
    const seat = seatOf(action.player);
    if (!seat) continue;
    dealTo(action.street);
    const kind = action.kind;
    let newBet = seat.bet;
    if (kind.kind === 'raise') newBet = kind.to;
    else if ('amount' in kind) newBet = seat.bet + kind.amount;
    const paid = newBet - seat.bet;
    seat.stack -= paid;
    seat.putIn += paid;
    seat.bet = newBet;
    if (kind.kind === 'fold') seat.folded = true;
    if (action.allIn) seat.allIn = true;
    const [event, caption] = actionStep(action, show, (by, to) => shown(raiseByAtRate(by, to, rate)));
    push(event, action.player, caption, action.allIn);
  }

  for (const returned of hand.uncalled) {
    const seat = seatOf(returned.player);
    if (!seat) continue;
    const fromBet = Math.min(seat.bet, returned.amount);
    seat.bet -= fromBet;
    pot -= returned.amount - fromBet;
    seat.stack += returned.amount;
    seat.putIn -= returned.amount;
    push({ kind: 'uncalled', amount: returned.amount }, returned.player, {
      key: UNCALLED,
      values: { amount: show(returned.amount), actor: returned.player },
    });
  }

  // Showdown: with cards still to come and two players or more in, their hands are shown
  // before the rest of the board is dealt.
  const revealed = new Set<string>();
  const reveal = (shown: { player: string; cards: string[] }) => {
    const seat = seatOf(shown.player);
    if (!seat || revealed.has(shown.player)) return;
    revealed.add(shown.player);
    seat.cards = shown.cards.slice();
    push({ kind: 'show', cards: shown.cards.slice(), mucked: false }, shown.player, {
      key: SHOWS,
      values: { actor: shown.player, cards: writeCards(shown.cards) },
    });
  };
  const stillIn = seats.filter((s) => s.dealtIn && !s.folded);
  const bettingStreet = street as Street;
  if (hand.board.length > BOARD_AT[bettingStreet] && stillIn.length >= 2) {
    for (const shown of hand.shown) if (stillIn.some((s) => s.player === shown.player)) reveal(shown);
    dealTo(hand.board.length >= 5 ? 'river' : hand.board.length === 4 ? 'turn' : 'flop');
  }
  closeBetting();
  street = 'showdown';
  for (const shown of hand.shown) reveal(shown);
  for (const seat of seats) {
    if (!mucked.has(seat.player) || revealed.has(seat.player)) continue;
    revealed.add(seat.player);
    push({ kind: 'show', cards: null, mucked: true }, seat.player, { key: MUCKS, values: { actor: seat.player } });
  }

  pot -= hand.rake;
  const totals = new Map<string, number>();
  for (const collect of hand.collected) {
    const seat = seatOf(collect.player);
    if (!seat) continue;
    // What the pot no longer holds was paid beside it: a player's cash-out.
    pot -= Math.min(collect.amount, pot);
    seat.stack += collect.amount;
    const total = (totals.get(collect.player) ?? 0) + collect.amount;
    totals.set(collect.player, total);
    push(
      { kind: 'collect', amount: collect.amount },
      collect.player,
      { key: COLLECTED, values: { actor: collect.player, amount: show(collect.amount) } },
      false,
      { player: collect.player, total },
    );
  }
  return steps;
}

// `raiseBy` writes a raise's "by" so that it adds up with the shown previous bet to the shown
// "to" after conversion.
function actionStep(
  action: HandAction,
  show: (value: number) => string,
  raiseBy: (by: number, to: number) => string,
): [StepEvent, Caption] {
  const actor = action.player;
  const kind = action.kind;
  const allIn = (captions: readonly [string, string]) => captions[action.allIn ? 1 : 0];
  switch (kind.kind) {
    case 'postAnte':
    case 'postSmallBlind':
    case 'postBigBlind': {
      const blind = kind.kind === 'postAnte' ? 'ante' : kind.kind === 'postSmallBlind' ? 'small' : 'big';
      return [
        { kind: 'post', blind, amount: kind.amount },
        { key: allIn(ALL_IN_CAPTIONS[kind.kind]), values: { actor, amount: show(kind.amount) } },
      ];
    }
    case 'fold':
    case 'check':
      return [{ kind: kind.kind }, { key: CAPTIONS[kind.kind], values: { actor } }];
    case 'call':
    case 'bet':
      return [
        { kind: kind.kind, amount: kind.amount },
        { key: allIn(ALL_IN_CAPTIONS[kind.kind]), values: { actor, amount: show(kind.amount) } },
      ];
    case 'raise': {
      return [
        { kind: 'raise', by: kind.by, to: kind.to },
        { key: allIn(ALL_IN_CAPTIONS.raise), values: { actor, by: raiseBy(kind.by, kind.to), to: show(kind.to) } },
      ];
    }
  }
}

export type CardMode = 'all' | 'hideMine' | 'hideTheirs';

// The steps as the replayer's card setting shows them: "all" shows every shown hand from the
// first step; "hideMine" hides the hero's cards until the hero's own show step; "hideTheirs"
// hides every other player's cards, their show steps reading "shows their cards".
export function stepsForCards(steps: readonly ReplayStep[], mode: CardMode, hero: string | null): ReplayStep[] {
  const isShow = (step: ReplayStep) => step.event.kind === 'show' && !step.event.mucked && step.event.cards;
  if (mode === 'all') {
    const shown = new Map<string, string[]>();
    for (const step of steps) if (isShow(step) && step.actor) shown.set(step.actor, (step.event as { cards: string[] }).cards);
    return steps.map((step) => ({
      ...step,
      seats: step.seats.map((seat) =>
        seat.dealtIn && !seat.cards && shown.has(seat.player) ? { ...seat, cards: shown.get(seat.player)!.slice() } : seat,
      ),
    }));
  }
  if (mode === 'hideMine') {
    const heroShows = steps.findIndex((step) => isShow(step) && step.actor === hero);
    return steps.map((step, i) => {
      if (!hero || (heroShows >= 0 && i >= heroShows)) return step;
      const hidden = { ...step, seats: step.seats.map((seat) => (seat.player === hero ? { ...seat, cards: null } : seat)) };
      if (step.event.kind === 'deal') return { ...hidden, event: { ...step.event, cards: null }, caption: { key: CARDS_DEALT } };
      return hidden;
    });
  }
  return steps.map((step) => {
    const hidden = { ...step, seats: step.seats.map((seat) => (seat.player === hero ? seat : { ...seat, cards: null })) };
    if (isShow(step) && step.actor !== hero) {
      return {
        ...hidden,
        event: { kind: 'show', cards: null, mucked: false },
        caption: { key: SHOWS_HIDDEN, values: { actor: step.actor ?? '' } },
      };
    }
    return hidden;
  });
}

// The hero's stack at the last step less the stack the hand started with; none without a hero
// seat.
export function heroResult(hand: ParsedHand, steps: readonly ReplayStep[]): number | null {
  const hero = hand.hero?.player;
  const start = hand.seats.find((s) => s.player === hero);
  const last = steps[steps.length - 1]?.seats.find((s) => s.player === hero);
  return start && last ? last.stack - start.stack : null;
}

// The first step of each street: preflop at the deal step, each street at its street step, the
// showdown at the first show or collect step.
export function streetStarts(steps: readonly ReplayStep[]): Partial<Record<StepStreet, number>> {
  const starts: Partial<Record<StepStreet, number>> = {};
  steps.forEach((step, i) => {
    const at: StepStreet | null =
      step.event.kind === 'deal'
        ? 'preflop'
        : step.event.kind === 'street'
          ? step.event.street
          : step.event.kind === 'show' || step.event.kind === 'collect'
            ? 'showdown'
            : null;
    if (at && starts[at] === undefined) starts[at] = i;
  });
  return starts;
}

// Each player's last betting step since the street of step `index` began.
export function lastBettingSteps(steps: readonly ReplayStep[], index: number): Map<string, number> {
  let from = 0;
  for (let i = index; i >= 0; i--) {
    if (steps[i].event.kind === 'street') {
      from = i;
      break;
    }
  }
  const last = new Map<string, number>();
  for (let i = from; i <= index && i < steps.length; i++) {
    const step = steps[i];
    if (step.actor && isBettingEvent(step.event)) last.set(step.actor, i);
  }
  return last;
}

// Where the bet of step `index`'s actor goes: back to the stack when the actor's next event
// before a street, show or collect step is an uncalled bet, else into the pot.
export function betDestination(steps: readonly ReplayStep[], index: number): 'stack' | 'pot' {
  const actor = steps[index]?.actor;
  for (let i = index + 1; i < steps.length; i++) {
    const kind = steps[i].event.kind;
    if (kind === 'street' || kind === 'show' || kind === 'collect') break;
    if (steps[i].actor === actor) return kind === 'uncalled' ? 'stack' : 'pot';
  }
  return 'pot';
}

export const REPLAY_SPEEDS = [
  { label: '½×', name: 'slow', ms: 2400 },
  { label: '1×', name: 'normal', ms: 1200 },
  { label: '2×', name: 'fast', ms: 600 },
  { label: '4×', name: 'fastest', ms: 300 },
] as const;
