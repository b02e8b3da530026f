// The small "Close" cross of the HUD's pop-ups, cards and notices.
// data-close finds it whatever the page's language.
import { X } from 'lucide-react';
import { useT } from '../../i18n';

export function CloseButton({ onClick }: { onClick: () => void }) {
  const t = useT();
  return (
    <button
      type="button"
      data-close
      className="rounded p-0.5 opacity-70 hover:opacity-100"
      aria-label={t('Close')}
      title={t('Close')}
      onClick={onClick}
    >
      <X size={14} aria-hidden />
    </button>
  );
}
