// What every statistic of a panel needs from around it: the settings in force, the locale of
// numbers, the generation of tooltips (a change closes every open one) and the rectangles
// that cover the table (a tooltip over one of them hides).
import { createContext, useContext } from 'react';
import type { Rect } from './geometry';
import { DEFAULT_HUD_SETTINGS, HudSettings } from './settings';

export interface PanelContextValue {
  settings: HudSettings;
  locale: string;
  // True inside the hidden measuring copies: they carry no statistic marks and no tooltips.
  measuring?: boolean;
}

export const PanelContext = createContext<PanelContextValue>({ settings: DEFAULT_HUD_SETTINGS, locale: 'en-US' });

export function usePanelContext(): PanelContextValue {
  return useContext(PanelContext);
}

// Bumped by the page to close every tooltip (a drag starts, the pointer leaves the panels).
export const TipGeneration = createContext(0);

// The parts of the window that other windows cover, in page coordinates.
export const TipCovered = createContext<readonly Rect[]>([]);
