// The heading of a group of the Help page's list or search results.
import type { ReactNode } from 'react';

export function GroupHeading({ children }: { children: ReactNode }) {
  return <h3 className="mb-1 text-xs font-semibold uppercase tracking-wide text-muted">{children}</h3>;
}
