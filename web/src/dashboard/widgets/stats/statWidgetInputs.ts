// What the statistics widgets need beyond the widget scope, given by the Dashboard page: the
// HUD's cold and hot colours, the user's own usual ranges by table size, and the key stats
// widget's choices from the layout (the stats shown and the table size) with the page's ways
// to change the size and to open the key stats chooser.
import { createContext, useContext } from 'react';
import { DEFAULT_HUD_SETTINGS } from '../../../hud/settings';
import type { StatKey } from '../../../hud/stats';
import type { OwnBands } from '../../../stats/verdict';
import { USUAL_KEY_STATS } from './keyStats';

export interface StatWidgetInputs {
  colors: { cold: string; hot: string };
  ownBands: OwnBands;
  keyStats: readonly StatKey[];
  keyStatsSeats: number | null;
  setKeyStatsSeats: (seats: number | null) => void;
  openKeyStatsChooser: () => void;
}

export const StatWidgetInputsContext = createContext<StatWidgetInputs>({
  colors: { cold: DEFAULT_HUD_SETTINGS.coldColor, hot: DEFAULT_HUD_SETTINGS.hotColor },
  ownBands: {},
  keyStats: USUAL_KEY_STATS,
  keyStatsSeats: null,
  setKeyStatsSeats: () => {},
  openKeyStatsChooser: () => {},
});

export function useStatWidgetInputs(): StatWidgetInputs {
  return useContext(StatWidgetInputsContext);
}
