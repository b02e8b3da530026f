// The grid's measures: 24 columns with 16 px between them and no padding, a column of
// (W − 368) / 24 px in a container W px wide, rows of 24 px plus a 16 px gap; the rows a
// content height needs, and a widget's limits in columns and rows at a width.
import type { WidgetEntry } from '../catalogue';
import { COLUMNS } from './defaults';

export const GAP_PX = 16;
export const ROW_PX = 24;
export const ROW_STEP_PX = ROW_PX + GAP_PX;
// Below this container width the widgets stand in one column.
export const NARROW_BELOW_PX = 768;
export const DEFAULT_REM_PX = 16;

// A column's width plus the gap after it.
export function columnStep(width: number): number {
  return (Math.max(0, width) - (COLUMNS - 1) * GAP_PX) / COLUMNS + GAP_PX;
}

export function rowsHeight(rows: number): number {
  return rows * ROW_STEP_PX - GAP_PX;
}

export function contentRows(contentPx: number): number {
  return Math.max(1, Math.ceil((contentPx + GAP_PX) / ROW_STEP_PX - 0.001));
}

export interface WidgetLimits {
  minColumns: number;
  maxColumns: number;
  contentRows: number;
  // The tallest the widget may be made, in rows.
  maxRows: number;
}

export function widgetLimits(entry: WidgetEntry, storedW: number, contentPx: number, width: number, remPx: number): WidgetLimits {
  const step = columnStep(width);
  const needs = (px: number) => (px + GAP_PX) / step;
  const minColumns = Math.max(1, Math.min(COLUMNS, Math.ceil(needs(entry.minWidthRem * remPx) - 0.001)));
  const widest = entry.maxWidthRem === null ? COLUMNS : Math.min(COLUMNS, Math.floor(needs(entry.maxWidthRem * remPx)));
  const rows = contentRows(contentPx);
  const tallest = entry.maxHeightRem === null ? rows : Math.max(rows, Math.floor((entry.maxHeightRem * remPx + GAP_PX) / ROW_STEP_PX));
  return { minColumns, maxColumns: Math.max(widest, minColumns, storedW), contentRows: rows, maxRows: tallest };
}
