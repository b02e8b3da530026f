// The module "virtual:country-zones", made at build time from the system's time-zone database
// (tzdata's zone.tab): every two-letter country code with the zones of that country.
import { readFileSync } from 'node:fs';

const ID = 'virtual:country-zones';
const ZONE_TAB = process.env.TARVO_ZONE_TAB || '/usr/share/zoneinfo/zone.tab';

// zone.tab lines: code, coordinates, zone, comment; "#" starts a comment line.
export function countryZones(text) {
  const zones = {};
  for (const line of text.split('\n')) {
    if (line.startsWith('#') || !line.trim()) continue;
    const [code, , zone] = line.split('\t');
    if (!/^[A-Z]{2}$/.test(code) || !zone) continue;
    (zones[code] ??= []).push(zone.trim());
  }
  return zones;
}

export function countryZonesPlugin() {
  return {
    name: 'country-zones',
    resolveId: (id) => (id === ID ? `\0${ID}` : null),
    load(id) {
      if (id !== `\0${ID}`) return null;
      this.addWatchFile?.(ZONE_TAB);
      return `export default ${JSON.stringify(countryZones(readFileSync(ZONE_TAB, 'utf8')))};`;
    },
  };
}
