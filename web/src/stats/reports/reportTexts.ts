// The Reports page's longer sentences: what each tile, column and chart line means (shown when
// the pointer rests on its name, and in "How these are counted"), and the footnotes.
import { msg } from '../../i18n/msg';

export interface Explanation {
  name: string;
  // Sentences shown one after the other.
  text: readonly string[];
}

export const ALL_IN_COUNTING = msg(
  'The all-in EV counts every all-in you showed down heads-up at what it was worth when the money went in: your equity times the pot, less what you put in, after rake. A multiway all-in counts at what it came to.',
);
export const WINAMAX_ALL_INS = msg(
  'A Winamax all-in counts at what it came to: its rules allow no equity calculator, so none is worked out for its hands.',
);
export const IN_BIG_BLINDS = msg('Everything is in big blinds of each hand, so stakes add up.');

const WIN_RATE_TEXT = msg(
  'Big blinds won per 100 hands: the result in big blinds, divided by the hands, times 100. Positive is winning play.',
);
const HANDS_TEXT = msg('The hands you were dealt into, within the filters above. Only hands you played yourself are counted.');

export const TILE_EXPLANATIONS = {
  hands: { name: msg('Hands'), text: [HANDS_TEXT] },
  result: {
    name: msg('Result'),
    text: [msg('What you won or lost, added up in big blinds of each hand, so hands at different stakes add up.')],
  },
  winRate: { name: msg('Win rate'), text: [WIN_RATE_TEXT] },
  evWinRate: {
    name: msg('EV win rate'),
    text: [msg('The win rate with the luck of the all-ins taken out.'), ALL_IN_COUNTING, WINAMAX_ALL_INS],
  },
  luck: {
    name: msg('Luck'),
    text: [
      msg(
        'The result less the all-in EV, in big blinds: how much more or less you won than your all-ins were worth. Above zero you ran well, below it badly.',
      ),
      WINAMAX_ALL_INS,
    ],
  },
} satisfies Record<string, Explanation>;

export type GroupedColumn = 'hands' | 'net' | 'bb' | 'bbPer100' | 'evBbPer100' | 'flop' | 'showdown' | 'wonAtShowdown';

export const GROUPED_COLUMNS: Readonly<Record<GroupedColumn, { head: string } & Explanation>> = {
  hands: { head: msg('Hands'), name: msg('Hands'), text: [HANDS_TEXT] },
  net: { head: msg('Result'), name: msg('Result'), text: [msg('What you won or lost in money, in the currency picked above.')] },
  bb: { head: 'bb', name: msg('Result in big blinds'), text: [msg('What you won or lost, in big blinds of each hand.')] },
  bbPer100: { head: 'bb/100', name: msg('Big blinds per 100 hands'), text: [WIN_RATE_TEXT] },
  evBbPer100: {
    head: 'EV bb/100',
    name: msg('EV big blinds per 100 hands'),
    text: [msg('The win rate with the all-ins at what they were worth when the money went in.'), ALL_IN_COUNTING],
  },
  flop: { head: msg('Flop'), name: msg('Saw the flop'), text: [msg('The share of these hands in which you saw the flop.')] },
  showdown: { head: msg('Showdown'), name: msg('Went to showdown'), text: [msg('The share of these hands you took to a showdown.')] },
  wonAtShowdown: {
    head: msg('Won at SD'),
    name: msg('Won at showdown'),
    text: [msg('The share of your showdowns that won you money: a split that leaves you even or behind is not a win.')],
  },
};

export const LINE_EXPLANATIONS = {
  net: { name: msg('Result'), text: [msg('What you won or lost so far, in big blinds of each hand.')] },
  ev: { name: msg('All-in EV'), text: [msg('The same with your all-ins at what they were worth when the money went in.')] },
  showdown: { name: msg('Showdown'), text: [msg('What you won or lost in the hands that went to a showdown.')] },
  nonShowdown: { name: msg('No showdown'), text: [msg('What you won or lost in the hands that ended before a showdown.')] },
} satisfies Record<string, Explanation>;

