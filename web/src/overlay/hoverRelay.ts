// Hover over a click-through window: the window gets no pointer events away from its panels,
// so the core sends the cursor position ("overlay:cursor") and the page plays "pointerout" and
// "pointerover" on the elements under it. Real pointer moves win for 500 ms.

export const TRUSTED_MOVE_MS = 500;

export class HoverRelay {
  private last: Element | null = null;
  private lastTrusted = -Infinity;
  private readonly onMove = (event: PointerEvent) => {
    if (event.isTrusted) this.lastTrusted = this.now();
  };

  constructor(
    private readonly doc: Document,
    private readonly now: () => number = () => performance.now(),
  ) {
    doc.addEventListener('pointermove', this.onMove, true);
  }

  cursor(x: number, y: number): void {
    if (this.now() - this.lastTrusted < TRUSTED_MOVE_MS) return;
    const under = this.doc.elementFromPoint(x, y);
    if (under === this.last) return;
    const previous = this.last;
    this.last = under;
    previous?.dispatchEvent(this.event('pointerout', under));
    under?.dispatchEvent(this.event('pointerover', previous));
  }

  // The cursor left every reported rectangle. The window no longer takes the mouse, so no real
  // move will come until the cursor is back over a rectangle: the next cursor is played at once
  // even when the last real move (the one leaving) was less than 500 ms ago.
  left(): void {
    this.last?.dispatchEvent(this.event('pointerout', null));
    this.last = null;
    this.lastTrusted = -Infinity;
  }

  stop(): void {
    this.doc.removeEventListener('pointermove', this.onMove, true);
    this.last = null;
  }

  private event(type: string, related: Element | null): Event {
    return new PointerEvent(type, { bubbles: true, pointerType: 'mouse', relatedTarget: related });
  }
}
