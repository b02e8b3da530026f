// What other poker sites allow a tracker and a HUD to do, as shown to users, and the rules of
// the sites whose hands are read. Their sentences are message keys of the long texts
// 'site-rules', marked with `msg()` where they are written; a name or market marked
// `translated: false` is shown as it stands.
import { msg } from '../i18n/msg';
import { PARTYPOKER_LISTED_AS } from './sites';

export interface RuleText {
  text: string;
  translated: boolean;
}

// A sentence, given marked with `msg()`; a name, shown untranslated.
const said = (text: string): RuleText => ({ text, translated: true });
const asIs = (text: string): RuleText => ({ text, translated: false });

export type RulePlan = 'planned' | 'approval' | 'afterSession' | 'never';

export const RULE_PLAN_LABELS: Record<RulePlan, string> = {
  planned: msg('Coming later'),
  approval: msg('Needs its approval'),
  afterSession: msg('Review only'),
  never: msg('Not supported'),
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

const WINAMAX_NOTE = msg(
  'Allows trackers of your own hands; bans equity calculators, solvers and ICM tools, open client or not, and any sharing of hands, a coach included. Tarvo HUD works out no equity for its hands and lets none of them leave as hands, only as a picture; while Winamax is open it hides its odds calculator and its strategy advice.',
);
const PARTY_EUROPE_NOTE = msg('No HUD during play. Its support wrote it does not prohibit third-party programs, at the player’s own risk.');
const GGPOKER_MARKETS = msg('GGPoker, Natural8, PokerOK and every other skin');
const US_STATES = msg('New Jersey, Pennsylvania, Michigan, Ontario');
const AFTER_SESSION = msg('For review after the session only.');

export const siteRules: readonly SiteRule[] = [
  {
    name: asIs('ACR / Winning Poker Network'),
    markets: said(msg('Americas Cardroom, BlackChip, PokerKing; worldwide')),
    plan: 'planned',
    facts: ALL_YES,
    status: msg('Allowed; reading its hands is still to be finished.'),
    note: msg('Allows a HUD of numbers from your own hands. Saves hand histories as text files.'),
  },
  {
    name: said(msg('iPoker network')),
    markets: said(msg('bet365, William Hill, Betsson, PMU, RedStar; UK, Nordics, France, Spain')),
    plan: 'planned',
    facts: ALL_YES,
    status: msg('Allowed; each skin’s answer awaited.'),
    note: msg('Allows trackers of your own hands, no equity tools while it runs. Saves hand histories as files.'),
  },
  {
    name: asIs('888poker'),
    markets: said(msg('.com, EU, UK, Ontario')),
    plan: 'planned',
    facts: ALL_YES,
    status: msg('Allowed, but not at SNAP tables.'),
    note: msg(
      'Its terms allow trackers of your own hands; not on SNAP. Saves hand histories as text files, with “Keep my hand history in” ticked in Settings → Game Settings. Italy, Denmark and other countries: unclear.',
    ),
  },
  {
    name: said(msg('Chico network')),
    markets: asIs('BetOnline, SportsBetting, Tiger Gaming'),
    plan: 'planned',
    facts: ['yes', 'yes', 'yes', 'partly'],
    status: msg('To be checked: only with its hand histories in their own format.'),
    note: msg('Allows trackers on your own hands; bans hand history converters.'),
  },
  {
    name: asIs('Winamax'),
    markets: said(msg('France, Spain')),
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
    status: msg('Planned: its hand history format is being adapted.'),
    note: msg('A new client since April 2026 that saves iPoker hand histories: not read yet.'),
  },
  {
    name: asIs('Betfair, Paddy Power, Sky Poker'),
    markets: said(msg('UK, Ireland')),
    plan: 'planned',
    facts: null,
    status: null,
    note: msg('Moving to the PokerStars network in 2026, under its rules.'),
  },
  {
    name: asIs('BetMGM, Borgata, Party Poker US'),
    markets: said(US_STATES),
    plan: 'approval',
    facts: ['yes', 'yes', 'yes', 'partly'],
    status: msg('Waiting to be put on its list of allowed tools.'),
    note: msg('Lists the trackers it permits; any other needs its approval first.'),
  },
  {
    name: asIs('GGPoker'),
    markets: said(GGPOKER_MARKETS),
    plan: 'afterSession',
    facts: ['yes', 'no', 'yes', 'partly'],
    status: msg('GGPoker is reviewing Tarvo HUD; its hands are not read until it approves.'),
    note: msg('No HUD, ever. Once it approves: your own hands, read while its client is closed, for review and the replayer only.'),
  },
  {
    name: asIs('Ignition / Bovada'),
    markets: asIs('Ignition, Bovada, Bodog'),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: msg('Anonymous tables: no HUD. Your hands can be downloaded a day later, for review.'),
  },
  {
    name: asIs('BetRivers Poker'),
    markets: said(msg('Pennsylvania, Michigan, Delaware, West Virginia')),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: msg('Its own HUD only; your hand histories can be downloaded.'),
  },
  {
    name: asIs('Party Poker'),
    markets: said(msg('.com, Germany')),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: msg('Forbids HUDs; its hands can be exported, anonymous. France and Spain moved to iPoker.'),
  },
  {
    name: asIs(PARTYPOKER_LISTED_AS),
    markets: said(msg('France, Spain')),
    plan: 'afterSession',
    facts: REVIEW_ONLY,
    status: AFTER_SESSION,
    note: PARTY_EUROPE_NOTE,
  },
  {
    name: asIs('888poker of Spain'),
    markets: said(msg('Spain, and players in Spain on any 888 site')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Approves no third-party tool, and may close accounts that use one.'),
  },
  {
    name: asIs('WPT Global'),
    markets: said(msg('Worldwide, not the US')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Its terms forbid HUDs that show player information.'),
  },
  {
    name: asIs('CoinPoker'),
    markets: said(msg('Worldwide')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Allows only its own HUD since June 2026.'),
  },
  {
    name: asIs('Unibet Poker'),
    markets: said(msg('UK, Ireland, Netherlands, Belgium, Nordics')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Its rules forbid hand trackers and HUDs.'),
  },
  {
    name: asIs('WSOP of the United States'),
    markets: said(msg('Nevada, New Jersey, Pennsylvania, Michigan')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Its terms forbid any outside tool, and Nevada law bans them.'),
  },
  {
    name: asIs('ClubWPT Gold, Global Poker'),
    markets: said(msg('US sweepstakes')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Forbids third-party HUDs.'),
  },
  {
    name: said(msg('Poker apps')),
    markets: asIs('PPPoker, ClubGG, KKPoker, PokerBros'),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Their own HUD or none, and no hand history files.'),
  },
  {
    name: asIs('Adda52, PokerBaazi, Spartan'),
    markets: said(msg('India')),
    plan: 'never',
    facts: NOTHING,
    status: null,
    note: msg('Real-money poker is banned in India since August 2025.'),
  },
];

// The rules of the sites whose hands are read, with what the program does there; every text
// but the key and the name is a message key of the long texts 'site-rules'.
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
    markets: msg('PokerStars and its country sites'),
    use: msg('Review; HUD after its approval'),
    facts: ALL_YES,
    status: msg('Its written answer on Tarvo HUD is awaited.'),
    note: msg('Allows a HUD of stats from hands you played; no advice during play. Saves hand histories as text files.'),
  },
  {
    key: 'winamax',
    name: 'Winamax',
    markets: msg('France, Spain'),
    use: msg('HUD and review'),
    facts: ALL_YES,
    status: msg('Its terms decide; Winamax confirms each tool on request.'),
    note: WINAMAX_NOTE,
  },
  {
    key: 'partypoker',
    name: 'Party Poker',
    markets: msg('France, Spain'),
    use: msg('Review only'),
    facts: REVIEW_ONLY,
    status: msg('Its hands are read once its client is closed; nothing of your opponents is kept.'),
    note: PARTY_EUROPE_NOTE,
  },
  {
    key: 'ggpoker',
    name: 'GGPoker',
    markets: GGPOKER_MARKETS,
    use: msg('Review only'),
    facts: ['yes', 'no', 'yes', 'partly'],
    status: msg('In its approval process: this build is for its review.'),
    note: msg('No HUD, ever. Your own hands, read while its client is closed, for review and the replayer only.'),
  },
];
