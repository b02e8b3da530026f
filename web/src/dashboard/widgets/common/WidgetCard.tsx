// The card every widget but the key numbers stands in: rounded, the title at the top left, an
// action area at the top right (site choice, links, a view toggle), the body filling the rest
// of the height the grid gives it; and the loading and empty texts shown inside it.
import type { ReactNode } from 'react';
import { useT } from '../../../i18n';
import { msg } from '../../../i18n/msg';

export const READING_YOUR_HANDS = msg('Reading your hands…');

export function WidgetCard({
  title,
  actions,
  children,
  className = '',
}: {
  // Already translated.
  title: string;
  actions?: ReactNode;
  children: ReactNode;
  className?: string;
}) {
  return (
    <section
      className={`flex h-full flex-col rounded-xl border border-line bg-raised p-4 ${className}`}
      aria-label={title}
      data-widget-card=""
    >
      <header className="mb-3 flex min-h-8 flex-wrap items-center justify-between gap-2">
        <h3 className="text-sm font-semibold">{title}</h3>
        {actions && <div className="flex flex-wrap items-center gap-2 text-sm">{actions}</div>}
      </header>
      <div className="flex min-h-0 flex-1 flex-col">{children}</div>
    </section>
  );
}

// Centred in the card body.
export function WidgetMessage({ text }: { text: string }) {
  return (
    <div className="flex flex-1 items-center justify-center py-6 text-center text-sm text-muted" data-widget-message="">
      {text}
    </div>
  );
}

export function WidgetLoading() {
  const t = useT();
  return <WidgetMessage text={t(READING_YOUR_HANDS)} />;
}
