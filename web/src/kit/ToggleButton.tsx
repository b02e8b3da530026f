// A button that stays pressed or not ("Mine", "Following"): pressing it asks for the other
// state, and assistive technology hears the state as the button's pressed state.
import { ButtonHTMLAttributes, forwardRef, ReactNode } from 'react';
import type { ButtonSize } from './Button';

const SIZES: Record<ButtonSize, string> = { sm: 'h-8 px-3 text-sm', md: 'h-10 px-4 text-sm' };

export interface ToggleButtonProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, 'onChange' | 'aria-pressed'> {
  pressed: boolean;
  onPressedChange: (pressed: boolean) => void;
  size?: ButtonSize;
  icon?: ReactNode;
}

export const ToggleButton = forwardRef<HTMLButtonElement, ToggleButtonProps>(function ToggleButton(
  { pressed, onPressedChange, size = 'md', icon, className = '', children, onClick, ...rest },
  ref,
) {
  return (
    <button
      ref={ref}
      type="button"
      aria-pressed={pressed}
      className={`inline-flex items-center justify-center gap-2 rounded-md border font-medium transition-colors disabled:pointer-events-none disabled:opacity-50 ${
        pressed ? 'border-accent bg-accent/10 text-accent' : 'border-line bg-raised text-ink hover:border-muted'
      } ${SIZES[size]} ${className}`}
      onClick={(event) => {
        onClick?.(event);
        if (!event.defaultPrevented) onPressedChange(!pressed);
      }}
      {...rest}
    >
      {icon}
      {children}
    </button>
  );
});
