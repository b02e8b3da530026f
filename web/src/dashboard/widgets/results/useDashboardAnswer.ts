// The `dashboard` answer of the widgets: the page's own (asked with the page's period, "all"
// while none is picked) or, for the calendar and the best-and-worst records, one asked with a
// period of their own; equal arguments share one cached answer. Undefined until it comes, and
// while a failed call is not asked again.
import { useMemo } from 'react';
import type { Period } from '../../../format/period';
import { useAsk } from '../../../query/useAsk';
import type { WidgetScope } from '../../scope';
import { readDashboardAnswer, type DashboardAnswer } from './dashboardAnswer';

// Every widget on one answer shares one reading of it: the answer of "all" can hold years of
// sessions.
const readAnswers = new WeakMap<object, DashboardAnswer | undefined>();

function readOnce(raw: unknown): DashboardAnswer | undefined {
  if (raw === null || typeof raw !== 'object') return readDashboardAnswer(raw) ?? undefined;
  if (!readAnswers.has(raw)) readAnswers.set(raw, readDashboardAnswer(raw) ?? undefined);
  return readAnswers.get(raw);
}

export function useDashboardAnswer(
  scope: Pick<WidgetScope, 'askedPeriod' | 'clock'>,
  period: Period = scope.askedPeriod,
): DashboardAnswer | undefined {
  const raw = useAsk('dashboard', { period, clock: scope.clock });
  return useMemo(() => (raw === undefined ? undefined : readOnce(raw)), [raw]);
}
