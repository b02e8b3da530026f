// The "Columns" menu of a hand list: the optional columns, each ticked or not. The owner applies
// the choice at once and saves it (`saveHandListColumns`).
import { useRef, useState } from 'react';
import { Columns3 } from 'lucide-react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Popover } from '../kit/Popover';
import { saveSectionChange } from '../query/settings';
import { isPlainObject } from '../query/jsonValues';
import { CHOSEN_COLUMNS, COLUMN_LABELS, toggledColumns, type ChosenColumn } from './handColumns';

// Saves the chosen columns into the settings section `handList`, on top of what it holds now.
export function saveHandListColumns(columns: readonly ChosenColumn[]) {
  return saveSectionChange(
    'handList',
    (stored) => ({ ...(isPlainObject(stored) ? stored : {}), columns: [...columns] }),
    'Could not save the hand list columns',
  );
}

export function ColumnsMenu({ columns, onChange }: { columns: readonly ChosenColumn[]; onChange: (columns: ChosenColumn[]) => void }) {
  const t = useT();
  const anchor = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  return (
    <>
      <Button
        ref={anchor}
        size="sm"
        aria-expanded={open}
        icon={<Columns3 size={14} aria-hidden />}
        onClick={() => setOpen((was) => !was)}
        data-columns-menu
      >
        {t('Columns')}
      </Button>
      <Popover anchor={anchor} open={open} onClose={() => setOpen(false)} width={200} align="end" label={t('Columns')}>
        <div className="flex flex-col gap-0.5">
          {CHOSEN_COLUMNS.map((column) => (
            <label key={column} className="flex cursor-pointer items-center gap-2 rounded px-2 py-1.5 text-sm hover:bg-surface">
              <input
                type="checkbox"
                checked={columns.includes(column)}
                onChange={() => onChange(toggledColumns(columns, column))}
                data-column-choice={column}
              />
              {t(COLUMN_LABELS[column])}
            </label>
          ))}
        </div>
      </Popover>
    </>
  );
}
