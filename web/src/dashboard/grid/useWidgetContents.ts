// Each widget's content made once and kept while the places change: made again only when the
// set of widgets shown (or the way to render them) changes.
import { ReactNode, useMemo } from 'react';
import type { WidgetId } from '../catalogue';
import type { DashboardLayout } from '../layout/types';

export function useWidgetContents(
  layout: DashboardLayout,
  renderWidget: (widget: WidgetId) => ReactNode,
): ReadonlyMap<WidgetId, ReactNode> {
  const shown = layout.places
    .map((place) => place.widget)
    .sort()
    .join(' ');
  return useMemo(
    () => new Map(shown === '' ? [] : shown.split(' ').map((widget) => [widget as WidgetId, renderWidget(widget as WidgetId)])),
    [shown, renderWidget],
  );
}
