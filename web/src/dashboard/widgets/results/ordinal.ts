// A finishing place as an ordinal in the language's short written form ("1st", "2.", "3e", "4º").
const pluralRules = new Map<string, Intl.PluralRules>();

function ordinalCategory(language: string, place: number): Intl.LDMLPluralRule {
  let rules = pluralRules.get(language);
  if (!rules) pluralRules.set(language, (rules = new Intl.PluralRules(language, { type: 'ordinal' })));
  return rules.select(place);
}

const ENGLISH: Partial<Record<Intl.LDMLPluralRule, string>> = { one: 'st', two: 'nd', few: 'rd' };

export function placeOrdinal(place: number, language: string): string {
  const base = language.split('-')[0];
  switch (base) {
    case 'en':
      return `${place}${ENGLISH[ordinalCategory('en', place)] ?? 'th'}`;
    case 'fr':
      return place === 1 ? '1er' : `${place}e`;
    case 'nl':
      return `${place}e`;
    case 'sv':
      return `${place}:${ordinalCategory('sv', place) === 'one' ? 'a' : 'e'}`;
    case 'es':
    case 'it':
    case 'pt':
      return `${place}º`;
    case 'ru':
    case 'uk':
      return `${place}-е`;
    default:
      // cs, de, pl, ro
      return `${place}.`;
  }
}
