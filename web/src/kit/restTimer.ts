// When a tooltip opens: once the pointer has rested on its element for the delay; leaving,
// pressing or closing from outside hides it and cancels a pending open.
export const TIP_DELAY_MS = 150;

export interface RestTimer {
  enter(): void;
  leave(): void;
  dispose(): void;
}

export function restTimer(onChange: (open: boolean) => void, delay = TIP_DELAY_MS): RestTimer {
  let pending: ReturnType<typeof setTimeout> | null = null;
  let open = false;
  const cancel = () => {
    if (pending !== null) clearTimeout(pending);
    pending = null;
  };
  const set = (next: boolean) => {
    if (open === next) return;
    open = next;
    onChange(next);
  };
  return {
    enter() {
      if (open || pending !== null) return;
      pending = setTimeout(() => {
        pending = null;
        set(true);
      }, delay);
    },
    leave() {
      cancel();
      set(false);
    },
    dispose() {
      cancel();
      open = false;
    },
  };
}

// Closes an open tooltip on any scroll below `target` (scroll events do not bubble: they are
// caught on the way down). Gives the function that stops listening.
export function closeOnScroll(target: EventTarget, close: () => void): () => void {
  const options = { capture: true, passive: true } as const;
  target.addEventListener('scroll', close, options);
  return () => target.removeEventListener('scroll', close, options);
}
