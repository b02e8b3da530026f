// The rules of dragging a card onto the calculator's table: a press becomes a drag after a move
// of 5 pixels (less is a click), the copy under the pointer is 1.3 times the place it is over
// (or the place it came from), a change of size takes 120 ms and a refused drop glides back in
// 160 ms.

export const DRAG_START_PX = 5;
export const DRAG_SCALE = 1.3;
export const RESIZE_MS = 120;
export const GLIDE_BACK_MS = 160;
// A picker card's copy is sized as Player 2's first place when over no place.
export const PICKER_SIZE_PLACE = 'seat-1-0';

export function movedFarEnough(dx: number, dy: number): boolean {
  return Math.hypot(dx, dy) >= DRAG_START_PX;
}

// The copy's width: the place under the pointer's, else the place it came from, times 1.3.
export function copyWidth(underWidth: number | null, fromWidth: number): number {
  return (underWidth ?? fromWidth) * DRAG_SCALE;
}
