// The eight lessons of the beginner's course: each one's title, what its right-hand side shows
// (the sample, a statistic with those beside it, or VPIP seat by seat), its introduction and
// its points. The texts are long texts (the "lessons" table).
import type { StatKey } from '../../hud/stats';
import { msg } from '../../i18n/msg';

export interface LessonPoint {
  title: string;
  text: string;
}

export type LessonPanel = { kind: 'sample' } | { kind: 'statistic'; stat: StatKey; beside: readonly StatKey[] } | { kind: 'positions' };

export interface Lesson {
  title: string;
  intro: string;
  panel: LessonPanel;
  points: readonly LessonPoint[];
}

export const LESSONS: readonly Lesson[] = [
  {
    title: msg('What is a hand sample'),
    intro: msg(
      'Every number on this page is a share of chances: how often you did something out of the times you could have. The more chances behind a number, the more it tells you about your play. After 20 hands a number can be anything. After a few thousand it barely moves.',
    ),
    panel: { kind: 'sample' },
    points: [
      {
        title: msg('More chances, steadier numbers'),
        text: msg(
          'A number built on a handful of chances swings with every hand. As the chances pile up, each new hand moves it less, until it settles.',
        ),
      },
      {
        title: msg('Some stats fill up slowly'),
        text: msg(
          'Every hand dealt to you is a chance for VPIP, but a 3-bet chance comes only when someone opens before you. The same hands give some stats hundreds of chances and others a few.',
        ),
      },
      {
        title: msg('Faded means “not yet”'),
        text: msg(
          'A number or a marker shown faded has only a few chances behind it. Read it as a first hint, not as a verdict on your play.',
        ),
      },
    ],
  },
  {
    title: msg('VPIP: how often you play'),
    intro: msg(
      'VPIP is the share of the hands dealt to you in which you put money in the pot by choice before the flop: a call or a raise. Posting a blind does not count. More than any other number, it says how many hands you play.',
    ),
    panel: { kind: 'statistic', stat: 'vpip', beside: [] },
    points: [
      {
        title: msg('Low number'),
        text: msg('A low VPIP means you fold most hands and play only strong ones. Opponents soon notice, and give up when you bet.'),
      },
      {
        title: msg('High number'),
        text: msg(
          'A high VPIP means you play many hands, weak ones among them. It costs money when those hands are often behind after the flop.',
        ),
      },
      {
        title: msg('It depends on the table'),
        text: msg(
          'The fewer players at the table, the more hands are worth playing: the usual range at 6-max is higher than at a full table, and heads-up it is higher still.',
        ),
      },
    ],
  },
  {
    title: msg('PFR: how often you raise'),
    intro: msg(
      'PFR is the share of the hands dealt to you in which you raised before the flop. It counts the same hands as VPIP, and every raise also puts money in, so it is never higher than VPIP.',
    ),
    panel: { kind: 'statistic', stat: 'pfr', beside: ['vpip'] },
    points: [
      {
        title: msg('Read it next to VPIP'),
        text: msg(
          'The gap between VPIP and PFR is the hands you only called with. A small gap means you raise most hands you play; a wide one means many calls and limps.',
        ),
      },
      {
        title: msg('What it measures'),
        text: msg(
          'PFR shows how often you take the lead before the flop. A raise gives you two ways to win: the others fold at once, or you see the flop with the initiative.',
        ),
      },
    ],
  },
  {
    title: msg('3-Bet: re-raising'),
    intro: msg(
      'A 3-bet is a re-raise of the first raise before the flop. The number is the share of the times someone opened with a raise before you in which you re-raised.',
    ),
    panel: { kind: 'statistic', stat: 'threeBet', beside: [] },
    points: [
      {
        title: msg('Chances, not hands'),
        text: msg(
          'Only the hands where someone raised before you count, so 3-Bet has far fewer chances than VPIP from the same hands. It needs many hands before it settles.',
        ),
      },
      {
        title: msg('Small numbers are usual'),
        text: msg(
          'Most players 3-bet only a few times in a hundred chances. A number that looks small here can still be right, or even on the high side.',
        ),
      },
    ],
  },
  {
    title: msg('Aggression'),
    intro: msg(
      'The aggression factor (AF) sets the hands where you bet or raised after the flop against the hands where you called there. It is a ratio, not a percentage: 2.0 means two hands with a bet or raise for each hand with a call.',
    ),
    panel: { kind: 'statistic', stat: 'af', beside: ['afFlop', 'afTurn', 'afRiver'] },
    points: [
      {
        title: msg('Checks and folds are left out'),
        text: msg(
          'Only bets, raises and calls count. A hand where you checked and folded adds nothing, so AF says how you play when you put money in, not how often you do.',
        ),
      },
      {
        title: msg('Per street'),
        text: msg(
          'The same ratio on the flop, the turn and the river alone shows where you slow down. Aggression that falls street by street is common; a bet late in the hand then means more.',
        ),
      },
    ],
  },
  {
    title: msg('C-bet: betting again'),
    intro: msg(
      'A continuation bet (c-bet) is a bet on the flop by the player who made the last raise before it. The number is the share of those flops on which you bet.',
    ),
    panel: { kind: 'statistic', stat: 'cbet', beside: ['foldToCbet', 'turnCbet'] },
    points: [
      {
        title: msg('Two sides'),
        text: msg(
          'C-bet says how often you keep the lead; Fold to Flop C-Bet says how often you give up when someone else does. Read both: one is your attack, the other your defence.',
        ),
      },
      {
        title: msg('Turn C-bet'),
        text: msg(
          'Turn C-bet is how often you bet the turn again after betting the flop. A second bet wins pots that one bet does not, but it also costs more when called.',
        ),
      },
    ],
  },
  {
    title: msg('Showdown'),
    intro: msg(
      'WTSD is the share of the flops you saw that went all the way to the showdown. W$SD is the share of those showdowns in which you won money.',
    ),
    panel: { kind: 'statistic', stat: 'wtsd', beside: ['wsd', 'wwsf'] },
    points: [
      {
        title: msg('Read them as a pair'),
        text: msg(
          'A high WTSD with a low W$SD means you call down too often with hands that lose. A low WTSD with a high W$SD means you reach the showdown only with strong hands, and may give up too often before it.',
        ),
      },
      {
        title: msg('WWSF'),
        text: msg(
          'WWSF is the share of the flops you saw in which you won the pot, with a showdown or without. It shows how often you take pots after the flop, those the others fold to you included.',
        ),
      },
    ],
  },
  {
    title: msg('Positions'),
    intro: msg(
      'Where you sit changes how many hands are worth playing. Here is your VPIP from each seat, early position first and the blinds last. The later you act, the more you know, and the more hands you can play.',
    ),
    panel: { kind: 'positions' },
    points: [
      {
        title: msg('Rising towards the button'),
        text: msg(
          'From early position to the button, your VPIP should rise. Acting last after the flop is worth so much that the button plays the most hands of all.',
        ),
      },
      {
        title: msg('The blinds are different'),
        text: msg(
          'The blinds have already put money in, and act first after the flop. The big blind defends many hands cheaply; the small blind plays fewer, as it is out of position in every later round.',
        ),
      },
    ],
  },
];

// The lessons finished: those saved and those finished in this visit, in order.
export function finishedLessons(saved: readonly number[], thisVisit: readonly number[]): number[] {
  return [...new Set([...saved, ...thisVisit])].sort((a, b) => a - b);
}

export interface GotIt {
  // The lesson to report as finished (so that it is saved), when it was not yet.
  report: number | null;
  // The lesson to show next, or none after the last (then the lessons are done).
  next: number | null;
}

// What "Got it" on a lesson does: mark it finished, reporting it once, then move on.
export function gotIt(lesson: number, finished: readonly number[]): GotIt {
  return { report: finished.includes(lesson) ? null : lesson, next: lesson + 1 < LESSONS.length ? lesson + 1 : null };
}
