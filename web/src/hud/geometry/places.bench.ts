// Place search for 10 seats at XL, per look: cold (cache emptied each time) and cached.
// Run: cd web && npx vitest bench --run src/hud/geometry
import { bench, describe } from 'vitest';
import { panelBaseSize, panelSizeScale } from './panelSizes';
import { clearPanelPlaceCache, defaultPanelPlaces, searchPanelPlaces } from './places';
import type { TableLook } from './types';

const base = panelBaseSize('extended');
const xl = { width: base.width * panelSizeScale('xl'), height: base.height * panelSizeScale('xl') };

for (const look of ['pokerstars', 'winamax'] as TableLook[]) {
  describe(`10 seats at XL, ${look}`, () => {
    bench('cold place search', () => {
      clearPanelPlaceCache();
      searchPanelPlaces(10, xl, look);
    });
    bench(
      'cached default places',
      () => {
        defaultPanelPlaces(10, xl, look);
      },
      { setup: () => void searchPanelPlaces(10, xl, look) },
    );
  });
}
