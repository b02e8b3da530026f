// The warning before the HUD goes on over a site that allows it only for its own testing:
// "Proceed" waits 3 seconds, counting them down once a second, so that it is read first.
import { AlertTriangle } from 'lucide-react';
import { useEffect, useState } from 'react';
import { useT } from '../../i18n';
import { Button } from '../../kit/Button';
import { Dialog } from '../../kit/Dialog';
import { proceedLabel, PROCEED_WAIT_SECONDS } from './testingRules';

export function TestingDialog({ onProceed, onKeepOff }: { onProceed: () => void; onKeepOff: () => void }) {
  const t = useT();
  const [left, setLeft] = useState(PROCEED_WAIT_SECONDS);
  useEffect(() => {
    if (left <= 0) return;
    const timer = setTimeout(() => setLeft((s) => s - 1), 1000);
    return () => clearTimeout(timer);
  }, [left]);
  const label = proceedLabel(left);
  return (
    <Dialog title={t('For PokerStars’ internal testing only')} width="sm" onDismiss={onKeepOff}>
      <div role="alert" className="flex gap-3 rounded-lg border border-amber-500/40 bg-amber-500/10 p-3 text-sm">
        <AlertTriangle size={18} className="mt-0.5 shrink-0 text-amber-600 dark:text-amber-400" aria-hidden />
        <div className="space-y-1">
          <p className="font-semibold">{t('PokerStars has not approved Tarvo HUD yet.')}</p>
          <p>{t('This switch is here only for PokerStars’ own team, to test the HUD over its tables while it reviews Tarvo HUD.')}</p>
        </div>
      </div>
      <p className="mt-3 text-sm text-muted">
        {t('If you play on PokerStars, leave it off. We advise against using the HUD over PokerStars tables until PokerStars approves it.')}
      </p>
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="primary" onClick={onKeepOff}>
          {t('Keep it off')}
        </Button>
        <Button variant="danger" disabled={left > 0} data-proceed={left} onClick={onProceed}>
          {t(label.text, label.values)}
        </Button>
      </div>
    </Dialog>
  );
}
