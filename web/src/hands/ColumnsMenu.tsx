// The "Columns" menu of a hand list: the optional columns, each ticked or not. The owner applies
// the choice at once and saves it (`saveHandListColumns`).
import { Columns3 } from 'lucide-react';
import { useT } from '../i18n';
import { MenuButton } from '../kit/MenuButton';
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
  return (
    <MenuButton label={t('Columns')} icon={<Columns3 size={14} aria-hidden />} width={200} data-columns-menu>
      {() => (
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
      )}
    </MenuButton>
  );
}
