// Watches the widgets' content boxes for the heights their content needs: a resize observer
// and a mutation observer per box mark it, and once per animation frame every marked box is
// measured with its stretching removed and the changed heights are reported together.
import type { WidgetId } from '../catalogue';

export interface HeightWatcher {
  // A ref callback for the content box of one widget; the same function for each id.
  watch: (widget: WidgetId) => (box: HTMLElement | null) => void;
  dispose: () => void;
}

// The box's own height with the height the grid gave it taken off for the measure.
function naturalHeight(box: HTMLElement): number {
  const given = box.style.height;
  box.style.height = 'auto';
  const height = box.getBoundingClientRect().height;
  box.style.height = given;
  return height;
}

export function heightWatcher(report: (heights: ReadonlyMap<WidgetId, number>) => void): HeightWatcher {
  const boxes = new Map<WidgetId, { box: HTMLElement; stop: () => void }>();
  const refs = new Map<WidgetId, (box: HTMLElement | null) => void>();
  const marked = new Set<WidgetId>();
  let frame: number | null = null;

  const measure = () => {
    frame = null;
    const heights = new Map<WidgetId, number>();
    for (const widget of marked) {
      const watched = boxes.get(widget);
      if (watched) heights.set(widget, naturalHeight(watched.box));
    }
    marked.clear();
    if (heights.size > 0) report(heights);
  };
  const mark = (widget: WidgetId) => {
    marked.add(widget);
    if (frame === null) frame = requestAnimationFrame(measure);
  };

  const observe = (widget: WidgetId, box: HTMLElement) => {
    const resizes = new ResizeObserver(() => mark(widget));
    // The measure itself sets the box's style: that is no change of the content.
    const changes = new MutationObserver((records) => {
      if (records.some((record) => record.target !== box || record.attributeName !== 'style')) mark(widget);
    });
    resizes.observe(box);
    changes.observe(box, { childList: true, subtree: true, characterData: true, attributes: true });
    return () => {
      resizes.disconnect();
      changes.disconnect();
    };
  };

  const watch = (widget: WidgetId) => {
    const known = refs.get(widget);
    if (known) return known;
    const ref = (box: HTMLElement | null) => {
      const watched = boxes.get(widget);
      if (watched?.box === box) return;
      watched?.stop();
      boxes.delete(widget);
      if (!box) return;
      boxes.set(widget, { box, stop: observe(widget, box) });
      mark(widget);
    };
    refs.set(widget, ref);
    return ref;
  };

  return {
    watch,
    dispose: () => {
      if (frame !== null) cancelAnimationFrame(frame);
      for (const watched of boxes.values()) watched.stop();
      boxes.clear();
    },
  };
}
