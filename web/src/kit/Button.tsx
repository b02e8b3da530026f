import { ButtonHTMLAttributes, forwardRef, ReactNode } from 'react';

export type ButtonVariant = 'primary' | 'secondary' | 'danger' | 'ghost';
export type ButtonSize = 'sm' | 'md';

const VARIANTS: Record<ButtonVariant, string> = {
  primary: 'bg-accent text-white hover:bg-accent/90 border border-transparent',
  secondary: 'bg-raised text-ink border border-line hover:border-muted aria-pressed:border-accent',
  danger: 'bg-raised text-negative border border-line hover:border-negative',
  ghost: 'bg-transparent text-muted border border-transparent hover:text-ink',
};
const SIZES: Record<ButtonSize, string> = { sm: 'h-8 px-3 text-sm', md: 'h-10 px-4 text-sm' };

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  icon?: ReactNode;
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  { variant = 'secondary', size = 'md', icon, className = '', children, type = 'button', ...rest },
  ref,
) {
  return (
    <button
      ref={ref}
      type={type}
      className={`inline-flex items-center justify-center gap-2 rounded-md font-medium transition-colors disabled:pointer-events-none disabled:opacity-50 ${VARIANTS[variant]} ${SIZES[size]} ${className}`}
      {...rest}
    >
      {icon}
      {children}
    </button>
  );
});

export type LinkTone = 'accent' | 'muted' | 'negative';
const TONES: Record<LinkTone, string> = { accent: 'text-accent', muted: 'text-muted', negative: 'text-negative' };

// An inline action that reads as a link.
export function LinkButton({ tone = 'accent', className = '', ...rest }: ButtonHTMLAttributes<HTMLButtonElement> & { tone?: LinkTone }) {
  return <button type="button" className={`underline-offset-2 hover:underline ${TONES[tone]} ${className}`} {...rest} />;
}

// A button showing only an icon; its label is its hint.
export function IconButton({
  label,
  icon,
  className = '',
  ...rest
}: ButtonHTMLAttributes<HTMLButtonElement> & { label: string; icon: ReactNode }) {
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      className={`inline-flex h-8 w-8 items-center justify-center rounded-md text-muted hover:bg-raised hover:text-ink ${className}`}
      {...rest}
    >
      {icon}
    </button>
  );
}
