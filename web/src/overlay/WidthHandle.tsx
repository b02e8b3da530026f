// The width handle along the right edge of a panel: a slider of the HUD's width, dragged with
// the mouse. It lies inside the panel's scaled box, so its width is undone of the scale.
import { useT } from '../i18n';
import { WIDTH_UNIT } from '../hud';
import { WIDTH_HANDLE_PX } from './widthDrag';
import type { WidthHandleProps } from './useWidthDrag';

export function WidthHandle({ handle, scale }: { handle: WidthHandleProps; scale: number }) {
  const t = useT();
  return (
    <div
      role="slider"
      data-width-handle=""
      aria-label={t('HUD width')}
      aria-valuenow={handle.width / WIDTH_UNIT}
      aria-valuetext={handle.rows === null ? undefined : t('{{count}} rows', { count: handle.rows })}
      title={t('Drag to make the HUD wider or narrower')}
      style={{
        position: 'absolute',
        top: 0,
        right: 0,
        bottom: 0,
        width: WIDTH_HANDLE_PX / (scale > 0 ? scale : 1),
        cursor: 'ew-resize',
        touchAction: 'none',
      }}
      onPointerDown={handle.onPointerDown}
      onPointerMove={handle.onPointerMove}
      onPointerUp={handle.onPointerUp}
      onPointerCancel={handle.onPointerCancel}
      onPointerEnter={handle.onPointerEnter}
      onPointerLeave={handle.onPointerLeave}
      onClick={(event) => event.stopPropagation()}
    />
  );
}
