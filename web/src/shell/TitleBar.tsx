import { useEffect, useRef, useState } from 'react';
import { Copy, Minus, Square, X } from 'lucide-react';
import { useT } from '../i18n';
import { logFailure } from '../platform/logging';
import { windowControls } from '../platform/windowOps';
import { shellOperation } from '../platform/commands';

export const TITLE_BAR_HEIGHT = 32;
const DRAG_THRESHOLD = 3;

// A window's own title bar (the main and the replay window): a drag region with the window's
// name that moves the window (a double click maximises or restores it) and the minimise,
// maximise and close controls at the right.
export function TitleBar({ title = 'Tarvo HUD' }: { title?: string }) {
  const t = useT();
  const [maximized, setMaximized] = useState(false);
  const pressedAt = useRef<{ x: number; y: number } | null>(null);

  useEffect(() => {
    const ask = () => {
      windowControls.isMaximized().then(setMaximized, () => {});
    };
    ask();
    window.addEventListener('resize', ask);
    return () => window.removeEventListener('resize', ask);
  }, []);

  const act = (what: string, action: () => Promise<unknown>) => () => {
    action().catch((error) => logFailure(what, error));
  };

  return (
    <header
      data-title-bar
      className="fixed inset-x-0 top-0 z-30 flex select-none items-center border-b border-line bg-surface"
      style={{ height: TITLE_BAR_HEIGHT }}
    >
      <div
        className="flex h-full flex-1 items-center gap-2 px-3 text-xs font-medium text-muted"
        // Pressing and moving lets the system move the window; a double click maximises or
        // restores it (the move starts only once the pointer moves, so that clicks stay the
        // page's).
        onMouseDown={(event) => {
          pressedAt.current = event.button === 0 ? { x: event.screenX, y: event.screenY } : null;
        }}
        onMouseMove={(event) => {
          const from = pressedAt.current;
          if (!from || (event.buttons & 1) === 0) return;
          if (Math.abs(event.screenX - from.x) + Math.abs(event.screenY - from.y) < DRAG_THRESHOLD) return;
          pressedAt.current = null;
          windowControls.startDragging().catch(() => {});
        }}
        onMouseUp={() => {
          pressedAt.current = null;
        }}
        onDoubleClick={act('Could not maximise the window', () => shellOperation('window:internal_toggle_maximize'))}
      >
        <img src="/favicon.svg" alt="" className="h-4 w-4" />
        <span className="truncate">{title}</span>
      </div>
      <div className="flex h-full">
        <button
          type="button"
          aria-label={t('Minimize')}
          title={t('Minimize')}
          className="flex h-full w-12 items-center justify-center text-muted hover:bg-raised hover:text-ink"
          onClick={act('Could not minimise the window', windowControls.minimize)}
        >
          <Minus size={14} />
        </button>
        <button
          type="button"
          aria-label={maximized ? t('Restore') : t('Maximize')}
          title={maximized ? t('Restore') : t('Maximize')}
          className="flex h-full w-12 items-center justify-center text-muted hover:bg-raised hover:text-ink"
          onClick={act('Could not maximise the window', windowControls.toggleMaximize)}
        >
          {maximized ? <Copy size={12} /> : <Square size={12} />}
        </button>
        <button
          type="button"
          aria-label={t('Close')}
          title={t('Close')}
          className="flex h-full w-12 items-center justify-center text-muted hover:bg-red-600 hover:text-white"
          onClick={act('Could not close the window', windowControls.close)}
        >
          <X size={16} />
        </button>
      </div>
    </header>
  );
}
