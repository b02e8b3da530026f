// The replayer's keys: Arrow Left and Right step, Home and End go to the first and last step,
// Space plays or pauses, "b" switches chips and big blinds. Keys are left alone while the
// focus is in a field, a list box, an editable element, the settings panel or a dialog, and
// Space or Enter on a button keeps the button's meaning.

export type KeyAction = 'back' | 'forward' | 'first' | 'last' | 'toggle' | 'amounts';

// Where a key was pressed, as far as the replayer cares.
export interface KeyTarget {
  field: boolean;
  button: boolean;
  // Inside the settings panel or a dialog.
  aside: boolean;
}

export const SETTINGS_PANEL_MARK = 'data-replay-settings';

export function keyTargetOf(element: Element | null): KeyTarget {
  if (!element) return { field: false, button: false, aside: false };
  const field =
    element.matches('input, select, textarea, [role="listbox"], [role="combobox"]') ||
    (element instanceof HTMLElement && element.isContentEditable);
  return {
    field,
    button: element.matches('button, [role="button"], a[href]'),
    aside: element.closest(`[${SETTINGS_PANEL_MARK}], [role="dialog"], dialog`) !== null,
  };
}

export function keyAction(key: string, target: KeyTarget, amountsSwitch: boolean): KeyAction | null {
  if (target.field || target.aside) return null;
  switch (key) {
    case 'ArrowLeft':
      return 'back';
    case 'ArrowRight':
      return 'forward';
    case 'Home':
      return 'first';
    case 'End':
      return 'last';
    case ' ':
      return target.button ? null : 'toggle';
    case 'b':
    case 'B':
      return amountsSwitch ? 'amounts' : null;
    default:
      return null;
  }
}
