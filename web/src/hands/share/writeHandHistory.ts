// The pages' own hand history of one parsed hand, written in the PokerStars layout whatever
// the site, so that trackers and replayers open it: used when the core holds no text of the
// hand (or has not answered yet). Pure: one `ParsedHand` in, the text out, ending with a line
// feed. Its words are the layout's own and never translated.
import type { Currency } from '../../format/money';
import type { HandAction, ParsedHand, Street } from '../../format/parsedHand';

const SYMBOLS: Record<Currency, string> = { eur: '€', usd: '$', gbp: '£', cad: '$' };

// An amount in cents with the currency's symbol (whole amounts without decimals, others with
// two), or chips as a plain integer.
export function layoutMoney(value: number, currency: Currency | null): string {
  if (!currency) return String(Math.trunc(value));
  const sign = value < 0 ? '-' : '';
  const cents = Math.abs(Math.trunc(value));
  const whole = Math.floor(cents / 100);
  const rest = cents % 100;
  return `${sign}${SYMBOLS[currency]}${rest === 0 ? whole : `${whole}.${String(rest).padStart(2, '0')}`}`;
}

const ROMAN: readonly [number, string][] = [
  [10, 'X'],
  [9, 'IX'],
  [5, 'V'],
  [4, 'IV'],
  [1, 'I'],
];

// The level as the layout writes it: only X, IX, V, IV and I (40 is XXXX, 0 is empty).
export function romanLevel(level: number): string {
  let left = Math.max(0, Math.trunc(level));
  let text = '';
  for (const [value, letters] of ROMAN) {
    while (left >= value) {
      text += letters;
      left -= value;
    }
  }
  return text;
}

export function ordinal(place: number): string {
  const hundred = place % 100;
  if (hundred >= 11 && hundred <= 13) return `${place}th`;
  const suffix = { 1: 'st', 2: 'nd', 3: 'rd' }[place % 10] ?? 'th';
  return `${place}${suffix}`;
}

// "2026-09-20T09:08" in "ET" as "2026/09/20 9:08:00 ET".
export function layoutTime(local: string, zone: string): string {
  const [date = '', time = ''] = local.split('T');
  const [hour = '0', minutes = '00', seconds = '00'] = time.split(':');
  return `${date.replaceAll('-', '/')} ${Number(hour)}:${minutes}:${seconds} ${zone}`;
}

const STREETS: readonly Street[] = ['preflop', 'flop', 'turn', 'river'];
const BOARD_CARDS: Record<Street, number> = { preflop: 0, flop: 3, turn: 4, river: 5 };
const STREET_NAMES: Record<Exclude<Street, 'preflop'>, string> = { flop: 'FLOP', turn: 'TURN', river: 'RIVER' };
const CAPITALISED: Record<Street, string> = { preflop: 'Preflop', flop: 'Flop', turn: 'Turn', river: 'River' };

const bracketed = (cards: readonly string[]) => `[${cards.join(' ')}]`;

function streetHeader(street: Exclude<Street, 'preflop'>, board: readonly string[]): string {
  const cards = board.slice(0, BOARD_CARDS[street]);
  if (street === 'flop') return `*** FLOP *** ${bracketed(cards)}`;
  return `*** ${STREET_NAMES[street]} *** ${bracketed(cards.slice(0, -1))} ${bracketed(cards.slice(-1))}`;
}

const isPost = (action: HandAction) =>
  action.kind.kind === 'postAnte' || action.kind.kind === 'postSmallBlind' || action.kind.kind === 'postBigBlind';

