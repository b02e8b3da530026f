// Rules of the Your data page: the texts of a refused restore, and the failure sentence of a
// restore or delete that the core turned down because an import is running.
import { msg } from '../i18n/msg';

export const NOT_A_BACKUP = msg(
  'That folder is not a Tarvo HUD backup. Pick the folder "Back up…" made, named "Tarvo HUD backup" and a date.',
);

const PROBLEMS: Record<string, string> = {
  notABackup: NOT_A_BACKUP,
  newer: msg('That backup was made by a newer version of Tarvo HUD. Update the app, then restore it.'),
  damaged: msg('That backup is damaged and cannot be read. Try an older one.'),
};

export type RestoreOutcome = { kind: 'restored' } | { kind: 'cancelled' } | { kind: 'refused'; problem: string };

export function readRestoreOutcome(value: unknown): RestoreOutcome | null {
  if (!value || typeof value !== 'object') return null;
  const { kind, problem } = value as { kind?: unknown; problem?: { kind?: unknown } };
  if (kind === 'restored' || kind === 'cancelled') return { kind };
  if (kind === 'refused') return { kind, problem: typeof problem?.kind === 'string' ? problem.kind : 'notABackup' };
  return null;
}

// The sentence of a refused restore's problem (an unknown problem reads as not a backup).
export function problemSentence(problem: string): string {
  return PROBLEMS[problem] ?? NOT_A_BACKUP;
}

const IMPORT_RUNNING = ': an import is running';
export const WAIT_FOR_IMPORT = msg('Wait for the import to finish, then try again.');

// The fixed failure sentence, unless the core refused because an import runs: then the wait.
export function failureSentence(error: unknown, fixed: string): string {
  return typeof error === 'string' && error.endsWith(IMPORT_RUNNING) ? WAIT_FOR_IMPORT : fixed;
}
