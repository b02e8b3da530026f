// The cards of the "Add widgets" dialog: each widget's card size in the dialog's columns and
// rows, the width its preview is drawn at before being scaled to the card, and the dialog
// grid's row height and least column width, which grow with the dialog.
import type { WidgetId } from '../catalogue';

type CardSize = readonly [columns: number, rows: number];

const CARD_SIZES: Record<WidgetId, CardSize> = {
  keyNumbers: [2, 1],
  calendar: [2, 1],
  resultsGraph: [2, 2],
  recent: [2, 2],
  allInEv: [2, 2],
  records: [2, 2],
  statGauges: [2, 2],
  recentHands: [2, 2],
  whenYouWin: [1, 2],
  positions: [1, 2],
  handMatrix: [1, 2],
  today: [1, 2],
  regulars: [1, 2],
  recentNotes: [1, 2],
  resultsBy: [1, 1],
  sessionLength: [1, 1],
  leaks: [1, 1],
  betaFeedback: [1, 1],
};

const PREVIEW_REM: Partial<Record<WidgetId, number>> = { keyNumbers: 64, betaFeedback: 24 };

export function cardSize(widget: WidgetId): CardSize {
  return CARD_SIZES[widget];
}

export function previewWidthRem(widget: WidgetId): number {
  return PREVIEW_REM[widget] ?? (CARD_SIZES[widget][0] === 2 ? 44 : 22);
}

// Row height and least column width in rem for a dialog grid `widthRem` wide.
export function dialogGrid(widthRem: number): { rowRem: number; columnRem: number } {
  if (widthRem >= 130) return { rowRem: 13.8, columnRem: 23 };
  if (widthRem >= 100) return { rowRem: 11.4, columnRem: 19 };
  return { rowRem: 9, columnRem: 15 };
}

// Columns of at least `columnRem` that fit, with gaps of `gapRem`; at least one.
export function dialogColumns(widthRem: number, columnRem: number, gapRem: number): number {
  return Math.max(1, Math.floor((widthRem + gapRem) / (columnRem + gapRem)));
}
