// Tells the core of a drag: once when it starts and once when it ends, however it ends (a
// release, a cancel, a lost pointer capture, the dragged panel going away or the view going).
// While it is told of a drag, the core treats the pointer as over a panel everywhere.

export interface DragSignal {
  start(): void;
  stop(): void;
}

export function dragSignal(send: (dragging: boolean) => void): DragSignal {
  let on = false;
  return {
    start() {
      if (on) return;
      on = true;
      send(true);
    },
    stop() {
      if (!on) return;
      on = false;
      send(false);
    },
  };
}

// A drag whose panel is no longer shown (its player left, the HUD was hidden, the handle went):
// the panel took the pointer capture with it, so no release will end the drag.
export function dragOutlived(drag: { seat: number } | null, shown: readonly number[]): boolean {
  return drag !== null && !shown.includes(drag.seat);
}
