// One hand as readable text (the Hands page's export and a hand shared as text): the header
// with the site, the game and the time, the table, the seats with their marks, then the
// replay steps with their captions (the betting of a street gathered on one line, each street
// opened with its cards and pot), and the rake.
import { cardsText } from '../format/cards';
import { amount } from '../format/money';
import type { ParsedHand } from '../format/parsedHand';
import { replaySteps, STREET_NAMES, type ReplayStep } from '../format/replaySteps';
import type { Translate } from '../format/translate';
import { siteName } from '../hud/sites';
import { msg } from '../i18n/msg';

// The line between two hands of an export.
export const HAND_SEPARATOR = `\n\n${'-'.repeat(40)}\n\n`;

const MARKS = { button: msg('button'), small: msg('small blind'), big: msg('big blind'), sittingOut: msg('sitting out') } as const;

// Steps whose captions stand on a line of their own.
const OWN_LINE = new Set(['uncalled', 'show', 'collect']);

function header(hand: ParsedHand, money: (value: number) => string, t: Translate): string {
  const stakes = `${money(hand.smallBlind)}/${money(hand.bigBlind)}`;
  const size = hand.maxSeats === 2 ? t('Heads-up') : `${hand.maxSeats}-max`;
  const game = t("No Limit Hold'em {{stakes}} {{size}}", { stakes, size });
  const when = `${hand.playedAt.local.replace('T', ' ')} ${hand.playedAt.zone}`;
  const site = siteName(hand.site);
  const id = hand.siteNumber ?? String(hand.id);
  if (hand.tournament)
    return t('{{site}} hand #{{id}}, Tournament #{{tournament}} ({{buyIn}}), {{game}}, {{when}}', {
      site,
      id,
      tournament: String(hand.tournament.id),
      buyIn: hand.tournament.buyIn,
      game,
      when,
    });
  return t('{{site}} hand #{{id}}, {{game}}, {{when}}', { site, id, game, when });
}

function seatLines(hand: ParsedHand, money: (value: number) => string, t: Translate): string[] {
  const posted = (kind: string) => new Set(hand.actions.filter((a) => a.kind.kind === kind).map((a) => a.player));
  const small = posted('postSmallBlind');
  const big = posted('postBigBlind');
  return [...hand.seats]
    .sort((a, b) => a.number - b.number)
    .map((seat) => {
      const marks: string[] = [];
      if (seat.number === hand.buttonSeat) marks.push(t(MARKS.button));
      if (small.has(seat.player)) marks.push(t(MARKS.small));
      if (big.has(seat.player)) marks.push(t(MARKS.big));
      if (seat.sittingOut) marks.push(t(MARKS.sittingOut));
      const line = t('Seat {{number}}: {{player}} {{stack}}', { number: seat.number, player: seat.player, stack: money(seat.stack) });
      return marks.length ? `${line} (${marks.join(', ')})` : line;
    });
}

function stepLines(steps: readonly ReplayStep[], money: (value: number) => string, t: Translate): string[] {
  const lines: string[] = [];
  let gathered: string[] = [];
  const endGathered = () => {
    if (gathered.length) lines.push(gathered.join(', '));
    gathered = [];
  };
  for (const step of steps) {
    const caption = t(step.caption.key, step.caption.values);
    const event = step.event;
    if (event.kind === 'deal') {
      endGathered();
      lines.push('', t('Preflop: ') + caption);
      if (event.antes > 0) lines.push(t('Antes {{amount}} in the pot', { amount: money(event.antes) }));
    } else if (event.kind === 'street') {
      endGathered();
      lines.push(
        '',
        t('{{street}}: {{cards}} (pot {{pot}})', {
          street: t(STREET_NAMES[event.street]),
          cards: cardsText(event.cards),
          pot: money(step.pot),
        }),
      );
    } else if (OWN_LINE.has(event.kind)) {
      endGathered();
      lines.push(caption);
    } else {
      gathered.push(caption);
    }
  }
  endGathered();
  return lines;
}

export function handText(hand: ParsedHand, t: Translate, locale = 'en-US'): string {
  const money = (value: number) => amount(value, locale, hand.currency);
  const lines = [header(hand, money, t), t("Table '{{table}}'", { table: hand.table }), '', ...seatLines(hand, money, t)];
  lines.push(...stepLines(replaySteps(hand, { cards: cardsText, locale }), money, t));
  if (hand.rake > 0) lines.push(t('Rake {{amount}}', { amount: money(hand.rake) }));
  return lines.join('\n');
}

// The hands of an export, in order, separated by a line of dashes, ending with a line feed.
export function handsText(hands: readonly ParsedHand[], t: Translate, locale = 'en-US'): string {
  return hands.map((hand) => handText(hand, t, locale)).join(HAND_SEPARATOR) + '\n';
}
