// The help topics as tables: the seven topics, the four getting-started steps, the
// troubleshooting questions with their links, the keyboard shortcuts, what the HUD may show,
// the data topic's lines and the system requirements. Short texts are sentences of the page;
// the answers, steps, paragraphs and requirement texts are long texts of "help".
import type { LucideIcon } from 'lucide-react';
import { BarChart3, Eye, Keyboard, LifeBuoy, MonitorCog, Rocket, ShieldCheck } from 'lucide-react';
import { msg } from '../i18n/msg';

export type TopicId = 'getting-started' | 'troubleshooting' | 'stats' | 'shortcuts' | 'hud-rules' | 'data' | 'requirements';

// A page id of the main window, or "website:poker-sites".
export interface HelpLink {
  label: string;
  target: string;
}

export interface Topic {
  id: TopicId;
  title: string;
  description: string;
  icon: LucideIcon;
}

export const TOPICS: readonly Topic[] = [
  {
    id: 'getting-started',
    title: msg('Getting started'),
    description: msg('Hand histories, older hands, your account and the HUD, in four steps.'),
    icon: Rocket,
  },
  {
    id: 'troubleshooting',
    title: msg('Troubleshooting'),
    description: msg('When the HUD or your hands don’t show up, and other snags.'),
    icon: LifeBuoy,
  },
  {
    id: 'stats',
    title: msg('The statistics'),
    description: msg('Every stat on the HUD: what it counts and how to read it.'),
    icon: BarChart3,
  },
  {
    id: 'shortcuts',
    title: msg('Keyboard shortcuts'),
    description: msg('Keys and mouse moves for the replayer, the HUD and the rest.'),
    icon: Keyboard,
  },
  {
    id: 'hud-rules',
    title: msg('What the HUD may show'),
    description: msg('What PokerStars allows over a table, and what stays off it.'),
    icon: Eye,
  },
  {
    id: 'data',
    title: msg('Your data and privacy'),
    description: msg('What stays on this computer and the few times the app goes online.'),
    icon: ShieldCheck,
  },
  {
    id: 'requirements',
    title: msg('System requirements'),
    description: msg('Mac, Windows, the poker client, disk and internet.'),
    icon: MonitorCog,
  },
];

export function topicOf(id: TopicId): Topic {
  return TOPICS.find((topic) => topic.id === id)!;
}

const SITES: HelpLink = { label: msg('Poker sites'), target: 'sites' };
const IMPORT: HelpLink = { label: msg('Import hands'), target: 'import' };
const CUSTOMIZE: HelpLink = { label: msg('Customize HUD'), target: 'hud-customize' };
const SETTINGS: HelpLink = { label: msg('Settings'), target: 'settings' };
const LAYOUT: HelpLink = { label: msg('Table layout'), target: 'hud-layout' };
const PLAYERS: HelpLink = { label: msg('Players'), target: 'players' };
const HANDS: HelpLink = { label: msg('Hands'), target: 'hands' };
const ODDS: HelpLink = { label: msg('Odds calculator'), target: 'odds' };

export interface Step {
  text: string;
  link: HelpLink;
}

export const STEPS: readonly Step[] = [
  {
    text: msg(
      'Turn on hand histories in PokerStars: Settings, then Playing History, then Hand History, and save them to your computer. Winamax saves them by itself. Tarvo HUD finds the folders inside your Wine prefix.',
    ),
    link: SITES,
  },
  {
    text: msg(
      'Bring in the hands you played before: drop hand history files, zip archives or whole folders anywhere on the window, or choose them on Import hands.',
    ),
    link: IMPORT,
  },
  {
    text: msg(
      'When Tarvo HUD asks “Is this you?”, confirm your screen name: only your own hands are kept, and your stats are told apart from your opponents’.',
    ),
    link: SITES,
  },
  {
    text: msg(
      'Set the HUD up as you like it: the stats, colors and sizes under Customize HUD, and where each panel sits under Table layout. Then open a table and play.',
    ),
    link: CUSTOMIZE,
  },
];

export interface Question {
  id: string;
  question: string;
  answers: readonly string[];
  links: readonly HelpLink[];
}

