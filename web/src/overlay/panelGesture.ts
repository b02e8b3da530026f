// What a press on a panel does: it starts a drag when its button and keys match the drag key;
// with the modifier held (Control for the drag key "none"), a second press on a panel with a
// kept place less than 400 ms after the first puts the panel back instead. A press moves once
// the pointer has travelled 3 pixels; released then, it drops, else it was a click.

import { dragKeyHeld, startsDrag } from '../hud/dragKeys';
import type { DragKey } from '../hud/settings';

export const PUT_BACK_MS = 400;
export const DRAG_TRAVEL = 3;

export interface Press {
  button: number; // 0 primary, 2 secondary
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
  metaKey: boolean;
}

export interface ModifierPress {
  seat: number;
  time: number;
}

// The modifier of the put-back gesture: the drag key's, Control for the drag key "none".
export function putBackHeld(press: Press, key: DragKey): boolean {
  return key === 'none' ? press.ctrlKey : dragKeyHeld(press, key);
}

export interface PressOutcome {
  action: 'put-back' | 'drag' | 'nothing';
  last: ModifierPress | null;
}

// `kept`: the panel has a kept or locally dropped place; `canPutBack`: the view has the gesture.
export function pressOutcome(
  press: Press,
  key: DragKey,
  seat: number,
  now: number,
  last: ModifierPress | null,
  kept: boolean,
  canPutBack: boolean,
): PressOutcome {
  const held = putBackHeld(press, key);
  const next = held ? { seat, time: now } : last;
  if (held && canPutBack && kept && last && last.seat === seat && now - last.time < PUT_BACK_MS) return { action: 'put-back', last: null };
  return { action: startsDrag(press, key) ? 'drag' : 'nothing', last: next };
}

export function travelled(from: { x: number; y: number }, to: { x: number; y: number }): boolean {
  return Math.hypot(to.x - from.x, to.y - from.y) >= DRAG_TRAVEL;
}

// Whether a press has moved: once the pointer has travelled 3 pixels from where it went down, it stays moved.
export function pressMoved(moved: boolean, from: { x: number; y: number }, to: { x: number; y: number }): boolean {
  return moved || travelled(from, to);
}

// What ends a press: a release after it moved drops (the click that follows is swallowed), a
// release without is a click; a cancelled press does neither.
export function releaseOf(moved: boolean, cancelled: boolean): 'drop' | 'click' | 'nothing' {
  if (cancelled) return 'nothing';
  return moved ? 'drop' : 'click';
}
