// The Settings page's update section as pure rules: its own state (idle, checking, newest,
// found, installing, or a problem), the update it shows, its status line and its button.
// Each opening of the page starts from the update the main window found.
import { msg } from '../i18n/msg';
import type { UpdateInfo } from './updateState';

export type SectionKind = 'idle' | 'checking' | 'newest' | 'found' | 'installing' | 'problem';

export interface Sentence {
  text: string;
  values?: Record<string, string>;
}

export interface SectionState {
  kind: SectionKind;
  shown: UpdateInfo | null;
  problem: Sentence | null;
}

export function openedSection(found: UpdateInfo | null): SectionState {
  return { kind: 'idle', shown: found, problem: null };
}

// The maker's web site in a failure sentence; a generic sentence while none is known.
export function unreachedSentence(website: string | null): Sentence {
  return website
    ? { text: msg('Could not reach {{website}}. Try again later.'), values: { website } }
    : { text: msg('Could not look for a newer version. Try again later.') };
}

// An installation is only offered for an update found, which names the web site.
export function notInstalledSentence(website: string): Sentence {
  return { text: msg('The update could not be installed. Try again, or download it from {{website}}.'), values: { website } };
}

export const checking = (state: SectionState): SectionState => ({ ...state, kind: 'checking', problem: null });

export function checked(_state: SectionState, found: UpdateInfo | null): SectionState {
  return found ? { kind: 'found', shown: found, problem: null } : { kind: 'newest', shown: null, problem: null };
}

export function checkFailed(state: SectionState, website: string | null): SectionState {
  return { ...state, kind: 'problem', problem: unreachedSentence(website) };
}

export const installStarted = (state: SectionState): SectionState => ({ ...state, kind: 'installing', problem: null });

// "Later" in the restart question: back to the update found.
export const installPutOff = (state: SectionState): SectionState => ({ ...state, kind: 'found', problem: null });

// The update stays offered.
export function installFailedIn(state: SectionState): SectionState {
  return { ...state, kind: 'problem', problem: notInstalledSentence(state.shown?.website ?? '') };
}

export function statusLine(state: SectionState): Sentence | null {
  if (state.kind === 'checking') return { text: msg('Looking for a newer version…') };
  if (state.kind === 'newest') return { text: msg('This is the newest version.') };
  if (state.kind === 'problem' && state.problem) return state.problem;
  if (state.shown?.required)
    return {
      text: msg('Version {{version}} is out. The HUD needs it: install it to use the HUD again.'),
      values: { version: state.shown.version },
    };
  if (state.shown) return { text: msg('Version {{version}} is out.'), values: { version: state.shown.version } };
  return null;
}
