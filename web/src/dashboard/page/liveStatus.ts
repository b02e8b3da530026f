// Where the HUD stands, for the Dashboard's header: the live pill's word and tone from the
// tables followed, the set-up and the poker clients open, and the first tables of its list.
import { msg } from '../../i18n/msg';
import type { SetupStep } from '../../shell/dashboardInputs';
import type { LiveTable } from '../../shell/openTables';

export type PillWord = 'Live' | 'Needs attention' | 'Ready' | 'No poker client open' | 'Not connected';
export type PillTone = 'positive' | 'warm' | 'accent' | 'muted';

export const PILL_WORDS: Record<PillWord, string> = {
  Live: msg('Live'),
  'Needs attention': msg('Needs attention'),
  Ready: msg('Ready'),
  'No poker client open': msg('No poker client open'),
  'Not connected': msg('Not connected'),
};

export interface PillInputs {
  tables: number;
  setupSteps: readonly SetupStep[];
  accountNotices: number;
  readySites: readonly string[];
  // The ready sites whose client runs now.
  openSites: readonly string[];
}

export interface Pill {
  word: PillWord;
  tone: PillTone;
  // The site names that follow the word ("Live" and "Ready").
  sites: readonly string[];
  pulse: boolean;
}

export function livePill(inputs: PillInputs): Pill {
  if (inputs.tables > 0) return { word: 'Live', tone: 'positive', sites: inputs.openSites, pulse: true };
  if (inputs.setupSteps.some((step) => step.blocking && !step.done) || inputs.accountNotices > 0)
    return { word: 'Needs attention', tone: 'warm', sites: [], pulse: false };
  if (inputs.openSites.length > 0) return { word: 'Ready', tone: 'accent', sites: inputs.openSites, pulse: false };
  if (inputs.readySites.length > 0) return { word: 'No poker client open', tone: 'muted', sites: [], pulse: false };
  return { word: 'Not connected', tone: 'muted', sites: [], pulse: false };
}

// The first tables of the pill's list and how many are left out.
export const PILL_TABLES = 3;

export function pillTables(tables: readonly LiveTable[]): { shown: LiveTable[]; more: number } {
  return { shown: tables.slice(0, PILL_TABLES), more: Math.max(0, tables.length - PILL_TABLES) };
}
