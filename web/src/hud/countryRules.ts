// What each read site's rules allow in a country, as checked from the published rules and the
// news: a verdict, the reason shown to the user (a message key of the long texts
// 'site-rules', marked with `msg()`), the research document it comes from, the day it was
// checked and how sure it is. Winamax has none; a rule warns when its verdict is not
// "allowed".
import { msg } from '../i18n/msg';

export type CountryVerdict = 'allowed' | 'unavailable' | 'notRead';

export interface CountryRule {
  verdict: CountryVerdict;
  reason: string;
  source: 'hud-sites-europe.md' | 'hud-sites-americas.md' | 'hud-sites-asia-oceania-apps.md';
  checked: string;
  confidence: 'confirmed' | 'reported';
}

export const RULES_CHECKED = '2026-10-15';

const EUROPE = 'hud-sites-europe.md';
const AMERICAS = 'hud-sites-americas.md';
const ASIA = 'hud-sites-asia-oceania-apps.md';

const STARS_ALLOWED = msg('PokerStars’ rules allow a HUD of numbers from your own hands, within its limits.');

function rules(
  countries: readonly string[],
  verdict: CountryVerdict,
  confidence: CountryRule['confidence'],
  source: CountryRule['source'],
  reason: string,
): [string, CountryRule][] {
  return countries.map((country) => [country, { verdict, reason, source, checked: RULES_CHECKED, confidence }]);
}

const POKERSTARS_RULES: ReadonlyMap<string, CountryRule> = new Map([
  ...rules(
    ['GB', 'ES', 'FR', 'PT', 'IT', 'DE', 'BE', 'DK', 'SE', 'GR', 'CZ', 'EE', 'BG', 'CH'],
    'allowed',
    'confirmed',
    EUROPE,
    STARS_ALLOWED,
  ),
  ...rules(['CA', 'BR', 'MX', 'PE', 'CL'], 'allowed', 'confirmed', AMERICAS, STARS_ALLOWED),
  ...rules(
    ['IN'],
    'unavailable',
    'confirmed',
    ASIA,
    msg(
      'India has banned real-money online games, poker among them, since August 2025 (the Promotion and Regulation of Online Gaming Act, 2025), and PokerStars India switched real money off.',
    ),
  ),
  ...rules(
    ['AU'],
    'unavailable',
    'reported',
    ASIA,
    msg('Online poker from sites based abroad has been barred in Australia since 2017, and PokerStars left.'),
  ),
  ...rules(['RU'], 'unavailable', 'reported', ASIA, msg('PokerStars suspended all its service in Russia in March 2022.')),
  ...rules(
    ['NL'],
    'unavailable',
    'reported',
    EUROPE,
    msg('PokerStars is reported to hold no Dutch licence, so it does not take players in the Netherlands.'),
  ),
  ...rules(
    ['PL'],
    'unavailable',
    'reported',
    EUROPE,
    msg('Online poker in Poland belongs to a state monopoly that runs no poker room, and PokerStars does not serve Poland.'),
  ),
  ...rules(['CO'], 'unavailable', 'reported', AMERICAS, msg('PokerStars left Colombia in 2017.')),
  ...rules(
    ['US'],
    'notRead',
    'reported',
    AMERICAS,
    msg(
      'In the United States PokerStars is played only in New Jersey, Pennsylvania and Michigan, on its FanDuel client since April 2026, which saves hands in another format: Tarvo HUD reads the PokerStars client’s hands only.',
    ),
  ),
]);

const COUNTRY_RULES: Readonly<Record<string, ReadonlyMap<string, CountryRule>>> = { pokerstars: POKERSTARS_RULES };

// Whether the site has rules by country at all.
export function hasCountryRules(site: string): boolean {
  return site in COUNTRY_RULES;
}

export function countryRule(site: string, country: string | null): CountryRule | null {
  if (!country) return null;
  return COUNTRY_RULES[site]?.get(country.toUpperCase()) ?? null;
}

export function ruleWarns(rule: CountryRule | null): rule is CountryRule {
  return rule !== null && rule.verdict !== 'allowed';
}
