// The dialog "Report a bug": the text, its send with the log's last lines, the answer as a
// thank-you or as an alert with its way out (Settings, e-mail, another try). The state is the
// Help page's, so that the text outlives a close.
import { CircleCheck } from 'lucide-react';
import { useT } from '../i18n';
import { msg } from '../i18n/msg';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import type { BugDialogState } from './bugReport';
import { canSend } from './bugReport';
import { bugReportMailLink, SUPPORT_ADDRESS } from './support';
import { Spinner } from '../kit/Spinner';

const ALERTS = {
  reportsOff: msg(
    'Anonymous error reports are off, and a bug report travels the same way. Turn them on in Settings and send again, or e-mail us instead.',
  ),
  unavailable: msg('This build cannot send reports. E-mail us instead; your text is in the message.'),
  notDelivered: msg('The report could not reach us just now. Try again in a moment, or e-mail it.'),
} as const;

export function BugReportDialog({
  state,
  version,
  onText,
  onSend,
  onClose,
  onOpenSettings,
}: {
  state: BugDialogState;
  version: string | null;
  onText: (text: string) => void;
  onSend: () => void;
  // Cancel, Esc or Close.
  onClose: () => void;
  onOpenSettings: () => void;
}) {
  const t = useT();
  const { phase, text } = state;
  if (phase === 'sent') {
    return (
      <Dialog title={t('Report a bug')} width="md" onDismiss={onClose}>
        <div className="flex flex-col items-center gap-2 py-4 text-center" data-bug-phase="sent">
          <CircleCheck size={40} className="text-emerald-500" aria-hidden />
          <p className="text-lg font-semibold">{t('Thank you')}</p>
          <p className="text-sm text-muted">
            {t('Your report is with us. If we need more, the log folder is the place to look, and so is this page’s e-mail.')}
          </p>
        </div>
        <div className="mt-4 flex justify-end">
          <Button variant="primary" onClick={onClose}>
            {t('Close')}
          </Button>
        </div>
      </Dialog>
    );
  }
  const sending = phase === 'sending';
  const alert = phase === 'reportsOff' || phase === 'unavailable' || phase === 'notDelivered' ? phase : null;
  return (
    <Dialog title={t('Report a bug')} width="md" onDismiss={onClose}>
      <div className="space-y-3" data-bug-phase={phase}>
        <label className="block space-y-1">
          <span className="text-sm font-medium">
            {t('What went wrong, and what you expected instead? A step or two to get there helps.')}
          </span>
          <textarea
            rows={6}
            value={text}
            disabled={sending}
            placeholder={t('e.g. After I closed one of two tables, the HUD on the other stopped updating until I restarted the app.')}
            className="w-full resize-y rounded-md border border-line bg-raised p-2 text-sm text-ink outline-none focus:border-accent disabled:opacity-60"
            onChange={(event) => onText(event.target.value)}
          />
        </label>
        <p className="text-xs text-muted">
          {t(
            'Goes to {{address}} with the app version, your system, and the last lines of the app’s log, names and paths taken out. Never your hands, cards or screen names.',
            { address: SUPPORT_ADDRESS },
          )}
        </p>
        {alert && (
          <div role="alert" className="space-y-2 rounded-md border border-hot/50 bg-hot/10 px-3 py-2 text-sm" data-bug-alert={alert}>
            <p>{t(ALERTS[alert])}</p>
            {alert === 'reportsOff' && (
              <Button size="sm" onClick={onOpenSettings}>
                {t('Open Settings')}
              </Button>
            )}
          </div>
        )}
      </div>
      <div className="mt-4 flex flex-wrap items-center justify-end gap-2">
        {alert && (
          <a
            className="mr-auto text-sm text-accent underline-offset-2 hover:underline"
            href={bugReportMailLink(text, version)}
            data-bug-mail=""
          >
            {t('E-mail instead')}
          </a>
        )}
        <Button onClick={onClose}>{t('Cancel')}</Button>
        {alert !== 'unavailable' && (
          <Button
            variant="primary"
            disabled={!canSend(state)}
            icon={sending ? <Spinner size={14} /> : undefined}
            onClick={onSend}
            data-bug-send=""
          >
            {sending ? t('Sending…') : alert === 'notDelivered' ? t('Try again') : t('Send report')}
          </Button>
        )}
      </div>
    </Dialog>
  );
}
