// The Players page's keys, heard window-wide: Escape closes the opened player (or leaves the
// search box), "/" moves to the search box, the arrows move the active row, Enter opens it.
// A key already handled, one that goes to a dialog, or one with Control, Alt or the command
// key is left alone; "typing" is a text area, a select, an editable element or any input but
// the search box.

export type KeyTarget = 'search' | 'textArea' | 'typing' | 'button' | 'other';

export interface KeyFacts {
  key: string;
  handled: boolean;
  inDialog: boolean;
  modified: boolean;
  target: KeyTarget;
  playerOpen: boolean;
}

export type KeyAction = 'closePlayer' | 'leaveSearch' | 'toSearch' | 'next' | 'previous' | 'open' | null;

export function keyAction(facts: KeyFacts): KeyAction {
  if (facts.handled || facts.inDialog) return null;
  const { key, target } = facts;
  if (key === 'Escape') {
    if (facts.playerOpen && target !== 'textArea') return 'closePlayer';
    return target === 'search' ? 'leaveSearch' : null;
  }
  if (facts.modified) return null;
  const typing = target === 'textArea' || target === 'typing';
  if (key === '/') return typing || target === 'search' ? null : 'toSearch';
  if (key === 'ArrowDown' || key === 'ArrowUp') return typing ? null : key === 'ArrowDown' ? 'next' : 'previous';
  if (key === 'Enter') return typing || target === 'button' ? null : 'open';
  return null;
}

// What the key's target is, from the element it goes to.
export function keyTarget(element: Element | null, searchBox: Element | null): KeyTarget {
  if (!element) return 'other';
  if (element === searchBox) return 'search';
  const tag = element.tagName;
  if (tag === 'TEXTAREA') return 'textArea';
  if (tag === 'INPUT' || tag === 'SELECT' || (element as HTMLElement).isContentEditable) return 'typing';
  if (tag === 'BUTTON' || tag === 'A' || element.getAttribute('role') === 'button') return 'button';
  return 'other';
}
