import { ComponentPropsWithRef, ReactNode, SelectHTMLAttributes } from 'react';

const SELECT_SIZES = { sm: 'h-8 text-sm', md: 'h-10 text-sm', lg: 'h-12 text-base' } as const;

// A native list box with a label for assistive technology.
export function Select({
  label,
  size = 'md',
  className = '',
  children,
  ...rest
}: Omit<SelectHTMLAttributes<HTMLSelectElement>, 'size'> & { label: string; size?: keyof typeof SELECT_SIZES }) {
  return (
    <select
      aria-label={label}
      className={`rounded-md border border-line bg-raised px-2 text-ink ${SELECT_SIZES[size]} ${className}`}
      {...rest}
    >
      {children}
    </select>
  );
}

// A field with its name in small letters above it, as in the filter rows.
export function LabelledField({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <span className="text-xs font-semibold text-muted">{label}</span>
      {children}
    </div>
  );
}

// A check box shown as a switch.
export function Switch({
  label,
  checked,
  onChange,
  disabled,
}: {
  label: string;
  checked: boolean;
  onChange: (on: boolean) => void;
  disabled?: boolean;
}) {
  return (
    <label className="inline-flex cursor-pointer items-center gap-2" title={label}>
      <input
        type="checkbox"
        role="switch"
        aria-label={label}
        className="peer sr-only"
        checked={checked}
        disabled={disabled}
        onChange={(e) => onChange(e.target.checked)}
      />
      <span className="relative h-5 w-9 rounded-full bg-line transition-colors after:absolute after:left-0.5 after:top-0.5 after:h-4 after:w-4 after:rounded-full after:bg-white after:transition-transform peer-checked:bg-accent peer-checked:after:translate-x-4 peer-disabled:opacity-50" />
    </label>
  );
}

// A single-line text field with an optional leading icon and something after it (a key badge);
// a ref reaches its input.
export function TextField({
  icon,
  trailing,
  className = '',
  ...rest
}: ComponentPropsWithRef<'input'> & { icon?: ReactNode; trailing?: ReactNode }) {
  return (
    <span className={`flex h-10 items-center gap-2 rounded-md border border-line bg-raised px-3 text-ink ${className}`}>
      {icon && <span className="text-muted">{icon}</span>}
      <input className="min-w-0 flex-1 bg-transparent outline-none" {...rest} />
      {trailing && <span className="shrink-0 text-muted">{trailing}</span>}
    </span>
  );
}
