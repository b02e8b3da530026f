// The list and the replayer side by side, split by a 24-pixel handle: dragging it sets the
// list's share of the width, Arrow Left and Right move it by 0.02, Escape ends a drag where it
// began, a double click puts it back to 0.4. The share is kept in local storage ("handsSplit").
import { KeyboardEvent, PointerEvent, ReactNode, useRef, useState } from 'react';
import { GripVertical } from 'lucide-react';
import { useT } from '../i18n';
import { clampSplit, DEFAULT_SPLIT, HANDLE_WIDTH, keyedSplit, readSplit, shareAt, SPLIT_KEY } from './splitRules';

function storage(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

function keep(share: number | null) {
  try {
    if (share === null) storage()?.removeItem(SPLIT_KEY);
    else storage()?.setItem(SPLIT_KEY, String(share));
  } catch {
    // storage that cannot be written is passed over
  }
}

export function SplitView({ width, listWidth, list, side }: { width: number; listWidth: number; list: ReactNode; side: ReactNode }) {
  const t = useT();
  const view = useRef<HTMLDivElement>(null);
  const [share, setShare] = useState(() => readSplit(storage()));
  const drag = useRef<{ from: number; pointer: number } | null>(null);
  const used = clampSplit(share, width, listWidth);

  const take = (next: number) => {
    // Kept within what the width allows, so that a later, wider window starts from here.
    const clamped = clampSplit(Math.min(0.99, Math.max(0.01, next)), width, listWidth);
    setShare(clamped);
    return clamped;
  };
  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    if (event.button !== 0) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { from: used, pointer: event.pointerId };
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    const box = view.current?.getBoundingClientRect();
    if (!drag.current || !box) return;
    take(shareAt(event.clientX, box.left, box.width));
  };
  const endDrag = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag.current) return;
    drag.current = null;
    event.currentTarget.releasePointerCapture(event.pointerId);
    keep(used);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape' && drag.current) {
      setShare(drag.current.from);
      drag.current = null;
      return;
    }
    const next = keyedSplit(event.key, used);
    if (next === null) return;
    event.preventDefault();
    keep(take(next));
  };
  const reset = () => {
    setShare(DEFAULT_SPLIT);
    keep(null);
  };

  const listPixels = Math.round(used * (width - HANDLE_WIDTH));
  return (
    <div ref={view} className="flex h-full min-h-0" data-split-view data-split={used.toFixed(3)}>
      <div className="min-w-0 shrink-0 overflow-y-auto" style={{ width: listPixels }} data-split-list>
        {list}
      </div>
      <div
        role="separator"
        aria-orientation="vertical"
        aria-label={t('Hands and replay')}
        aria-valuenow={Math.round(used * 100)}
        aria-valuemin={0}
        aria-valuemax={100}
        title={t('Drag to resize; double-click to put it back')}
        tabIndex={0}
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={endDrag}
        onPointerCancel={endDrag}
        onKeyDown={onKeyDown}
        onDoubleClick={reset}
        className="flex shrink-0 cursor-col-resize touch-none items-center justify-center text-muted outline-none hover:text-ink focus-visible:text-accent"
        style={{ width: HANDLE_WIDTH }}
        data-split-handle
      >
        <GripVertical size={16} aria-hidden />
      </div>
      <div className="min-w-0 flex-1" data-split-side>
        {side}
      </div>
    </div>
  );
}
