// The expanded calculator fills the window: laid out at its natural width with the side column
// beside the table when the space is at least 1.4 times as wide as high, else 1,150 pixels
// wide; scaled by the smaller of the two fits (between 0.5 and 2.5) from its top centre and
// moved down to stand in the middle.

export const NATURAL_WIDTH = 1480;
export const NARROW_WIDTH = 1150;

export function layoutWidth(space: { width: number; height: number }): number {
  return space.width >= 1.4 * space.height ? NATURAL_WIDTH : NARROW_WIDTH;
}

export function expandedFit(
  space: { width: number; height: number },
  layout: { width: number; height: number },
): { scale: number; top: number } {
  const fit = Math.min(space.width / layout.width, space.height / layout.height);
  const scale = Math.min(2.5, Math.max(0.5, Number.isFinite(fit) ? fit : 1));
  return { scale, top: Math.max(0, (space.height - layout.height * scale) / 2) };
}
