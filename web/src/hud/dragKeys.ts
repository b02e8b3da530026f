// The key that, held with a press, starts a panel drag: its names and symbols per system, the
// keys offered, the summary text, and whether an event holds it.
import { msg } from '../i18n/msg';
import type { DragKey } from './settings';

export function isMac(platform: string = typeof navigator === 'undefined' ? '' : navigator.platform): boolean {
  return /mac/i.test(platform);
}

// The key's name: "Control", "Alt" ("Option" on a Mac), "Shift", "Windows" ("Command" on a Mac).
export function dragKeyName(key: Exclude<DragKey, 'none'>, mac = isMac()): string {
  switch (key) {
    case 'control':
      return 'Control';
    case 'alt':
      return mac ? 'Option' : 'Alt';
    case 'shift':
      return 'Shift';
    case 'meta':
      return mac ? 'Command' : 'Windows';
  }
}

// The key's symbol; Alt has none outside a Mac.
export function dragKeySymbol(key: Exclude<DragKey, 'none'>, mac = isMac()): string | null {
  switch (key) {
    case 'control':
      return '⌃';
    case 'alt':
      return mac ? '⌥' : null;
    case 'shift':
      return '⇧';
    case 'meta':
      return mac ? '⌘' : '⊞';
  }
}

// The keys offered beside "none" and "control".
export function offeredDragKeys(mac = isMac()): DragKey[] {
  return mac ? ['alt', 'shift', 'meta'] : ['alt', 'shift'];
}

// The summary sentence and its values: "Mouse only" or "{{key}} + drag".
export function dragKeySummary(key: DragKey, mac = isMac()): [string, Record<string, string>?] {
  return key === 'none' ? [msg('Mouse only')] : [msg('{{key}} + drag'), { key: dragKeyName(key, mac) }];
}

export interface ModifierState {
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  metaKey: boolean;
}

export function dragKeyHeld(event: ModifierState, key: DragKey): boolean {
  switch (key) {
    case 'none':
      return true;
    case 'control':
      return event.ctrlKey;
    case 'alt':
      return event.altKey;
    case 'shift':
      return event.shiftKey;
    case 'meta':
      return event.metaKey;
  }
}

// A press that starts a drag: the primary button with the drag key held, or the secondary
// button with Control held when the key is "none" or "control".
export function startsDrag(event: ModifierState & { button: number }, key: DragKey): boolean {
  if (event.button === 0) return dragKeyHeld(event, key);
  return event.button === 2 && event.ctrlKey && (key === 'none' || key === 'control');
}
