// The sites the user plays, as the main window's pages read them: the sites site detection
// found and those the stored hands were played at (`playedSites`); every registry site until
// the main window says.
import { createContext, useContext } from 'react';
import { siteRegistry } from '../hud/sites';

export const UserSitesContext = createContext<readonly string[]>(siteRegistry.map((entry) => entry.key));

export function useUserSites(): readonly string[] {
  return useContext(UserSitesContext);
}
