// Crowded tables: on a Winamax table of 8 seats or more with 5 panels or more and a picture at
// most 1,170 pixels wide, the extended formats do not fit, so the HUD goes compact until the
// picture grows past that width or the user reverts; the first switch of the page's life is
// noticed once.

export const CROWDED_WIDTH = 1170;

export interface CrowdedInput {
  compactWhenCrowded: boolean;
  format: string;
  look: 'pokerstars' | 'winamax';
  tableSize: number;
  panels: number;
  pictureWidth: number;
}

export interface CrowdedState {
  switched: boolean;
  reverted: boolean;
  noticed: boolean;
}

export const NOT_CROWDED: CrowdedState = { switched: false, reverted: false, noticed: false };

export function isCrowded(input: CrowdedInput): boolean {
  return input.look === 'winamax' && input.tableSize >= 8 && input.panels >= 5 && input.pictureWidth <= CROWDED_WIDTH;
}

// The next state and whether the notice opens now.
export function nextCrowded(state: CrowdedState, input: CrowdedInput): { state: CrowdedState; notice: boolean } {
  if (!input.compactWhenCrowded || input.format === 'compact') return { state: { ...state, switched: false }, notice: false };
  const switched = !state.reverted && input.pictureWidth <= CROWDED_WIDTH && (state.switched || isCrowded(input));
  const notice = switched && !state.noticed;
  return { state: { switched, reverted: state.reverted, noticed: state.noticed || switched }, notice };
}

export function revertCrowded(state: CrowdedState): CrowdedState {
  return { ...state, switched: false, reverted: true };
}
