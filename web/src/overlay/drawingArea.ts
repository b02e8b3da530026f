// The overlay's drawing area: its window's inner size in page pixels. The core shows an overlay
// window only once its page has reported its panels, and until a window is first shown its
// page's viewport is not of the window's size (Qt's web view gives it 100 x 30 pixels). So
// inside the shell the first size is asked of the shell, and the page waits for it; every
// resize of the window replaces it.
import { useEffect, useState } from 'react';
import type { Size } from '../hud/geometry';
import { desktopShell } from '../platform/desktop';
import { logFailure } from '../platform/logging';

function viewportSize(): Size {
  return { width: window.innerWidth, height: window.innerHeight };
}

function isSize(value: unknown): value is Size {
  const size = value as Partial<Size> | null;
  return typeof size?.width === 'number' && typeof size.height === 'number' && size.width >= 0 && size.height >= 0;
}

// The window's size in page pixels from the shell's answers (physical pixels and their scale).
export function pageSizeOf(physical: unknown, scale: unknown): Size | null {
  if (!isSize(physical)) return null;
  const s = typeof scale === 'number' && Number.isFinite(scale) && scale > 0 ? scale : 1;
  return { width: physical.width / s, height: physical.height / s };
}

// Null while the first size is not known yet.
export function useDrawingArea(): Size | null {
  const [area, setArea] = useState<Size | null>(() => (desktopShell() ? null : viewportSize()));
  useEffect(() => {
    let resized = false;
    const resize = () => {
      resized = true;
      setArea(viewportSize());
    };
    window.addEventListener('resize', resize);
    const shell = desktopShell();
    if (shell) {
      Promise.all([shell.shell('window:inner_size'), shell.shell('window:scale_factor')])
        .then(([physical, scale]) => {
          const size = pageSizeOf(physical, scale);
          if (!size) throw new Error(`the shell answered ${JSON.stringify(physical)}`);
          if (!resized) setArea(size);
        })
        .catch((error) => {
          logFailure("Could not read the overlay window's size", error);
          if (!resized) setArea(viewportSize());
        });
    }
    return () => window.removeEventListener('resize', resize);
  }, []);
  return area;
}
