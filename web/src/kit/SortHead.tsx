import { ArrowDown, ArrowUp } from 'lucide-react';
import { useT } from '../i18n';

// A sortable column head.
export function SortHead({ column, direction, onSort }: { column: string; direction: 'asc' | 'desc' | null; onSort: () => void }) {
  const t = useT();
  return (
    <button
      type="button"
      className="inline-flex items-center gap-1 font-medium"
      title={t('Sort by {{column}}', { column })}
      onClick={onSort}
    >
      {column}
      {direction === 'asc' && <ArrowUp size={14} />}
      {direction === 'desc' && <ArrowDown size={14} />}
    </button>
  );
}