export const QUESTIONS: readonly Question[] = [
  {
    id: 'hud-missing',
    question: msg('The HUD doesn’t show over my tables'),
    answers: [
      msg(
        'Check on Poker sites that the site shows as ready and that its HUD is on. The HUD follows a table once a hand of it is written to the hand history, so it shows after the first hand you play there.',
      ),
      msg(
        'Run the poker client under Wine without a virtual desktop: inside a virtual desktop every table is one window and cannot be told apart.',
      ),
    ],
    links: [SITES],
  },
  {
    id: 'table-simulator',
    question: msg('How can I see the HUD without playing?'),
    answers: [
      msg(
        'Press Simulator at the foot of the side bar: a practice table opens, deals a made-up hand every few seconds and gets a HUD of its own. Press it again to close the table. Its hands are never stored.',
      ),
    ],
    links: [],
  },
  {
    id: 'many-tables',
    question: msg('I play several tables at once'),
    answers: [
      msg(
        'Each table gets its own HUD, which follows it as you move, resize, minimize or cover it. The side bar counts the tables with a HUD; with two or more, a click on the count lists them.',
      ),
    ],
    links: [SITES],
  },
  {
    id: 'other-sites',
    question: msg('Does it work on other poker sites?'),
    answers: [
      msg(
        'The HUD runs over PokerStars and Winamax tables. Hands of GGPoker and Party Poker can be imported and studied, without a HUD over their tables. The web site lists what each site allows.',
      ),
    ],
    links: [SITES, { label: msg('Poker sites on our web site'), target: 'website:poker-sites' }],
  },
  {
    id: 'country',
    question: msg('The dashboard says there is no HUD in my country'),
    answers: [
      msg(
        'Some poker sites allow no HUD in some countries. The country is taken from your time zone or language; if it is wrong, pick yours in Settings and the notice follows.',
      ),
    ],
    links: [SETTINGS],
  },
  {
    id: 'hud-wrong-player',
    question: msg('A HUD panel is beside the wrong player'),
    answers: [
      msg(
        'The panels follow the seats as the client draws them. If your client puts you in another seat, choose where you sit on Table layout for that table size; every such table follows.',
      ),
    ],
    links: [LAYOUT],
  },
  {
    id: 'hud-moved',
    question: msg('A HUD panel is in the way'),
    answers: [
      msg(
        'Hold Control and drag the panel where you want it, over the table or on Table layout. Control and a double-click puts it back where the table puts it.',
      ),
    ],
    links: [LAYOUT],
  },
  {
    id: 'custom-stats',
    question: msg('I want a stat that isn’t in the list'),
    answers: [
      msg(
        'Customize HUD offers every stat Tarvo HUD counts. If the one you want is not there, tell us on the ideas board: the most wanted ones are added first.',
      ),
    ],
    links: [CUSTOMIZE],
  },
  {
    id: 'stats-by-table',
    question: msg('I want other stats at heads-up than at full ring'),
    answers: [
      msg(
        'On Customize HUD, pick the table class or size at the top of the stats list and choose its stats; the other tables keep theirs.',
      ),
    ],
    links: [CUSTOMIZE],
  },
  {
    id: 'hidden-while-open',
    question: msg('Advice or the leak finder says it is hidden'),
    answers: [
      msg(
        'PokerStars, Winamax and Party Poker allow no strategy advice beside their tables. While one of their clients is open, advice and how to use a stat stay hidden; close the client to see them.',
      ),
    ],
    links: [],
  },
  {
    id: 'thresholds',
    question: msg('The colors don’t match how I read a stat'),
    answers: [
      msg(
        'Each stat turns one color under its low threshold and the other over its high one. Set both under Color thresholds on Customize HUD, for every table size if you like.',
      ),
    ],
    links: [CUSTOMIZE],
  },
  {
    id: 'hud-stand-out',
    question: msg('The HUD gets lost on the green felt'),
    answers: [
      msg('Give the panels a stronger background, a bigger size or a bolder font on Customize HUD; the previews show the change at once.'),
    ],
    links: [CUSTOMIZE],
  },
  {
    id: 'counts',
    question: msg('I want to see how many hands a number stands on'),
    answers: [
      msg('On Customize HUD, show each number as counts (12/40) or as both a percentage and counts, and the hand count of each player.'),
    ],
    links: [CUSTOMIZE],
  },
  {
    id: 'player-notes',
    question: msg('How do I keep notes on a player?'),
    answers: [
      msg(
        'Open the player on the Players page, or click their HUD panel, and write in the note: it is saved as you type and shows in every HUD pop-up.',
      ),
    ],
    links: [PLAYERS],
  },
  {
    id: 'players-page',
    question: msg('How does the Players page work?'),
    answers: [
      msg(
        'It lists every opponent you met on PokerStars and Winamax with their stats. Search by name, sort by any column and open a player for their notes, label and the hands you played together.',
      ),
    ],
    links: [PLAYERS],
  },
  {
    id: 'hands-with-player',
    question: msg('How do I see the hands I played with a player?'),
    answers: [msg('Open the player on the Players page and choose their hands: the Hands page opens with only those hands.')],
    links: [PLAYERS, HANDS],
  },
  {
    id: 'color-labels',
    question: msg('I want to mark players with a color'),
    answers: [
      msg(
        'Give a player a colored label on the Players page or in the replayer. Labels stay off the tables: the poker sites allow no player types over them.',
      ),
    ],
    links: [PLAYERS],
  },
  {
    id: 'hands-missing',
    question: msg('New hands don’t appear'),
    answers: [
      msg(
        'Check on Poker sites that the hand history folder is found and that the client writes hand histories. Only hands of your own screen names are kept: confirm yours when you are asked.',
      ),
    ],
    links: [SITES],
  },
  {
    id: 'import-missing',
    question: msg('Some imported hands are missing'),
    answers: [
      msg(
        'The import report lists every file and hand it passed over, with its reason: a hand of another player, a game Tarvo HUD does not read, or a hand kept already.',
      ),
    ],
    links: [SITES, IMPORT],
  },
  {
    id: 'delete-site-data',
    question: msg('How do I delete one poker site’s hands?'),
    answers: [msg('On Import hands, remove the imports of that site, or delete all of its hands from the site’s card on Poker sites.')],
    links: [IMPORT, SITES],
  },
  {
    id: 'currency',
    question: msg('My results are in different currencies'),
    answers: [
      msg(
        'Pick one currency in Settings: every result is converted to it at the rate of its day. Left on automatic, the currency you play most is used.',
      ),
    ],
    links: [SETTINGS],
  },
  {
    id: 'tournament-win',
    question: msg('A tournament I won shows nothing won'),
    answers: [
      msg(
        'The prize of a tournament is in its summary, not in the hands. Let the client save tournament summaries, or import them, and the prize shows.',
      ),
    ],
    links: [SITES],
  },
  {
    id: 'hand-history-file',
    question: msg('I want my hands as a hand history file'),
    answers: [msg('Open a session on the Sessions page and save its hand histories as a file, ready for any other program.')],
    links: [{ label: msg('Sessions'), target: 'sessions' }],
  },
  {
    id: 'practice-hands',
    question: msg('How do I keep a hand from the odds calculator?'),
    answers: [
      msg(
        'Put two hands or more on the table and press Save hand: the cards and the chances are kept in Practice hands, to load back onto the table later.',
      ),
    ],
    links: [ODDS],
  },
  {
    id: 'dashboard',
    question: msg('How do I change what the dashboard shows?'),
    answers: [msg('Press Edit on the dashboard: add, remove, move and resize its widgets, and press Done to keep the layout.')],
    links: [{ label: msg('Dashboard'), target: 'dashboard' }],
  },
  {
    id: 'hand-matrix',
    question: msg('How do I read the hand matrix?'),
    answers: [
      msg(
        'Each square is a starting hand: pairs on the diagonal, suited hands above it, offsuit hands below. Its color shows what the hand won or lost; a click lists its hands.',
      ),
    ],
    links: [{ label: msg('Hand matrix'), target: 'hand-matrix' }],
  },
  {
    id: 'hands-beside',
    question: msg('How do I watch a hand beside the list?'),
    answers: [msg('Open a hand from the Hands page: the replay window opens beside the main window and follows each hand you choose.')],
    links: [HANDS],
  },
  {
    id: 'reports-beginner',
    question: msg('What does Reports show?'),
    answers: [
      msg('Your results grouped your way: by position, stakes, table size, day, hour or session length, in big blinds per 100 hands.'),
    ],
    links: [{ label: msg('Reports'), target: 'reports' }],
  },
  {
    id: 'ideas-board',
    question: msg('Where do I suggest an idea?'),
    answers: [msg('On the ideas board: post your idea, vote for those of other players and follow what the team answers.')],
    links: [],
  },
  {
    id: 'odds-looks',
    question: msg('Can the odds calculator look different?'),
    answers: [
      msg('Press Pick your odds calculator for one of eight tables, and Pick your cards for its deck. Your cards stay on the table.'),
    ],
    links: [ODDS],
  },
  {
    id: 'language-time-theme',
    question: msg('Where do I change the language, the time zone or the theme?'),
    answers: [msg('In Settings, under General. Every window follows at once.')],
    links: [SETTINGS],
  },
  {
    id: 'popup-preview',
    question: msg('Why does the pop-up on Customize show showdowns?'),
    answers: [
      msg(
        'The preview shows a sample player with every part of the pop-up filled in. Over a live table, the pop-up shows only what the poker site allows.',
      ),
    ],
    links: [CUSTOMIZE],
  },
  {
    id: 'new-computer',
    question: msg('I’m moving to another computer'),
    answers: [
      msg(
        'Back up your data under Settings, then Your data, copy the backup folder over and restore it on the new computer. Your hands, notes, labels and settings come along.',
      ),
    ],
    links: [SETTINGS],
  },
  {
    id: 'lagging',
    question: msg('Tarvo HUD is slow or lagging'),
    answers: [
      msg(
        'Settings shows how many hands Tarvo HUD holds and what helps. Removing old imports of sites you no longer play makes the pages faster.',
      ),
    ],
    links: [SETTINGS],
  },
];

