// The shapes the table geometry works with: points as fractions of the table picture,
// rectangles in fractions or pixels, table looks, panel formats and sizes.

// The two pictures the HUD knows how to read: every table but a real Winamax one has the first.
export type TableLook = 'pokerstars' | 'winamax';

// A point as fractions 0 .. 1 of the table picture's width and height.
export interface TablePoint {
  x: number;
  y: number;
}

export interface Rect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

// Where things lie on a table picture, one entry per screen seat (0 = first seat clockwise
// from the top centre). Rectangles are fractions of the picture, or pixels once scaled.
export interface TableLayout {
  measured: boolean;
  seats: Rect[];
  plates: TablePoint[];
  bets: Rect[];
  felt: Rect;
  board: Rect;
  controls: Rect[];
}

export const PANEL_FORMATS = [
  'extended',
  'compact',
  'tiles',
  'strip',
  'columns',
  'cells',
  'chips',
  'tower',
  'twoStreets',
  'folderTab',
  'spreadsheet',
  'ruler',
  'neonRail',
  'seatTarvo',
] as const;

export type PanelFormat = (typeof PANEL_FORMATS)[number];

// The panel sizes a user can choose; the stored settings may also hold "xxl", which has no scale.
export const PANEL_SIZES = ['xs', 's', 'm', 'l', 'xl'] as const;

export type PanelSizeName = (typeof PANEL_SIZES)[number];

// A panel's place search outcome: one centre per screen seat and the relaxation level that
// gave it (1 = avoid seats, controls, board and bets … 5 = avoid nothing; null = none did).
export interface SearchedPlaces {
  places: readonly TablePoint[];
  level: number | null;
}

// One panel taking part in settling kept panels.
export interface SettleEntry {
  seat: number;
  point: TablePoint;
  kept: boolean;
  standard: TablePoint;
  plate: TablePoint;
}