export function writeHandHistory(hand: ParsedHand): string {
  const cash = hand.tournament === null;
  const currency = cash ? hand.currency : null;
  const m = (value: number) => layoutMoney(value, currency);
  const p = (value: number) => layoutMoney(value, hand.tournament?.currency ?? null);
  const stakes = `${m(hand.smallBlind)}/${m(hand.bigBlind)}${currency ? ` ${currency.toUpperCase()}` : ''}`;
  const time = layoutTime(hand.playedAt.local, hand.playedAt.zone);
  const lines: string[] = [];

  if (hand.tournament) {
    const t = hand.tournament;
    lines.push(
      `PokerStars Hand #${hand.id}: Tournament #${t.id}, ${t.buyIn} Hold'em No Limit - Level ${romanLevel(t.level)} (${stakes}) - ${time}`,
    );
  } else {
    lines.push(`PokerStars ${hand.format === 'fastFold' ? 'Zoom ' : ''}Hand #${hand.id}:  Hold'em No Limit (${stakes}) - ${time}`);
  }
  const playMoney = cash && !hand.currency && hand.format === 'regular' ? ' (Play Money)' : '';
  lines.push(`Table '${hand.table}' ${hand.maxSeats}-max${playMoney} Seat #${hand.buttonSeat} is the button`);
  for (const seat of hand.seats) {
    lines.push(`Seat ${seat.number}: ${seat.player} (${m(seat.stack)} in chips)${seat.sittingOut ? ' is sitting out' : ''}`);
  }

  let street: Street = 'preflop';
  let holeCards = false;
  let blindPosted = false;
  const writeHoleCards = () => {
    lines.push('*** HOLE CARDS ***');
    if (hand.hero) lines.push(`Dealt to ${hand.hero.player} ${bracketed(hand.hero.cards)}`);
    holeCards = true;
  };
  for (const action of hand.actions) {
    if (!holeCards && !isPost(action)) writeHoleCards();
    if (action.street !== street) {
      street = action.street;
      if (street !== 'preflop') lines.push(streetHeader(street, hand.board));
    }
    const allIn = action.allIn ? ' and is all-in' : '';
    const who = action.player;
    const kind = action.kind;
    switch (kind.kind) {
      case 'postAnte':
        lines.push(
          cash && blindPosted ? `${who}: posts small blind ${m(kind.amount)}${allIn}` : `${who}: posts the ante ${m(kind.amount)}${allIn}`,
        );
        break;
      case 'postSmallBlind':
        blindPosted = true;
        lines.push(`${who}: posts small blind ${m(kind.amount)}${allIn}`);
        break;
      case 'postBigBlind':
        blindPosted = true;
        lines.push(`${who}: posts big blind ${m(kind.amount)}${allIn}`);
        break;
      case 'fold':
        lines.push(`${who}: folds`);
        break;
      case 'check':
        lines.push(`${who}: checks`);
        break;
      case 'call':
        lines.push(`${who}: calls ${m(kind.amount)}${allIn}`);
        break;
      case 'bet':
        lines.push(`${who}: bets ${m(kind.amount)}${allIn}`);
        break;
      case 'raise':
        lines.push(`${who}: raises ${m(kind.by)} to ${m(kind.to)}${allIn}`);
        break;
    }
  }
  if (!holeCards) writeHoleCards();
  for (const later of STREETS.slice(STREETS.indexOf(street) + 1) as Exclude<Street, 'preflop'>[]) {
    if (hand.board.length < BOARD_CARDS[later]) break;
    lines.push(streetHeader(later, hand.board));
  }

  for (const uncalled of hand.uncalled) lines.push(`Uncalled bet (${m(uncalled.amount)}) returned to ${uncalled.player}`);
  if (hand.shown.length > 0) {
    lines.push('*** SHOW DOWN ***');
    for (const shown of hand.shown) lines.push(`${shown.player}: shows ${bracketed(shown.cards)}`);
  }
  for (const collected of hand.collected) lines.push(`${collected.player} collected ${m(collected.amount)} from pot`);
  for (const bounty of hand.bounties) {
    const victim = hand.finishes.find((finish) => finish.player !== bounty.player);
    if (victim) lines.push(`${bounty.player} wins the ${p(bounty.amount)} bounty for eliminating ${victim.player}`);
  }
  for (const finish of hand.finishes) {
    const place = finish.place as number | null;
    if (place === 1) lines.push(`${finish.player} wins the tournament - congratulations!`);
    else if (place === null || place === undefined) lines.push(`${finish.player} finished the tournament`);
    else {
      const prize = finish.prize === null || finish.prize === undefined ? '' : ` and received ${p(finish.prize)}.`;
      lines.push(`${finish.player} finished the tournament in ${ordinal(place)} place${prize}`);
    }
  }

  lines.push('*** SUMMARY ***');
  lines.push(`Total pot ${m(hand.totalPot)} | Rake ${m(hand.rake)}`);
  if (hand.board.length > 0) lines.push(`Board ${bracketed(hand.board)}`);
  const posted = (player: string, kind: 'postSmallBlind' | 'postBigBlind') =>
    hand.actions.some((a) => a.player === player && a.kind.kind === kind);
  for (const seat of hand.seats) {
    if (seat.sittingOut) continue;
    const mark =
      seat.number === hand.buttonSeat
        ? ' (button)'
        : posted(seat.player, 'postSmallBlind')
          ? ' (small blind)'
          : posted(seat.player, 'postBigBlind')
            ? ' (big blind)'
            : '';
    lines.push(`Seat ${seat.number}: ${seat.player}${mark} ${outcome(hand, seat.player, m)}`);
  }
  return `${lines.join('\n')}\n`;
}

function outcome(hand: ParsedHand, player: string, m: (value: number) => string): string {
  const fold = hand.actions.find((a) => a.player === player && a.kind.kind === 'fold');
  if (fold) return fold.street === 'preflop' ? 'folded before Flop' : `folded on the ${CAPITALISED[fold.street]}`;
  const total = hand.collected.filter((c) => c.player === player).reduce((sum, c) => sum + c.amount, 0);
  const shown = hand.shown.find((s) => s.player === player);
  if (shown) return total > 0 ? `showed ${bracketed(shown.cards)} and won (${m(total)})` : `showed ${bracketed(shown.cards)} and lost`;
  return total > 0 ? `collected (${m(total)})` : 'mucked';
}