export interface Shortcut {
  group: string;
  keys: string;
  // Keys written in words are translated; the others are shown as they stand.
  translated: boolean;
  does: string;
}

const REPLAYER = msg('Replayer');
const PANELS = msg('HUD panels');
const EVERYWHERE = msg('Everywhere');

// This build's keys: the Ctrl forms, as Linux has them.
export const SHORTCUTS: readonly Shortcut[] = [
  { group: REPLAYER, keys: '← →', translated: false, does: msg('One step back or forward.') },
  { group: REPLAYER, keys: 'Space', translated: false, does: msg('Play or pause.') },
  { group: REPLAYER, keys: 'Home / End', translated: false, does: msg('The deal, or the end of the hand.') },
  { group: REPLAYER, keys: 'B', translated: false, does: msg('Chips or big blinds. A click on a stack does the same.') },
  {
    group: REPLAYER,
    keys: msg('Control + double-click'),
    translated: true,
    does: msg('Puts a moved HUD panel back where the table puts it.'),
  },
  {
    group: PANELS,
    keys: msg('Control + drag'),
    translated: true,
    does: msg(
      'Moves a panel, over a live table, in the replayer or on Table layout (there, kept once you press Save layout). Another key, or none, can be picked on Customize, under Moving panels.',
    ),
  },
  {
    group: PANELS,
    keys: msg('Click'),
    translated: true,
    does: msg(
      'Opens the player’s stats and your note in a pop-up beside the panel (in the replayer, their last showdowns too). Customize, under Player pop-up, picks Dense, Note on top or the classic window, light or dark.',
    ),
  },
  {
    group: EVERYWHERE,
    keys: '← →, Enter',
    translated: false,
    does: msg('On a results chart: the previous or next point; Enter opens its session.'),
  },
  {
    group: EVERYWHERE,
    keys: 'Enter / Space',
    translated: false,
    does: msg('Opens the focused row: a hand, a session. On the action history, goes to that step.'),
  },
  { group: EVERYWHERE, keys: 'Ctrl + Enter', translated: false, does: msg('Saves the note you are writing on a player.') },
  {
    group: EVERYWHERE,
    keys: '↑ ↓, Enter',
    translated: false,
    does: msg('On the Players page: the player before or after in the list; Enter opens it.'),
  },
  { group: EVERYWHERE, keys: '/', translated: false, does: msg('On the Players page: to the search.') },
  {
    group: EVERYWHERE,
    keys: msg('Right-click'),
    translated: true,
    does: msg('On a hand on the Hands page: opens it full screen in the replay window.'),
  },
  {
    group: EVERYWHERE,
    keys: 'Esc',
    translated: false,
    does: msg('Closes a dialog, a menu, the HUD pop-up, the player drawer or the walkthrough, and shrinks the expanded odds calculator.'),
  },
];

