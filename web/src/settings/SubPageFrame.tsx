// The frame of a settings sub-page: the card's icon, the caption "Settings" over the title, and
// the way back to Settings.
import type { LucideIcon } from 'lucide-react';
import { ArrowLeft } from 'lucide-react';
import { ReactNode } from 'react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';

export function SubPageFrame({
  icon: Icon,
  title,
  onBack,
  children,
}: {
  icon: LucideIcon;
  title: string;
  onBack: () => void;
  children: ReactNode;
}) {
  const t = useT();
  return (
    <div className="mx-auto max-w-5xl space-y-6">
      <div className="flex items-center gap-4">
        <span className="flex h-11 w-11 items-center justify-center rounded-xl bg-accent/10 text-accent">
          <Icon size={22} aria-hidden />
        </span>
        <div className="flex-1">
          <p className="text-xs font-medium uppercase tracking-wide text-muted">{t('Settings')}</p>
          <h1 className="text-2xl font-semibold">{title}</h1>
        </div>
        <Button variant="secondary" size="sm" icon={<ArrowLeft size={16} aria-hidden />} onClick={onBack}>
          {t('Back to Settings')}
        </Button>
      </div>
      {children}
    </div>
  );
}
