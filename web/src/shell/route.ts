// Which application an address starts: `hud` (any value) is the HUD editor, whatever else the
// address holds; `replay` with a safe integer or "example" is the replay window (with `site`,
// the hand's site, beside the id); anything else is the main window.
import { isHandSite, ReplayTarget } from './handRefs';

export type Route = { app: 'hud'; seats: number | null } | { app: 'replay'; hand: ReplayTarget } | { app: 'main' };

export function replayTarget(value: string | null): number | 'example' | null {
  if (value === null) return null;
  if (value === 'example') return 'example';
  if (!/^-?\d+$/.test(value.trim())) return null;
  const number = Number(value);
  return Number.isSafeInteger(number) ? number : null;
}

export function chooseApplication(search: string): Route {
  const params = new URLSearchParams(search);
  if (params.has('hud')) {
    const seats = Number(params.get('seats'));
    return { app: 'hud', seats: Number.isInteger(seats) && seats > 0 ? seats : null };
  }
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
