// The pages of the main window and their places in the side navigation.
import type { LucideIcon } from 'lucide-react';
import { msg } from '../i18n/msg';
import {
  BarChart3,
  Calculator,
  Crosshair,
  FileText,
  Grid3x3,
  HelpCircle,
  History,
  LayoutDashboard,
  Layers,
  Settings,
  SlidersHorizontal,
  Users,
} from 'lucide-react';

export type PageId =
  | 'dashboard'
  | 'sessions'
  | 'hands'
  | 'players'
  | 'hero-statistics'
  | 'hand-matrix'
  | 'reports'
  | 'odds'
  | 'sites'
  | 'hud-customize'
  | 'settings'
  | 'help'
  | 'ideas'
  | 'import'
  | 'settings-data'
  | 'hud-layout';

export interface NavItem {
  id: PageId;
  label: string;
  icon: LucideIcon;
}

export interface NavSection {
  title: string | null;
  items: NavItem[];
}

export const NAV_SECTIONS: NavSection[] = [
  {
    title: null,
    items: [
      { id: 'dashboard', label: msg('Dashboard'), icon: LayoutDashboard },
      { id: 'sessions', label: msg('Sessions'), icon: History },
      { id: 'hands', label: msg('Hands'), icon: Layers },
      { id: 'players', label: msg('Players'), icon: Users },
      { id: 'hero-statistics', label: msg('Statistics'), icon: BarChart3 },
      { id: 'hand-matrix', label: msg('Hand matrix'), icon: Grid3x3 },
      { id: 'reports', label: msg('Reports'), icon: FileText },
      { id: 'odds', label: msg('Odds calculator'), icon: Calculator },
    ],
  },
  {
    title: msg('Setup'),
    items: [
      { id: 'sites', label: msg('Poker sites'), icon: Crosshair },
      { id: 'hud-customize', label: msg('Customize HUD'), icon: SlidersHorizontal },
    ],
  },
];

export const NAV_FOOT: NavItem[] = [
  { id: 'settings', label: msg('Settings'), icon: Settings },
  { id: 'help', label: msg('Help & Feedback'), icon: HelpCircle },
];

const ALL_ITEMS = [...NAV_SECTIONS.flatMap((section) => section.items), ...NAV_FOOT];

// The headings of the pages that have no navigation item of their own.
const OTHER_HEADINGS: Partial<Record<PageId, string>> = {
  ideas: msg('Ideas board'),
  import: msg('Import hands'),
  'settings-data': msg('Your data'),
  'hud-layout': msg('Table layout'),
};

export function isPageId(id: unknown): id is PageId {
  return typeof id === 'string' && (ALL_ITEMS.some((item) => item.id === id) || id in OTHER_HEADINGS);
}

// The navigation item marked for a page: "ideas" marks Help; the settings sub-pages mark
// Settings.
export function markedItem(page: string): PageId | null {
  if (page === 'ideas') return 'help';
  if (page === 'hud-layout' || page === 'import' || page === 'settings-data') return 'settings';
  return isPageId(page) ? page : null;
}

// The heading a page shows (English, a translation key).
export function pageHeading(page: string): string {
  return ALL_ITEMS.find((item) => item.id === page)?.label ?? OTHER_HEADINGS[page as PageId] ?? '';
}

// The pages hidden by the resting notice while GGPoker or Party Poker is open.
export const RESTING_PAGES: PageId[] = ['dashboard', 'odds', 'hand-matrix', 'hero-statistics', 'players', 'reports'];
