// The width handle of the editor's previews: a round handle at the previewed panel's right
// edge that makes the HUD wider or narrower between the format's width stops. The panel stays
// centred in its preview while dragged (or 16 pixels from the left when it does not fit), so
// the edge stands half the panel's drawn width from the centre. Widths here are pixels at the
// default font size (the unit of the stops); the settings keep them in units of 16 pixels.
import { clampToStops, defaultStop, WidthStop } from '../widthStops';
import { FormatKey, WIDTH_UNIT } from '../settings';

// The inset of a panel too wide to stand centred in its preview.
export const PINNED_LEFT = 16;

// The width in force: the stored one (in units), else the default stop's, clamped into the
// stops; none without stops.
export function widthInForce(format: FormatKey, stored: number | undefined, stops: readonly WidthStop[]): number | null {
  if (stops.length === 0) return null;
  const width = stored !== undefined ? stored * WIDTH_UNIT : (defaultStop(format, stops)?.width ?? stops[0].width);
  return clampToStops(stops, width);
}

// Whether a panel drawn `drawn` pixels wide stands pinned to the left of a preview `box` wide.
export function pinnedIn(drawn: number, box: number): boolean {
  return drawn > box - 2 * PINNED_LEFT;
}

// The width while the edge is dragged to `edge` pixels from the left of a preview `box` wide:
// twice the edge's distance from the centre, or, once the panel would not fit centred, the edge
// less the inset (the two meet where the panel just fits); over the zoom (the preview's scale
// times the font's), clamped into the stops.
export function draggedWidth(edge: number, box: number, zoom: number, stops: readonly WidthStop[]): number {
  const centred = 2 * (edge - box / 2);
  const drawn = pinnedIn(centred, box) ? edge - PINNED_LEFT : centred;
  const width = drawn / (zoom > 0 ? zoom : 1);
  return clampToStops(stops, Number.isFinite(width) ? width : 0);
}

// The cursor over the handle: nothing to change with one stop, one way at either end.
export function handleCursor(stops: readonly WidthStop[], width: number): 'not-allowed' | 'e-resize' | 'w-resize' | 'ew-resize' {
  if (stops.length <= 1) return 'not-allowed';
  if (width <= stops[0].width + 0.5) return 'e-resize';
  if (width >= stops[stops.length - 1].width - 0.5) return 'w-resize';
  return 'ew-resize';
}

// The stop an arrow key steps to: the next wider (Right) or narrower (Left) one, or none at
// that end.
export function steppedWidth(stops: readonly WidthStop[], width: number, key: string): number | null {
  if (key === 'ArrowRight') return stops.find((s) => s.width > width + 0.5)?.width ?? null;
  if (key === 'ArrowLeft') return [...stops].reverse().find((s) => s.width < width - 0.5)?.width ?? null;
  return null;
}

// A width as stored: units of 16 pixels, to a thousandth.
export function storedUnits(width: number): number {
  return Math.round((width / WIDTH_UNIT) * 1000) / 1000;
}