export const SHORTCUT_GROUPS: readonly string[] = [REPLAYER, PANELS, EVERYWHERE];

// The key caps of a shortcut: "Control + drag" is two caps with a "+" between.
export function keyCaps(keys: string): string[] {
  return keys.split(' + ');
}

export const HUD_RULES_INTRO = msg(
  'PokerStars publishes which tools it allows beside its tables. Tarvo HUD keeps to that list: the HUD shows what the rules allow, and the rest waits on the app’s pages for after the hand.',
);

export const HUD_SHOWS = [
  msg('Stats counted from hands you played'),
  msg('Colors from two fixed thresholds per stat, your own for each size of table if you like'),
  msg('Each number as a percentage, as counts (12/40) or both'),
  msg('More numbers in a pop-up'),
  msg('Your own note on the player, to read (it is written in the app)'),
] as const;

export const HUD_NEVER_SHOWS = [
  msg('A player type or label'),
  msg('Your color labels on players: those are on the Players page and in the replayer'),
  msg('A hand chart, or stats split by the cards held'),
  msg('Anything that changes with the hand in play'),
  msg('Equity, all-in EV, shown cards or the leak finder: those are on the app’s pages and in the replayer, after the hand'),
] as const;

export const DATA_PARAGRAPH = msg(
  'Your hands, stats, notes, labels and settings stay in one folder on this computer. Nothing of them is sent anywhere; back them up and restore them under Settings.',
);

