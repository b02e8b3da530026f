// The table geometry shared by the HUD pages, the replayer and the table simulator.
export type { PanelFormat, PanelSizeName, Rect, SearchedPlaces, SettleEntry, Size, TableLayout, TableLook, TablePoint } from './types';
export { PANEL_FORMATS, PANEL_SIZES } from './types';
export {
  PICTURE_ASPECT,
  REFERENCE_PICTURE,
  WINAMAX_FRAME,
  hudScale,
  plateSize,
  tableAreaInWindow,
  tableLookOf,
  tablePictureArea,
} from './picture';
export { lowestPlateSeat, seatPlates, seatRing, tableLayout, tableSeatCount, tableSizeLabel } from './layouts';
export { screenSeatOf } from './seats';
export { panelBaseSize, panelSizeScale } from './panelSizes';
export type { KeptPositions } from './places';
export {
  clearPanelPlaceCache,
  defaultPanelPlaces,
  fixedPanelWidth,
  hasFixedPanelPlaces,
  panelPlaces,
  searchPanelPlaces,
  settleKeptPanels,
} from './places';
export { barHome, barRect, growRect, isTablePoint, pointOfRect, rectAtPoint, rectsOverlap, seatGapPlace } from './rects';
