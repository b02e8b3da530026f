// The scope each widget gets: the page's scope with the widget's own site choice from the
// layout, the way to change that choice and the way to take the widget off. A widget's scope
// stays the same object while the page's scope and its own choice stay the same, so moving
// widgets on the grid draws none of them again.
import type { WidgetId } from '../catalogue';
import type { WidgetSettings } from '../layout/types';
import type { WidgetScope } from '../scope';

export type PageScope = Omit<WidgetScope, 'sites' | 'counted' | 'remove'>;

export interface WidgetChanges {
  changeSites: (widget: WidgetId, sites: readonly string[]) => void;
  remove: (widget: WidgetId) => void;
}

const NO_SITES: readonly string[] = [];

export function countedSites(counted: WidgetSettings['counted'], widget: WidgetId): readonly string[] {
  return counted?.[widget]?.sites ?? NO_SITES;
}

// Makes each widget's scope, reusing the last one made for a widget while nothing it holds
// changed.
export class WidgetScopes {
  private readonly made = new Map<WidgetId, { base: PageScope; sites: string; scope: WidgetScope }>();

  // `changes` must stay the same for the life of this object.
  scopeOf(widget: WidgetId, base: PageScope, sites: readonly string[], changes: WidgetChanges): WidgetScope {
    const key = sites.join('\n');
    const last = this.made.get(widget);
    if (last && last.base === base && last.sites === key) return last.scope;
    const scope: WidgetScope = {
      ...base,
      sites,
      counted: { sites, change: (next) => changes.changeSites(widget, next) },
      remove: () => changes.remove(widget),
    };
    this.made.set(widget, { base, sites: key, scope });
    return scope;
  }
}
