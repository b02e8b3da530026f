// The user's country: chosen, or found from the computer's time zone, else from the region of
// the browser's languages, else of the runtime's locale. The `country` settings section reads
// as no choice and nothing dismissed when it is malformed.
import COUNTRY_ZONES from 'virtual:country-zones';

export const COUNTRY_CODES: readonly string[] = Object.keys(COUNTRY_ZONES).sort();
const KNOWN = new Set(COUNTRY_CODES);
const DISMISSED_KEPT = 200;

export interface CountrySection {
  chosen: string | null;
  dismissed: string[];
}

export function readCountrySection(value: unknown): CountrySection {
  if (!value || typeof value !== 'object' || Array.isArray(value)) return { chosen: null, dismissed: [] };
  const { chosen, dismissed } = value as Record<string, unknown>;
  const code = typeof chosen === 'string' && KNOWN.has(chosen.toUpperCase()) ? chosen.toUpperCase() : null;
  const keys = Array.isArray(dismissed) ? dismissed.filter((key): key is string => typeof key === 'string').slice(-DISMISSED_KEPT) : [];
  return { chosen: code, dismissed: keys };
}

// The region is read only where the tag itself names one ("en-US", not "en").
function namedRegion(tag: string): string | null {
  try {
    const region = new Intl.Locale(tag).region;
    return region && KNOWN.has(region) ? region : null;
  } catch {
    return null;
  }
}

export function detectCountry(zone: string, languages: readonly string[], locale: string): string | null {
  for (const code of COUNTRY_CODES) if (COUNTRY_ZONES[code].includes(zone)) return code;
  for (const tag of [...languages, locale]) {
    const region = namedRegion(tag);
    if (region) return region;
  }
  return null;
}

// Every country by its name in the language, sorted in that language.
export function countryOptions(language: string): { code: string; name: string }[] {
  const names = new Intl.DisplayNames([language], { type: 'region' });
  const collator = new Intl.Collator(language);
  return COUNTRY_CODES.map((code) => ({ code, name: countryName(code, names) })).sort((a, b) => collator.compare(a.name, b.name));
}

export function countryName(code: string, names: Intl.DisplayNames): string {
  try {
    return names.of(code) ?? code;
  } catch {
    return code;
  }
}
