import { ArrowDown, ArrowUp } from 'lucide-react';
import { useT } from '../i18n';

// A sortable column head: its hint says what is sorted ("Sort by {{column}}", with `about` in
// place of the column's name when given), its arrow the direction of the current order.
export function SortHead({
  column,
  about,
  direction,
  onSort,
}: {
  column: string;
  about?: string;
  direction: 'asc' | 'desc' | null;
  onSort: () => void;
}) {
  const t = useT();
  return (
    <button
      type="button"
      className="inline-flex items-center gap-1 font-medium"
      title={t('Sort by {{column}}', { column: about ?? column })}
      onClick={onSort}
      data-sort-direction={direction ?? undefined}
    >
      {column}
      {direction === 'asc' && <ArrowUp size={14} aria-hidden />}
      {direction === 'desc' && <ArrowDown size={14} aria-hidden />}
    </button>
  );
}
