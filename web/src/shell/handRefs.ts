// Hands named by their site and id, as `hand_ids` answers them; a bare id, as older lists
// hold, reads as a hand of no named site.
import { ALL_CLIENT_SITES } from './restrictions';

export type HandSite = (typeof ALL_CLIENT_SITES)[number];

// A stored hand: its site (none for a bare id) and its id.
export interface HandRef {
  site: HandSite | null;
  id: number;
}

export type ReplayTarget = HandRef | 'example';

export function isHandSite(value: unknown): value is HandSite {
  return typeof value === 'string' && (ALL_CLIENT_SITES as readonly string[]).includes(value);
}

// A hand reference from stored JSON: {site, id} with a known site and a safe-integer id, or a
// bare safe integer; anything else is none.
export function handRefOf(value: unknown): HandRef | null {
  if (Number.isSafeInteger(value)) return { site: null, id: value as number };
  if (typeof value !== 'object' || value === null) return null;
  const { site, id } = value as Record<string, unknown>;
  if (!Number.isSafeInteger(id)) return null;
  if (site === null || site === undefined) return { site: null, id: id as number };
  return isHandSite(site) ? { site, id: id as number } : null;
}

export function replayTargetOf(value: unknown): ReplayTarget | null {
  return value === 'example' ? 'example' : handRefOf(value);
}

// The same hand: the same id, and the same site when both name one.
export function sameHand(a: HandRef, b: HandRef): boolean {
  return a.id === b.id && (a.site === null || b.site === null || a.site === b.site);
}

export function sameTarget(a: ReplayTarget | null, b: ReplayTarget | null): boolean {
  if (a === 'example' || b === 'example') return a === b;
  return a !== null && b !== null && sameHand(a, b);
}

// The hands before and after the target in the list; neither when the target is not in it.
export function listNeighbours(list: readonly HandRef[], target: ReplayTarget): { previous: HandRef | null; next: HandRef | null } {
  const at = target === 'example' ? -1 : list.findIndex((ref) => sameHand(ref, target));
  if (at < 0) return { previous: null, next: null };
  return { previous: list[at - 1] ?? null, next: list[at + 1] ?? null };
}
