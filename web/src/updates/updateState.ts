// What the main window knows of updates, as pure rules: the update the last check found
// (kept when a later check finds none), the phase of its download or installation with its
// progress, and the version whose download was last started (only that download's result
// counts). From it: the progress label, the navigation's button and whether the
// required-update screen stands in for a page.
import { msg } from '../i18n/msg';

// `check_for_update`'s answer when there is an update.
export interface UpdateInfo {
  version: string;
  currentVersion: string;
  notes: string | null;
  required: boolean;
  // The maker's web site (the host of the update feed).
  website: string;
}

export type UpdatePhase = 'downloading' | 'ready' | 'not-downloaded' | 'installing' | 'failed';

export interface UpdateState {
  update: UpdateInfo | null;
  phase: UpdatePhase;
  // 0 to 1, or none while the size is unknown.
  progress: number | null;
  // The version whose download was last started.
  started: string | null;
}

export const INITIAL_UPDATE_STATE: UpdateState = { update: null, phase: 'downloading', progress: null, started: null };

// The answer of `check_for_update` as the pages take it: an update, or none for null or
// anything else.
export function readUpdateInfo(answer: unknown): UpdateInfo | null {
  if (!answer || typeof answer !== 'object') return null;
  const a = answer as Record<string, unknown>;
  if (typeof a.version !== 'string') return null;
  return {
    version: a.version,
    currentVersion: typeof a.currentVersion === 'string' ? a.currentVersion : '',
    notes: typeof a.notes === 'string' ? a.notes : null,
    required: a.required === true,
    website: typeof a.website === 'string' ? a.website : '',
  };
}

// A check's answer; with a version not started yet, the download to start.
export function afterCheck(state: UpdateState, found: UpdateInfo | null): { state: UpdateState; download: string | null } {
  if (!found) return { state, download: null };
  if (found.version === state.started) return { state: { ...state, update: found }, download: null };
  return { state: { update: found, phase: 'downloading', progress: null, started: found.version }, download: found.version };
}

// The end of the download of `version`: applied only while it is still the one last started.
export function afterDownload(state: UpdateState, version: string, ok: boolean): UpdateState {
  if (state.started !== version) return state;
  if (ok) return { ...state, phase: 'ready', progress: null };
  // Forgotten, so that the next check starts the download again.
  return { ...state, phase: 'not-downloaded', progress: null, started: null };
}

// The progress fraction of an "update-progress" payload: downloaded ÷ total, at most 1; none
// when the total is unknown or 0.
export function progressOf(payload: unknown): number | null {
  if (!payload || typeof payload !== 'object') return null;
  const { downloaded, total } = payload as { downloaded?: unknown; total?: unknown };
  if (typeof downloaded !== 'number' || typeof total !== 'number' || total <= 0) return null;
  return Math.min(1, downloaded / total);
}

// Progress is taken only while downloading or installing; it may come after the phase moved.
export function afterProgress(state: UpdateState, payload: unknown): UpdateState {
  if (state.phase !== 'downloading' && state.phase !== 'installing') return state;
  return { ...state, progress: progressOf(payload) };
}

export function installing(state: UpdateState): UpdateState {
  return { ...state, phase: 'installing', progress: state.phase === 'ready' ? 1 : null };
}

export function installFailed(state: UpdateState): UpdateState {
  return { ...state, phase: 'failed', progress: null };
}

export type ProgressLabel = { text: string; percent?: number };

// None unless downloading or installing.
export function progressLabel(state: UpdateState): ProgressLabel | null {
  const { phase, progress } = state;
  if (phase !== 'downloading' && phase !== 'installing') return null;
  if (phase === 'installing' && (progress === null || progress >= 1)) return { text: msg('Installing…') };
  if (progress === null) return { text: msg('Downloading…') };
  return { text: msg('Downloading… {{percent}}%'), percent: Math.floor(progress * 100) };
}

// The navigation's update button: shown for a required update at once, for an optional one
// once downloaded (or when its download failed).
export function updateButtonShown(state: UpdateState): boolean {
  return state.update !== null && (state.update.required || state.phase !== 'downloading');
}

export interface UpdateButtonParts {
  label: ProgressLabel;
  hint: string;
  busy: boolean;
  required: boolean;
}

export function updateButtonParts(state: UpdateState): UpdateButtonParts | null {
  const update = state.update;
  if (!update || !updateButtonShown(state)) return null;
  const progress = progressLabel(state);
  return {
    label: progress ?? { text: update.required ? msg('Update needed') : msg('Update to {{version}}') },
    hint: update.required
      ? msg('The HUD needs version {{version}}: install it and restart.')
      : msg('Install version {{version}} and restart.'),
    busy: progress !== null,
    required: update.required,
  };
}

// The pages that stay usable while a required update waits.
export const SPARED_PAGES: readonly string[] = [
  'settings',
  'hud-layout',
  'import',
  'settings-data',
  'help',
  'ideas',
  'sites',
  'hud-customize',
];

export function requiredScreenShown(state: UpdateState, page: string): boolean {
  return state.update?.required === true && !SPARED_PAGES.includes(page);
}

// Installing restarts the application and takes the HUD off the tables for a moment: the user
// is asked first unless the overlay status has answered that no table is followed (`tables`
// none: not answered yet).
export function restartAsked(tables: number | null): boolean {
  return tables !== 0;
}
