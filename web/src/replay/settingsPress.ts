// Which presses close the replayer's settings panel: those outside it, but for the ones on the
// header's Settings button, which opens and closes the panel itself.
export const SETTINGS_TOGGLE_MARK = 'data-replay-settings-toggle';

// Where a press landed: the element pressed (as far as the search up its ancestors goes) and
// whether it lies inside the panel.
export function pressClosesSettings(target: { closest?(selector: string): unknown } | null, insidePanel: boolean): boolean {
  if (insidePanel) return false;
  return !target?.closest?.(`[${SETTINGS_TOGGLE_MARK}]`);
}
