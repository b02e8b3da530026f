// The settings as the pages see them (`get_settings`), with the defaults they assume when the
// settings cannot be read, and the saving of one section at a time (`update_settings` with a
// patch holding only that section, whole). A page applies its change at once and does not
// wait for the save; a failed save is logged.
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';

export type ThemeMode = 'system' | 'light' | 'dark';

// A point on a table as fractions of its width and height.
export interface TableFraction {
  x: number;
  y: number;
}

// Site, then table size, then screen seat (keys as decimal text) to the panel's point.
export type SeatPositions = Record<string, TableFraction>;
export type PanelPositions = Record<string, Record<string, SeatPositions>>;
// Site, then table size, to the hero's screen seat.
export type HeroSeats = Record<string, Record<string, number>>;

export interface OverlaySettings {
  live: boolean;
  hudSites: string[] | null;
  pokerstarsTesting: boolean;
  positions: PanelPositions;
  heroSeats: HeroSeats;
  panelSize: string;
  barAt: unknown;
  tableOnlyPositions: boolean;
}

export interface Settings {
  themeMode: ThemeMode;
  timeZone: string | null;
  errorReports: boolean;
  errorReportsDisclosed: boolean;
  screenNames: string[];
  removedScreenNames: string[];
  accountSites: Record<string, string[]>;
  restoredAccounts: unknown[];
  onboarded: boolean;
  hud: unknown;
  replayer: unknown;
  replayerHud: unknown;
  statistics: unknown;
  oddsCalculator: unknown;
  money: unknown;
  dashboard: unknown;
  handList: unknown;
  reports: unknown;
  country: unknown;
  players: unknown;
  sites: Record<string, unknown>;
  unreadSites: string[];
  overlay: OverlaySettings;
}

export function defaultSettings(): Settings {
  return {
    themeMode: 'system',
    timeZone: null,
    errorReports: true,
    errorReportsDisclosed: false,
    screenNames: [],
    removedScreenNames: [],
    accountSites: {},
    restoredAccounts: [],
    onboarded: false,
    hud: null,
    replayer: null,
    replayerHud: null,
    statistics: null,
    oddsCalculator: null,
    money: null,
    dashboard: null,
    handList: null,
    reports: null,
    country: null,
    players: null,
    sites: {},
    unreadSites: [],
    overlay: {
      live: true,
      hudSites: null,
      pokerstarsTesting: false,
      positions: {},
      heroSeats: {},
      panelSize: 'm',
      barAt: null,
      tableOnlyPositions: true,
    },
  };
}

// Settings as read from the core, every key the pages rely on present.
export function withDefaults(read: unknown): Settings {
  const base = defaultSettings();
  if (!read || typeof read !== 'object') return base;
  const merged = { ...base, ...(read as Partial<Settings>) };
  merged.overlay = { ...base.overlay, ...((read as Partial<Settings>).overlay ?? {}) };
  return merged;
}

export async function loadSettings(): Promise<Settings> {
  try {
    return withDefaults(await callCommand('get_settings'));
  } catch (error) {
    logFailure('Could not load settings', error);
    return defaultSettings();
  }
}

// Saves one section; answers the settings as saved, or none after a logged failure.
export async function saveSettingsSection<K extends keyof Settings>(
  section: K,
  value: Settings[K],
  failure: string,
): Promise<Settings | null> {
  try {
    return withDefaults(await callCommand('update_settings', { patch: { [section]: value } }));
  } catch (error) {
    logFailure(failure, error);
    return null;
  }
}

// The saves of each section made by `saveSectionChange`, in the order asked.
const sectionSaves = new Map<keyof Settings, Promise<unknown>>();

// Saves a change to one section made on top of what is stored now: the current settings are
// read (`get_settings`), `change` makes the new section from the stored one, and the result
// is saved. Changes another window made meanwhile survive; this window's changes are made one
// after the other, so none is lost. Answers the settings as saved, or none after a logged
// failure.
export function saveSectionChange<K extends keyof Settings>(
  section: K,
  change: (stored: Settings[K]) => Settings[K],
  failure: string,
): Promise<Settings | null> {
  const save = async (): Promise<Settings | null> => {
    try {
      const current = withDefaults(await callCommand('get_settings'));
      return withDefaults(await callCommand('update_settings', { patch: { [section]: change(current[section]) } }));
    } catch (error) {
      logFailure(failure, error);
      return null;
    }
  };
  const queued = (sectionSaves.get(section) ?? Promise.resolve()).then(save);
  sectionSaves.set(section, queued);
  void queued.finally(() => {
    if (sectionSaves.get(section) === queued) sectionSaves.delete(section);
  });
  return queued;
}
