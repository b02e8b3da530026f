// The HUD-width drag: the rightmost pixels of each panel of a width-adjustable format are a
// handle; dragging it makes the HUD wider or narrower between the format's width stops. Widths
// here are pixels at the default font size (the unit of the width stops); the settings keep
// them in width units of 16 pixels.
import { defaultStop, FormatKey, HudSettings, isWidthAdjustable, WIDTH_UNIT, clampToStops, stopForWidth, WidthStop } from '../hud';

export const WIDTH_HANDLE_PX = 7;

// Formats whose width the drag changes: the width-adjustable ones but the around-the-seat one.
export function hasWidthHandle(format: FormatKey): boolean {
  return isWidthAdjustable(format) && format !== 'seatTarvo';
}

// The width a drag starts from: the stored one, else the width of the stop drawn without one.
export function startWidth(settings: HudSettings, stops: readonly WidthStop[]): number | null {
  const stored = settings.widths?.[settings.format];
  if (stored !== undefined) return stored * WIDTH_UNIT;
  return defaultStop(settings.format, stops)?.width ?? null;
}

// The width after the pointer travelled `travel` screen pixels to the right: both edges move
// (the panel grows from its centre), and the travel is undone of the panels' scale and font.
export function draggedWidth(start: number, travel: number, scale: number, fontSize: number, stops: readonly WidthStop[]): number {
  const perPixel = scale * ((fontSize + 2) / WIDTH_UNIT);
  const width = start + (2 * travel) / (perPixel > 0 ? perPixel : 1);
  return clampToStops(stops, Number.isFinite(width) ? width : start);
}

// The rows the panels show at a width, for the handle's value text.
export function rowsAt(stops: readonly WidthStop[], width: number): number | null {
  return stopForWidth(stops, width)?.rows ?? null;
}

// A width set by this page that the settings have not taken yet: it is drawn until the
// settings' widths change.
export interface PendingWidth {
  format: FormatKey;
  width: number;
  against: HudSettings['widths'];
}

function sameWidths(a: HudSettings['widths'], b: HudSettings['widths']): boolean {
  const keys = new Set([...Object.keys(a ?? {}), ...Object.keys(b ?? {})]) as Set<FormatKey>;
  return [...keys].every((key) => a?.[key] === b?.[key]);
}

// The pending width once the settings hold `widths`: forgotten when they differ from the widths
// it was made against (the settings took it, or another width came), so that it does not come
// back when the widths return to those.
export function keptPending(pending: PendingWidth | null, widths: HudSettings['widths']): PendingWidth | null {
  return pending && sameWidths(pending.against, widths) ? pending : null;
}

// The settings drawn: the width being dragged, else a pending width, put in for the format.
export function withShownWidth(settings: HudSettings, dragged: number | null, pending: PendingWidth | null): HudSettings {
  const held = pending?.format === settings.format ? keptPending(pending, settings.widths) : null;
  const width = dragged ?? held?.width ?? null;
  if (width === null) return settings;
  return { ...settings, widths: { ...settings.widths, [settings.format]: width / WIDTH_UNIT } };
}
