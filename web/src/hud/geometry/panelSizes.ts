// Panel sizes before a panel is measured, and the scales of the chosen panel size.
import type { PanelFormat, Size } from './types';

const BASE_SIZES: Record<PanelFormat, Size> = {
  extended: { width: 180, height: 110 },
  compact: { width: 155, height: 66 },
  tiles: { width: 170, height: 100 },
  strip: { width: 300, height: 26 },
  columns: { width: 260, height: 40 },
  cells: { width: 260, height: 26 },
  chips: { width: 290, height: 28 },
  tower: { width: 104, height: 150 },
  twoStreets: { width: 150, height: 70 },
  folderTab: { width: 230, height: 60 },
  spreadsheet: { width: 220, height: 62 },
  ruler: { width: 300, height: 34 },
  neonRail: { width: 260, height: 26 },
  seatTarvo: { width: 300, height: 180 },
};

const SIZE_SCALES: Record<string, number> = { xs: 0.65, s: 0.8, m: 1, l: 1.25, xl: 1.5 };

// The unscaled pixel size of a panel of the format; an unknown format gets the extended size.
export function panelBaseSize(format: string): Size {
  const size = Object.prototype.hasOwnProperty.call(BASE_SIZES, format) ? BASE_SIZES[format as PanelFormat] : BASE_SIZES.extended;
  return { ...size };
}

// The scale of a panel size; a size without one ("xxl", anything unknown) draws at 1.
export function panelSizeScale(size: string): number {
  return Object.prototype.hasOwnProperty.call(SIZE_SCALES, size) ? SIZE_SCALES[size] : 1;
}
