// A row of choices of which one is chosen, labelled as a group.
import { ReactNode } from 'react';

export function Segmented<T extends string>({
  label,
  options,
  value,
  onChange,
  size = 'md',
}: {
  label: string;
  options: readonly { value: T; label: ReactNode; title?: string; marked?: boolean }[];
  value: T;
  onChange: (value: T) => void;
  size?: 'sm' | 'md';
}) {
  return (
    <div role="radiogroup" aria-label={label} className="inline-flex flex-wrap gap-1 rounded-md border border-line bg-raised p-0.5">
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          role="radio"
          aria-checked={option.value === value}
          title={option.title}
          className={`relative inline-flex items-center gap-1 rounded px-2.5 font-medium transition-colors ${
            size === 'sm' ? 'h-7 text-xs' : 'h-8 text-sm'
          } ${option.value === value ? 'bg-accent text-white' : 'text-muted hover:text-ink'}`}
          onClick={() => onChange(option.value)}
        >
          {option.label}
          {option.marked && <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-current opacity-80" />}
        </button>
      ))}
    </div>
  );
}
