// The Settings page's cards, in order, and the sub-pages it frames.
import type { LucideIcon } from 'lucide-react';
import { Crosshair, Database, LayoutTemplate, PlayCircle, SlidersHorizontal, Upload } from 'lucide-react';
import { msg } from '../i18n/msg';

export type CardId = 'hud-layout' | 'import' | 'settings-data' | 'hud-customize' | 'sites' | 'replayer';

export interface SettingsCard {
  id: CardId;
  title: string;
  detail: string;
  icon: LucideIcon;
}

export const SETTINGS_CARDS: readonly SettingsCard[] = [
  { id: 'hud-layout', title: msg('Table layout'), detail: msg('Where the panels sit, and your seat'), icon: LayoutTemplate },
  { id: 'import', title: msg('Import hands'), detail: msg('Bring older hands in, or take them out'), icon: Upload },
  { id: 'settings-data', title: msg('Your data'), detail: msg('Back up, restore or start again'), icon: Database },
  { id: 'hud-customize', title: msg('Customize the HUD'), detail: msg('Its look, its stats and their colors'), icon: SlidersHorizontal },
  { id: 'sites', title: msg('Poker sites'), detail: msg('Your accounts, and the HUD over your tables'), icon: Crosshair },
  { id: 'replayer', title: msg('Table design (Replayer)'), detail: msg('Its settings, tried on an example hand'), icon: PlayCircle },
];

export type SubPageId = 'hud-layout' | 'import' | 'settings-data';

export function isSubPage(page: string): page is SubPageId {
  return page === 'hud-layout' || page === 'import' || page === 'settings-data';
}

export function subPageCard(page: SubPageId): SettingsCard {
  return SETTINGS_CARDS.find((card) => card.id === page) as SettingsCard;
}
