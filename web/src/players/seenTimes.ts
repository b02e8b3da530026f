// When a player was last seen, as the page writes it: the day (with the year), the short
// month, day and time of the panel's header, and the day and time of the full profile. The
// time is the site's local time of the hand, in the user's zone.
import { dateFormat } from '../format/formatters';
import { playedAtText } from '../format/dates';
import { playedAtInstant, type PlayedAt } from '../format/zones';

export function lastSeenDay(seen: PlayedAt | null, locale: string, zone: string): string | null {
  if (!seen) return null;
  return dateFormat(locale, zone, { day: 'numeric', month: 'short', year: 'numeric' }).format(playedAtInstant(seen));
}

export function lastSeenShort(seen: PlayedAt | null, locale: string, zone: string): string | null {
  return seen ? playedAtText(playedAtInstant(seen), locale, zone) : null;
}

export function lastSeenFull(seen: PlayedAt | null, locale: string, zone: string): string | null {
  if (!seen) return null;
  return dateFormat(locale, zone, { day: 'numeric', month: 'short', year: 'numeric', hour: 'numeric', minute: '2-digit' }).format(
    playedAtInstant(seen),
  );
}
