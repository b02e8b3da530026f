// What other poker sites allow a tracker and a HUD to do, as shown to users, and the rules of
// the sites whose hands are read. A text marked `translated` is a message key (its English
// sentence); the others are names shown as they stand.

export interface RuleText {
  text: string;
  translated: boolean;
}

const said = (text: string): RuleText => ({ text, translated: true });
const asIs = (text: string): RuleText => ({ text, translated: false });

export type RulePlan = 'planned' | 'approval' | 'afterSession' | 'never';

export const RULE_PLAN_LABELS: Record<RulePlan, string> = {
  planned: 'Coming later',
  approval: 'Needs its approval',
  afterSession: 'Review only',
  never: 'Not supported',
};

export type RuleFact = 'yes' | 'no' | 'partly';

// Hand histories, opponents, review, import from outside tools.
export type RuleFacts = readonly [RuleFact, RuleFact, RuleFact, RuleFact];

export interface SiteRule {
  name: RuleText;
  markets: RuleText;
  plan: RulePlan;
  facts: RuleFacts | null;
  status: string | null;
  note: string;
}

const ALL_YES: RuleFacts = ['yes', 'yes', 'yes', 'yes'];
const REVIEW_ONLY: RuleFacts = ['yes', 'no', 'yes', 'yes'];
const NOTHING: RuleFacts = ['no', 'no', 'no', 'no'];

const WINAMAX_NOTE =
  'Allows trackers of your own hands; bans equity calculators, solvers and ICM tools, open client or not, and any sharing of hands, a coach included. Tarvo HUD works out no equity for its hands and lets none of them leave as hands, only as a picture; while Winamax is open it hides its odds calculator and its strategy advice.';
const PARTY_EUROPE_NOTE = 'No HUD during play. Its support wrote it does not prohibit third-party programs, at the player’s own risk.';
const GGPOKER_MARKETS = 'GGPoker, Natural8, PokerOK and every other skin';
const US_STATES = 'New Jersey, Pennsylvania, Michigan, Ontario';
const AFTER_SESSION = 'For review after the session only.';

