// Laying out the grid at a container width and the widgets' measured content heights: each
// place becomes an item at least its minimum columns wide and ending by column 24, as tall as
// its content or the height the user gave it (within its limit); stacks stay aligned, items of
// a row that reach into each other make room, and the grid is compacted upwards. Also the
// order and heights of the one-column view of narrow windows.
import { widgetEntry, type WidgetId } from '../catalogue';
import { COLUMNS } from './defaults';
import { compacted, rowOverlapsFixed } from './compaction';
import { widgetLimits } from './geometry';
import type { GridItem } from './gridItems';
import { stacksAligned } from './stacks';
import type { DashboardLayout, WidgetPlace } from './types';

export interface LayOutFacts {
  width: number;
  // Content heights in px, measured without stretching; a widget not measured yet is drawn
  // at a height of its own until it is.
  contentPx: ReadonlyMap<WidgetId, number>;
  remPx: number;
}

// Height a widget is drawn at before its content is measured.
export const UNMEASURED_PX = 224;

const inReadingOrder = (places: readonly WidgetPlace[]) => [...places].sort((a, b) => a.y - b.y || a.x - b.x);

function itemOf(place: WidgetPlace, facts: LayOutFacts): GridItem {
  const limits = widgetLimits(
    widgetEntry(place.widget),
    place.w,
    facts.contentPx.get(place.widget) ?? UNMEASURED_PX,
    facts.width,
    facts.remPx,
  );
  const w = Math.max(place.w, limits.minColumns);
  return {
    widget: place.widget,
    x: Math.min(place.x, COLUMNS - w),
    y: place.y,
    w,
    h: Math.min(Math.max(limits.contentRows, place.h ?? 0), limits.maxRows),
    minW: limits.minColumns,
    maxW: limits.maxColumns,
    contentRows: limits.contentRows,
    maxRows: limits.maxRows,
    storedX: place.x,
    storedW: place.w,
  };
}

// The items in reading order (by stored row, then column).
export function layOut(layout: DashboardLayout, facts: LayOutFacts): GridItem[] {
  const items = inReadingOrder(layout.places).map((place) => itemOf(place, facts));
  return compacted(rowOverlapsFixed(stacksAligned(items)));
}

// The one-column view: reading order, each at its rows.
export function narrowItems(layout: DashboardLayout, facts: LayOutFacts): GridItem[] {
  return inReadingOrder(layout.places).map((place) => itemOf(place, facts));
}