export type TournamentColumn = 'buyIn' | 'played' | 'finished' | 'inTheMoney' | 'averagePlace' | 'cost' | 'net' | 'roi';

export const TOURNAMENT_COLUMNS: Readonly<Record<TournamentColumn, { head: string } & Explanation>> = {
  buyIn: { head: msg('Buy-in'), name: msg('Buy-in'), text: [msg('What one entry cost, as the tournament wrote it.')] },
  played: { head: msg('Played'), name: msg('Played'), text: [msg('The tournaments of this buy-in you played in the period.')] },
  finished: {
    head: msg('Finished'),
    name: msg('Finished'),
    text: [msg('The tournaments whose end is known: your place, or that you were knocked out.')],
  },
  inTheMoney: {
    head: msg('In the money'),
    name: msg('In the money'),
    text: [msg('The finished tournaments you won or took a prize in, as a share of the finished ones.')],
  },
  averagePlace: {
    head: msg('Avg place'),
    name: msg('Average place'),
    text: [msg('Your average place, over the tournaments whose place is known.')],
  },
  cost: {
    head: msg('Cost'),
    name: msg('Cost'),
    text: [msg('What the entries cost, re-entries included, over the tournaments whose cost is known.')],
  },
  net: { head: msg('Net'), name: msg('Net'), text: [msg('Prizes and bounties less the cost, over the same tournaments as the cost.')] },
  roi: {
    head: msg('ROI'),
    name: msg('Return on investment'),
    text: [msg('The net divided by the cost: above zero the tournaments paid you back more than they cost.')],
  },
};

export type LeakColumn = 'you' | 'range' | 'chances' | 'verdict';

export const LEAK_COLUMNS: Readonly<Record<LeakColumn, { head: string } & Explanation>> = {
  you: { head: msg('You'), name: msg('You'), text: [msg('Your own number, over the hands within the filters above.')] },
  range: {
    head: msg('Usual range'),
    name: msg('Usual range'),
    text: [msg('Where a winning regular’s number usually falls at this table size.')],
  },
  chances: {
    head: msg('Chances'),
    name: msg('Chances'),
    text: [msg('How often you could have made the play: the more chances, the surer the number.')],
  },
  verdict: {
    head: msg('Verdict'),
    name: msg('Verdict'),
    text: [msg('Where your number falls against the usual range, once you have had 30 chances.')],
  },
};

export const GROUPED_FOOTNOTES = {
  cash: [
    msg('Only hands you played are counted.'),
    msg('Win rates are in big blinds of each hand, so stakes add up.'),
    msg('“EV bb/100” is the win rate with the all-ins at what they were worth.'),
    msg('“Won at SD” is the share of showdowns where the hand won you money: a split that leaves you even or behind is not a win.'),
  ],
  tournament: [
    msg('Only hands you played are counted.'),
    msg('Tournament chips are not money: results are in big blinds.'),
    msg('“EV bb/100” is the win rate with the all-ins at what they were worth.'),
    msg('“Won at SD” is the share of showdowns where the hand won you money: a split that leaves you even or behind is not a win.'),
  ],
} as const;

export const HIDDEN_ROWS_NOTE = msg('Rows with fewer hands than picked are hidden, but still count in the total.');

export const TIME_FOOTNOTE = msg(
  'Days and hours are in your time zone. “Time into the session” counts from a session’s first hand: cash play on one site, in one kind of money, without a break of more than half an hour; or one tournament.',
);

export const TOURNAMENT_FOOTNOTE = msg(
  'A tournament whose summary was read counts its place, prize, bounties and re-entries from it. Without one, the winner’s prize is not in the hand history, so a win counts as nothing won: turn on “Save My Tournament Summaries” in PokerStars to read it. The table size filter does not apply here.',
);

// Column heads written in poker notation, shown as they are in every language.
const NOTATION: ReadonlySet<string> = new Set(['bb', 'bb/100', 'EV bb/100']);

export function columnHead(head: string, t: (key: string) => string): string {
  return NOTATION.has(head) ? head : t(head);
}