export const siteRules: readonly SiteRule[] = [
  {
    name: asIs('ACR / Winning Poker Network'),
    markets: said('Americas Cardroom, BlackChip, PokerKing; worldwide'),
    plan: 'planned',
    facts: ALL_YES,
    status: 'Allowed; reading its hands is still to be finished.',
    note: 'Allows a HUD of numbers from your own hands. Saves hand histories as text files.',
  },
  {
    name: said('iPoker network'),
    markets: said('bet365, William Hill, Betsson, PMU, RedStar; UK, Nordics, France, Spain'),
    plan: 'planned',
    facts: ALL_YES,
    status: 'Allowed; each skin’s answer awaited.',
    note: 'Allows trackers of your own hands, no equity tools while it runs. Saves hand histories as files.',
  },
  {
    name: asIs('888poker'),
    markets: said('.com, EU, UK, Ontario'),
    plan: 'planned',
    facts: ALL_YES,
    status: 'Allowed, but not at SNAP tables.',
    note: 'Its terms allow trackers of your own hands; not on SNAP. Saves hand histories as text files, with “Keep my hand history in” ticked in Settings → Game Settings. Italy, Denmark and other countries: unclear.',
  },
  {
    name: said('Chico network'),
    markets: asIs('BetOnline, SportsBetting, Tiger Gaming'),
    plan: 'planned',
    facts: ['yes', 'yes', 'yes', 'partly'],
    status: 'To be checked: only with its hand histories in their own format.',
    note: 'Allows trackers on your own hands; bans hand history converters.',
  },
  {
    name: asIs('Winamax'),
    markets: said('France, Spain'),
    plan: 'planned',
    facts: ALL_YES,
    status: null,
    note: WINAMAX_NOTE,
  },
  {
    name: asIs('PokerStars on FanDuel'),
    markets: said(US_STATES),
    plan: 'planned',
    facts: ALL_YES,
    status: 'Planned: its hand history format is being adapted.',
    note: 'A new client since April 2026 that saves iPoker hand histories: not read yet.',
  },
  {
    name: asIs('Betfair, Paddy Power, Sky Poker'),
    markets: said('UK, Ireland'),
    plan: 'planned',
    facts: null,
    status: null,
    note: 'Moving to the PokerStars network in 2026, under its rules.',
  },
  {
    name: asIs('BetMGM, Borgata, Party Poker US'),
    markets: said(US_STATES),
    plan: 'approval',
    facts: ['yes', 'yes', 'yes', 'partly'],
    status: 'Waiting to be put on its list of allowed tools.',
    note: 'Lists the trackers it permits; any other needs its approval first.',
  },
  {
    name: asIs('GGPoker'),
    markets: said(GGPOKER_MARKETS),
    plan: 'afterSession',
    facts: ['yes', 'no', 'yes', 'partly'],
    status: 'GGPoker is reviewing Tarvo HUD; its hands are not read until it approves.',
    note: 'No HUD, ever. Once it approves: your own hands, read while its client is closed, for review and the replayer only.',
  },
  {
    name: asIs('Ignition / Bovada'),
    markets: asIs('Ignition, Bovada, Bodog'),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: 'Anonymous tables: no HUD. Your hands can be downloaded a day later, for review.',
  },
  {
    name: asIs('BetRivers Poker'),
    markets: said('Pennsylvania, Michigan, Delaware, West Virginia'),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: 'Its own HUD only; your hand histories can be downloaded.',
  },
  {
    name: asIs('Party Poker'),
    markets: said('.com, Germany'),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: 'Forbids HUDs; its hands can be exported, anonymous. France and Spain moved to iPoker.',
  },
  {
    name: asIs('Party Poker of Spain and of France'),
    markets: said('France, Spain'),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: PARTY_EUROPE_NOTE,
  },
  {
    name: asIs('888poker of Spain'),
    markets: said('Spain, and players in Spain on any 888 site'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Approves no third-party tool, and may close accounts that use one.',
  },
  {
    name: asIs('WPT Global'),
    markets: said('Worldwide, not the US'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Its terms forbid HUDs that show player information.',
  },
  {
    name: asIs('CoinPoker'),
    markets: said('Worldwide'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Allows only its own HUD since June 2026.',
  },
  {
    name: asIs('Unibet Poker'),
    markets: said('UK, Ireland, Netherlands, Belgium, Nordics'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Its rules forbid hand trackers and HUDs.',
  },
  {
    name: asIs('WSOP of the United States'),
    markets: said('Nevada, New Jersey, Pennsylvania, Michigan'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Its terms forbid any outside tool, and Nevada law bans them.',
  },
  {
    name: asIs('ClubWPT Gold, Global Poker'),
    markets: said('US sweepstakes'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Forbids third-party HUDs.',
  },
  {
    name: said('Poker apps'),
    markets: asIs('PPPoker, ClubGG, KKPoker, PokerBros'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Their own HUD or none, and no hand history files.',
  },
  {
    name: asIs('Adda52, PokerBaazi, Spartan'),
    markets: said('India'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: 'Real-money poker is banned in India since August 2025.',
  },
];

// The rules of the sites whose hands are read, with what the program does there; every text
// but the key and the name is a message key.
export interface SiteUse {
  key: string;
  name: string;
  markets: string;
  use: string;
  facts: RuleFacts;
  status: string;
  note: string;
}

export const siteUses: readonly SiteUse[] = [
  {
    key: 'pokerstars',
    name: 'PokerStars',
    markets: 'PokerStars and its country sites',
    use: 'Review; HUD after its approval',
    facts: ALL_YES,
    status: 'Its written answer on Tarvo HUD is awaited.',
    note: 'Allows a HUD of stats from hands you played; no advice during play. Saves hand histories as text files.',
  },
  {
    key: 'winamax',
    name: 'Winamax',
    markets: 'France, Spain',
    use: 'HUD and review',
    facts: ALL_YES,
    status: 'Its terms decide; Winamax confirms each tool on request.',
    note: WINAMAX_NOTE,
  },
  {
    key: 'partypoker',
    name: 'Party Poker',
    markets: 'France, Spain',
    use: 'Review only',
    facts: REVIEW_ONLY,
    status: 'Its hands are read once its client is closed; nothing of your opponents is kept.',
    note: PARTY_EUROPE_NOTE,
  },
  {
    key: 'ggpoker',
    name: 'GGPoker',
    markets: GGPOKER_MARKETS,
    use: 'Review only',
    facts: ['yes', 'no', 'yes', 'partly'],
    status: 'In its approval process: this build is for its review.',
    note: 'No HUD, ever. Your own hands, read while its client is closed, for review and the replayer only.',
  },
];
