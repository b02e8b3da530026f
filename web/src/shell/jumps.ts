// Jumps between pages asked by any window of the application: "main:jump" to the main window,
// which navigates there. "open a session": the Sessions page with that session opened.
import { emitTo } from '../platform/events';
import type { PageOptions } from './navigationTargets';
import type { PageId } from './pages';

export const JUMP_EVENT = 'main:jump';

export type Jump = { kind: 'openSession'; id: number };

// Where a jump goes; none for anything else.
export function jumpTarget(payload: unknown): { page: PageId; options: PageOptions } | null {
  if (typeof payload !== 'object' || payload === null) return null;
  const jump = payload as Partial<Jump>;
  if (jump.kind === 'openSession' && Number.isSafeInteger(jump.id) && (jump.id ?? 0) > 0)
    return { page: 'sessions', options: { session: jump.id } };
  return null;
}

export function jump(to: Jump): Promise<void> {
  return emitTo('main', JUMP_EVENT, to);
}
