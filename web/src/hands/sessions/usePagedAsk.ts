// A page of a list asked by its number: when rows went meanwhile and the page asked is past the
// last one, the last page is asked for and shown instead.
import type { QueryArgs, QueryName } from '../../query/queryLayer';
import { useAskOutcome } from '../../query/useAsk';
import { clampPage } from '../paging';

export function usePagedAsk<T extends { total: number }>(
  name: QueryName,
  args: QueryArgs | null,
  requested: number,
  size: number,
  failure: string,
): { answer: T | undefined; failed: boolean; page: number } {
  const asked = useAskOutcome<T>(name, args && { ...args, page: requested, size }, 0, failure);
  const total = asked.answer?.total ?? 0;
  const page = args && total > 0 ? clampPage(requested, total, size) : requested;
  const again = useAskOutcome<T>(name, args && page !== requested ? { ...args, page, size } : null, 0, failure);
  const { answer, failed } = page !== requested ? again : asked;
  return { answer, failed, page };
}
