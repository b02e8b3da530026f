// The rectangles an overlay reports to the core (`overlay_panels`), so that its window takes
// the mouse over them alone: the panels, the open pop-up, the compact notice and the bar with
// its card, moved into page coordinates. Nothing is reported while a panel is dragged or a
// panel to be shown is still unmeasured, nor before the bar is measured, so the report that
// shows the window never comes before every panel to be shown and the bar; a report equal
// to the last one is not sent again.
import { Box } from '../kit/popoverPlacement';

export interface ReportInput {
  offset: { left: number; top: number };
  panels: (Box | null)[]; // null: a panel to be shown that is not measured yet
  dragging: boolean;
  popup: Box | null;
  notice: Box | null;
  bar: Box[] | null; // null: the bar is not measured yet
}

export interface PanelRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

function moved(box: Box, offset: { left: number; top: number }): PanelRect {
  return {
    left: Math.round(box.left + offset.left),
    top: Math.round(box.top + offset.top),
    width: Math.round(box.width),
    height: Math.round(box.height),
  };
}

export function panelReport(input: ReportInput): PanelRect[] | null {
  if (input.dragging || input.bar === null || input.panels.some((p) => p === null)) return null;
  const list: Box[] = [...(input.panels as Box[])];
  if (input.popup) list.push(input.popup);
  if (input.notice && input.notice.width > 0) list.push(input.notice);
  list.push(...input.bar);
  return list.map((box) => moved(box, input.offset));
}

// Sends a report only when it differs from the last one sent.
export function reportSender(send: (panels: PanelRect[]) => void): (panels: PanelRect[] | null) => void {
  let last = '';
  return (panels) => {
    if (!panels) return;
    const text = JSON.stringify(panels);
    if (text === last) return;
    last = text;
    send(panels);
  };
}
