// The content heights of the grid's widgets, kept while the grid is shown: a watcher of their
// content boxes whose reports, one per animation frame, change the heights only when some
// height changed.
import { useEffect, useState } from 'react';
import type { WidgetId } from '../catalogue';
import { heightWatcher, type HeightWatcher } from './heightWatcher';

export function useContentHeights(): [ReadonlyMap<WidgetId, number>, HeightWatcher['watch']] {
  const [heights, setHeights] = useState<ReadonlyMap<WidgetId, number>>(() => new Map());
  const [watcher] = useState(() =>
    heightWatcher((measured) =>
      setHeights((before) => {
        const changed = [...measured].filter(([widget, px]) => before.get(widget) !== px);
        return changed.length === 0 ? before : new Map([...before, ...changed]);
      }),
    ),
  );
  useEffect(() => () => watcher.dispose(), [watcher]);
  return [heights, watcher.watch];
}
