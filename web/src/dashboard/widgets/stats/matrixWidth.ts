// The compact hand matrix's width: the widget's width at most, and otherwise the larger of
// 448 px (or the width when narrower) and the height left over a 24 px caption.
export const MATRIX_WIDTH = 448;
export const MATRIX_CAPTION = 24;

export function matrixWidth(width: number, height: number): number {
  return Math.max(0, Math.min(width, Math.max(Math.min(MATRIX_WIDTH, width), height - MATRIX_CAPTION)));
}
