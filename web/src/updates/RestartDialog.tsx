// The question before an installation while tables are followed: the HUD leaves them while
// the application restarts.
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';

export function RestartDialog({ onAnswer }: { onAnswer: (restart: boolean) => void }) {
  const t = useT();
  return (
    <Dialog title={t('Restart Tarvo HUD now?')} width="sm" onDismiss={() => onAnswer(false)}>
      <p className="text-sm text-muted">{t('The HUD leaves your tables for a moment.')}</p>
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="secondary" onClick={() => onAnswer(false)}>
          {t('Later')}
        </Button>
        <Button variant="primary" onClick={() => onAnswer(true)}>
          {t('Restart now')}
        </Button>
      </div>
    </Dialog>
  );
}
