// Which application an address starts: `hud` (any value) is the HUD editor, whatever else the
// address holds; `replay` with a safe integer or "example" is the replay window (with `site`,
// the hand's site, beside the id); anything else is the main window.
import { isHandSite, ReplayTarget } from './handRefs';

export type Route = { app: 'hud'; seats: number | null } | { app: 'replay'; hand: ReplayTarget } | { app: 'main' };

// A table's seat count as the HUD editor reads it, from its address or from an event: a
// positive whole number (a number, or its decimal digits as text), else no table.
export function seatsOf(value: unknown): number | null {
  if (typeof value === 'string' && !/^\s*\d+\s*$/.test(value)) return null;
  if (typeof value !== 'number' && typeof value !== 'string') return null;
  const seats = Number(value);
  return Number.isSafeInteger(seats) && seats > 0 ? seats : null;
}

export function replayTarget(value: string | null): number | 'example' | null {
  if (value === null) return null;
  if (value === 'example') return 'example';
  if (!/^-?\d+$/.test(value.trim())) return null;
  const number = Number(value);
  return Number.isSafeInteger(number) ? number : null;
}

export function chooseApplication(search: string): Route {
  const params = new URLSearchParams(search);
  if (params.has('hud')) return { app: 'hud', seats: seatsOf(params.get('seats')) };
  const hand = replayTarget(params.get('replay'));
  if (hand === 'example') return { app: 'replay', hand };
  if (hand !== null) {
    const site = params.get('site');
    return { app: 'replay', hand: { site: isHandSite(site) ? site : null, id: hand } };
  }
  return { app: 'main' };
}

export const REOPEN_PAGE_KEY = 'tarvo-hud.reopen-page';

// The page to reopen, read once and removed at that moment.
export function takeReopenPage(storage: Pick<Storage, 'getItem' | 'removeItem'> | undefined): string | null {
  try {
    const page = storage?.getItem(REOPEN_PAGE_KEY) ?? null;
    storage?.removeItem(REOPEN_PAGE_KEY);
    return page;
  } catch {
    return null;
  }
}