export const ONLINE_LINES = [
  msg('To look for updates of Tarvo HUD.'),
  msg('To fetch the day’s exchange rates, while a currency is picked.'),
  msg('To send a bug report, when you write one.'),
  msg('For the ideas board, while you read or post on it.'),
  msg('For anonymous error reports, while you leave them on: names, paths, cards and amounts taken out.'),
] as const;

export interface Requirement {
  row: string;
  text: string;
}

export const REQUIREMENTS: readonly Requirement[] = [
  { row: msg('Mac'), text: msg('This build runs on Linux: Debian 12 or a system like it, with an X11 desktop.') },
  { row: msg('Windows'), text: msg('The Windows poker clients run under Wine, without a virtual desktop, and Tarvo HUD beside them.') },
  {
    row: msg('Poker client'),
    text: msg('PokerStars or Winamax with hand histories turned on, for the HUD; the hands of other sites can be imported.'),
  },
  {
    row: msg('Disk'),
    text: msg('Room for the database, which grows with the hands kept (Settings shows its size), and for the backups you make.'),
  },
  { row: msg('Internet'), text: msg('Only for updates, exchange rates, the ideas board and the reports you send; the HUD works offline.') },
];

export const STATS_INTRO = msg(
  'Every stat is counted from the hands Tarvo HUD keeps, for each player and each table size. A number stands on its chances: the fewer hands, the less it tells.',
);

export const OWN_STATS = [
  msg('The Statistics page shows your own stats beside the usual ranges of the players at your tables, with a gauge for each.'),
  msg('Pick the game, the table size and the period to see where your play changes.'),
] as const;

export const CONTACT_INVITATION = msg('A question, a thought, something that would help: write to us, a person reads every message.');

export const BACKUPS_LINK: HelpLink = { label: msg('Backups'), target: 'settings-data' };
export const STATISTICS_LINK: HelpLink = { label: msg('Statistics'), target: 'hero-statistics' };
