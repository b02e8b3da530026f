// Where an overlay draws its panels: the table picture inside the window, the scale of the
// panels, each panel's rectangle (kept places replace the standard ones; a kept panel that
// covers half of another goes back) and the bar's rectangle. Coordinates are picture pixels
// unless said otherwise.
import {
  barHome,
  barRect,
  defaultPanelPlaces,
  hudScale,
  isTablePoint,
  panelBaseSize,
  panelSizeScale,
  Rect,
  rectAtPoint,
  seatGapPlace,
  seatPlates,
  settleKeptPanels,
  Size,
  TableLook,
  tablePictureArea,
  TablePoint,
} from '../hud/geometry';

export const BAR_SIZE: Size = { width: 214, height: 26 };

export interface LayoutInput {
  drawingArea: Size;
  look: TableLook;
  tableSize: number;
  format: string;
  seats: number[]; // the screen seats that get a panel
  measured: ReadonlyMap<number, Size>; // natural sizes, unscaled
  // Around the seat: the centre of each measured panel's gap cell, unscaled from its corner.
  gapCentres?: ReadonlyMap<number, TablePoint>;
  kept: Readonly<Record<number, TablePoint>>;
  panelSize: string;
  drag: { seat: number; rect: Rect } | null;
  // Whether every panel is laid out at the width of the widest (not during a width drag, nor
  // around the seat).
  widen: boolean;
}

export interface Layout {
  picture: Rect;
  scale: number;
  placement: Size;
  widest: number;
  rects: Map<number, Rect>;
  // The seats whose panel stands at a kept place.
  keptSeats: Set<number>;
}

const up10 = (n: number) => Math.ceil(n / 10) * 10;
const MIDDLE: TablePoint = { x: 0.5, y: 0.5 };

export function layoutPanels(input: LayoutInput): Layout {
  const picture = tablePictureArea(input.drawingArea, input.look);
  const pictureSize = { width: picture.width, height: picture.height };
  const scale = hudScale(pictureSize) * panelSizeScale(input.panelSize);
  let width = 0;
  let height = 0;
  for (const size of input.measured.values()) {
    width = Math.max(width, size.width);
    height = Math.max(height, size.height);
  }
  const base = panelBaseSize(input.format);
  const placement = input.measured.size > 0 ? { width: up10(width), height: up10(height) } : base;
  const sizeOf = (seat: number): Size => {
    const own = input.measured.get(seat) ?? base;
    return input.widen ? { width: Math.max(own.width, width), height: own.height } : own;
  };
  const defaults = defaultPanelPlaces(input.tableSize, placement, input.look);
  const plates = seatPlates(input.tableSize, input.look);
  // A measured around-the-seat panel stands with its gap cell on the plate.
  const standardOf = (seat: number): TablePoint => {
    const gap = input.gapCentres?.get(seat);
    const own = input.measured.get(seat);
    if (gap && own) return seatGapPlace(plates[seat] ?? MIDDLE, own, gap, pictureSize, scale);
    return defaults[seat] ?? MIDDLE;
  };
  const rectOf = (point: TablePoint, seat: number) => rectAtPoint(point, sizeOf(seat), pictureSize, scale);
  const settled = settleKeptPanels(
    input.seats.map((seat) => {
      const kept = isTablePoint(input.kept[seat]);
      return {
        seat,
        point: kept ? input.kept[seat] : standardOf(seat),
        kept,
        standard: standardOf(seat),
        plate: plates[seat] ?? MIDDLE,
      };
    }),
    rectOf,
    pictureSize,
  );
  const rects = new Map<number, Rect>();
  const keptSeats = new Set<number>();
  for (const seat of input.seats) {
    const point = settled.get(seat) ?? MIDDLE;
    if (isTablePoint(input.kept[seat]) && point === input.kept[seat]) keptSeats.add(seat);
    rects.set(seat, input.drag?.seat === seat ? input.drag.rect : rectOf(point, seat));
  }
  return { picture, scale, placement, widest: width, rects, keptSeats };
}

// The bar: where it was dropped here, else where it is kept, else above the panels' gap.
export function barPlace(local: TablePoint | null, kept: TablePoint | null, panels: Rect[], size: Size, picture: Size): Rect {
  return barRect(local ?? kept ?? barHome(panels, size, picture), size, picture);
}

// A dragged rectangle moved by the pointer, kept inside the picture.
export function movedInside(rect: Rect, dx: number, dy: number, picture: Size): Rect {
  const left = Math.min(picture.width - rect.width, rect.left + dx);
  const top = Math.min(picture.height - rect.height, rect.top + dy);
  return { ...rect, left: Math.max(0, left), top: Math.max(0, top) };
}
