// The bar that slides in above the page's header while the dashboard is edited, pushing the
// page down: "Add widgets", a mark explaining how widgets are moved and resized, and the
// page's own buttons after them.
import { ReactNode } from 'react';
import { Info, Plus } from 'lucide-react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { Tooltip } from '../../kit/Tooltip';

export function EditBar({ open, onAddWidgets, children }: { open: boolean; onAddWidgets: () => void; children?: ReactNode }) {
  const t = useT();
  const help = t(
    'Drag a widget anywhere: the others make room. Drag its side edges to make it wider or narrower, a column at a time, and its bottom edge to make it taller.',
  );
  return (
    <div
      inert={!open}
      aria-hidden={!open}
      className="overflow-hidden transition-[height] motion-reduce:transition-none"
      style={{ height: open ? '3.5rem' : 0, transitionDuration: '700ms', transitionTimingFunction: 'cubic-bezier(0.65, 0, 0.35, 1)' }}
    >
      <div className="flex h-14 items-center gap-3 border-b border-line bg-raised px-4">
        <Button variant="primary" size="sm" icon={<Plus size={16} />} onClick={onAddWidgets}>
          {t('Add widgets')}
        </Button>
        <Tooltip content={help}>
          <span tabIndex={0} role="img" aria-label={help} className="inline-flex text-muted hover:text-ink">
            <Info size={16} />
          </span>
        </Tooltip>
        <div className="ml-auto flex items-center gap-2">{children}</div>
      </div>
    </div>
  );
}
