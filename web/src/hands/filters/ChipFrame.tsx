// How one chip of the filter bar looks: a button with the chip's name and, away from its
// default, its value and a remove button ("Remove {{name}}").
import { forwardRef, ReactNode } from 'react';
import { X } from 'lucide-react';
import { useT } from '../../i18n';

export const ChipButton = forwardRef<HTMLButtonElement, { name: string; value: string | null; open: boolean; onClick: () => void }>(
  function ChipButton({ name, value, open, onClick }, ref) {
    return (
      <button
        ref={ref}
        type="button"
        aria-expanded={open}
        aria-haspopup="dialog"
        onClick={onClick}
        className={`inline-flex h-8 max-w-[22rem] items-center gap-1.5 px-3 text-sm ${value === null ? 'text-muted hover:text-ink' : ''}`}
      >
        <span className={value === null ? '' : 'text-muted'}>{name}</span>
        {value !== null && <span className="truncate font-medium">{value}</span>}
      </button>
    );
  },
);

// The chip's outline around its button, with the remove button when it has a value.
export function ChipFrame({
  name,
  removable,
  removeTitle,
  onRemove,
  children,
  chipKey,
}: {
  name: string;
  removable: boolean;
  // What removing does, when the chip says so (the fixed scopes).
  removeTitle?: string;
  onRemove: () => void;
  children: ReactNode;
  chipKey: string;
}) {
  const t = useT();
  const label = t('Remove {{name}}', { name });
  return (
    <span
      className={`inline-flex items-center rounded-full border ${removable ? 'border-accent/50 bg-accent/5' : 'border-line bg-raised'}`}
      data-chip={chipKey}
      data-chip-set={removable || undefined}
    >
      {children}
      {removable && (
        <button
          type="button"
          aria-label={label}
          title={removeTitle ?? label}
          onClick={onRemove}
          className="-ml-1 mr-1 inline-flex h-6 w-6 items-center justify-center rounded-full text-muted hover:bg-surface hover:text-ink"
        >
          <X size={14} aria-hidden />
        </button>
      )}
    </span>
  );
}
