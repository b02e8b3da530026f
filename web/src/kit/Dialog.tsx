import { ReactNode, useEffect, useRef } from 'react';
import { X } from 'lucide-react';
import { useT } from '../i18n';
import { Button } from './Button';

const WIDTHS = { sm: '28rem', md: '38rem', lg: '56rem', xl: '62rem', full: 'calc(100vw - 8rem)' } as const;

// A modal dialog. Escape dismisses it only when it has a dismiss action; a click outside only
// when it asks for that. The title gets the focus on opening.
export function Dialog({
  title,
  children,
  onDismiss,
  dismissOnOutsideClick = false,
  closeButton = false,
  width = 'lg',
  step,
  headerAction,
}: {
  title: string;
  children: ReactNode;
  onDismiss?: () => void;
  dismissOnOutsideClick?: boolean;
  closeButton?: boolean;
  width?: keyof typeof WIDTHS;
  step?: { current: number; total: number };
  headerAction?: ReactNode;
}) {
  const t = useT();
  const heading = useRef<HTMLHeadingElement>(null);
  useEffect(() => {
    heading.current?.focus();
  }, []);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && onDismiss) onDismiss();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [onDismiss]);
  return (
    <div
      className="fixed inset-0 z-40 flex items-center justify-center bg-black/50"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget && dismissOnOutsideClick && onDismiss) onDismiss();
      }}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-label={title}
        className="max-h-[90vh] overflow-auto rounded-xl border border-line bg-surface p-6 shadow-2xl"
        style={{ width: WIDTHS[width], maxWidth: 'calc(100vw - 2rem)' }}
      >
        <div className="mb-4 flex items-start gap-3">
          <div className="flex-1">
            {step && <p className="text-xs text-muted">{t('Step {{current}} of {{total}}', step)}</p>}
            <h2 ref={heading} tabIndex={-1} className="text-lg font-semibold outline-none">
              {title}
            </h2>
          </div>
          {headerAction}
          {closeButton && onDismiss && (
            <button type="button" aria-label={t('Close')} title={t('Close')} className="text-muted hover:text-ink" onClick={onDismiss}>
              <X size={18} />
            </button>
          )}
        </div>
        {children}
      </div>
    </div>
  );
}

// The foot of a dialog that only informs: its "Close" button.
export function DialogClose({ onClose }: { onClose: () => void }) {
  const t = useT();
  return (
    <div className="mt-4 flex justify-end">
      <Button variant="primary" onClick={onClose}>
        {t('Close')}
      </Button>
    </div>
  );
}
