// A chip's list of options inside its pop-up: long stakes and buy-in lists get a search box;
// the list scrolls within 288 pixels, Arrow Up and Down move, Enter chooses.
import { KeyboardEvent, useMemo, useRef, useState } from 'react';
import { Search } from 'lucide-react';
import { useT } from '../../i18n';
import type { ChipOption, FilterChip } from './filterChips';
import { needsSearch, searchBuyIns, searchStakes } from './filterRules';

export function OptionList({
  options,
  value,
  search,
  label,
  onChoose,
}: {
  options: readonly ChipOption[];
  // The chosen value; none at the default.
  value: string | null;
  search: FilterChip['search'];
  label: string;
  onChoose: (value: string) => void;
}) {
  const t = useT();
  const [typed, setTyped] = useState('');
  const list = useRef<HTMLDivElement>(null);
  const searched = search !== null && needsSearch(options.length);
  const shown = useMemo(() => {
    if (!searched) return options;
    return search === 'stakes' ? searchStakes(options, typed) : searchBuyIns(options, typed);
  }, [options, searched, search, typed]);

  const buttons = () => [...(list.current?.querySelectorAll<HTMLButtonElement>('[role="option"]') ?? [])];
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const all = buttons();
    if (all.length === 0) return;
    const at = all.indexOf(document.activeElement as HTMLButtonElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : -1;
      const next = at < 0 ? (step > 0 ? 0 : all.length - 1) : Math.min(all.length - 1, Math.max(0, at + step));
      all[next].focus();
    } else if (event.key === 'Enter' && at < 0 && shown.length > 0) {
      // Enter in the search box chooses the first option found.
      event.preventDefault();
      onChoose(shown[0].value);
    }
  };

  return (
    <div onKeyDown={onKeyDown} className="flex flex-col gap-1">
      {searched && (
        <label className="flex h-9 items-center gap-2 rounded-md border border-line bg-surface px-2 text-sm">
          <Search size={14} className="shrink-0 text-muted" aria-hidden />
          <input
            type="search"
            autoFocus
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
            placeholder={search === 'stakes' ? t('Search stakes, e.g. NL10 or 0.05') : t('Search stakes, e.g. 0.50')}
            aria-label={search === 'stakes' ? t('Search stakes, e.g. NL10 or 0.05') : t('Search stakes, e.g. 0.50')}
            className="min-w-0 flex-1 bg-transparent outline-none"
            data-option-search
          />
        </label>
      )}
      <div ref={list} role="listbox" aria-label={label} className="flex max-h-[288px] flex-col overflow-y-auto">
        {shown.map((option) => (
          <button
            key={option.value}
            type="button"
            role="option"
            aria-selected={option.value === value}
            className={`rounded px-2 py-1.5 text-left text-sm hover:bg-surface focus:bg-surface focus:outline-none ${
              option.value === value ? 'font-semibold text-accent' : ''
            }`}
            onClick={() => onChoose(option.value)}
            data-option={option.value}
          >
            {option.label}
          </button>
        ))}
        {shown.length === 0 && (
          <p className="px-2 py-1.5 text-sm text-muted" role="status">
            {t('No stakes match “{{typed}}”', { typed })}
          </p>
        )}
      </div>
    </div>
  );
}
