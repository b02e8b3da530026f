// The width handle along the right edge of a panel: a slider of the HUD's width, dragged with
// the mouse. It lies inside the panel's scaled box, so its width is undone of the scale. Its
// texts come from the overlay, the same for every panel.
import { WIDTH_UNIT } from '../hud';
import { WIDTH_HANDLE_PX } from './widthDrag';
import type { WidthHandleProps } from './useWidthDrag';

export interface WidthHandleText {
  label: string;
  title: string;
  value?: string;
}

export function WidthHandle({
  seat,
  handle,
  text,
  scale,
}: {
  seat: number;
  handle: WidthHandleProps;
  text: WidthHandleText;
  scale: number;
}) {
  return (
    <div
      role="slider"
      data-width-handle=""
      aria-label={text.label}
      aria-valuenow={handle.width / WIDTH_UNIT}
      aria-valuetext={text.value}
      title={text.title}
      style={{
        position: 'absolute',
        top: 0,
        right: 0,
        bottom: 0,
        width: WIDTH_HANDLE_PX / (scale > 0 ? scale : 1),
        cursor: 'ew-resize',
        touchAction: 'none',
      }}
      onPointerDown={(event) => handle.onPointerDown(event, seat)}
      onPointerMove={handle.onPointerMove}
      onPointerUp={handle.onPointerUp}
      onPointerCancel={handle.onPointerCancel}
      onLostPointerCapture={handle.onLostPointerCapture}
      onPointerEnter={handle.onPointerEnter}
      onPointerLeave={handle.onPointerLeave}
      onClick={(event) => event.stopPropagation()}
    />
  );
}
