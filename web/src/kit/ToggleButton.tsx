// A button that stays pressed while its choice is on (a filter such as "Has a note"): pressing
// it turns the choice on or off; it says its state to assistive technology with `aria-pressed`.
import { ReactNode } from 'react';

export function ToggleButton({
  pressed,
  onChange,
  children,
  icon,
  title,
  size = 'md',
  disabled,
  'aria-describedby': describedBy,
}: {
  pressed: boolean;
  onChange: (pressed: boolean) => void;
  children: ReactNode;
  icon?: ReactNode;
  title?: string;
  size?: 'sm' | 'md';
  disabled?: boolean;
  // What describes it, such as a tooltip wrapped around it.
  'aria-describedby'?: string;
}) {
  return (
    <button
      type="button"
      aria-pressed={pressed}
      aria-describedby={describedBy}
      title={title}
      disabled={disabled}
      className={`inline-flex items-center gap-1.5 rounded-md border px-3 font-medium transition-colors disabled:pointer-events-none disabled:opacity-50 ${
        size === 'sm' ? 'h-8 text-sm' : 'h-10 text-sm'
      } ${pressed ? 'border-accent bg-accent/10 text-accent' : 'border-line bg-raised text-muted hover:border-muted hover:text-ink'}`}
      onClick={() => onChange(!pressed)}
    >
      {icon}
      {children}
    </button>
  );
}
