// "What an error report holds": what is sent, what never is, and an example of a line's shape.
import { useT } from '../i18n';
import { msg } from '../i18n/msg';
import { Dialog, DialogClose } from '../kit/Dialog';

const SENT = [
  msg('What went wrong, and where in our code'),
  msg('The app version'),
  msg('Your operating system and its version'),
  msg('Your processor type'),
  msg('The poker client and its version'),
  msg('For a hand history line we could not read, its shape'),
];
const NEVER_SENT = [
  msg('Your hands, cards, results or chat'),
  msg('Your screen name, or anyone else’s'),
  msg('Your name, e-mail, IP address or computer name'),
  msg('File and folder names that contain your user name'),
  msg('Anything from memory: there are no crash dumps'),
];

export function ReportContentsDialog({ onClose }: { onClose: () => void }) {
  const t = useT();
  const list = (title: string, items: readonly string[]) => (
    <div>
      <h3 className="text-sm font-semibold">{title}</h3>
      <ul className="mt-1 list-disc space-y-0.5 pl-5 text-sm">
        {items.map((item) => (
          <li key={item}>{t(item)}</li>
        ))}
      </ul>
    </div>
  );
  return (
    <Dialog title={t('What an error report holds')} width="md" onDismiss={onClose} closeButton>
      <div className="space-y-4">
        {list(t('Sent'), SENT)}
        <div className="rounded-lg border border-line bg-raised p-3 text-sm">
          <p>{t('A shape is the line with everything we do not recognise taken out:')}</p>
          <p className="mt-2 text-xs text-muted">{t('In your hand history')}</p>
          <code className="block font-mono text-xs">Dealt_Bob collected $12.40 from pot</code>
          <p className="mt-2 text-xs text-muted">{t('What we receive')}</p>
          <code className="block font-mono text-xs">{'<?> collected $N.N from pot'}</code>
        </div>
        {list(t('Never sent'), NEVER_SENT)}
        <p className="text-sm text-muted">
          {t(
            'Reports go to our crash-report service and are kept for 30 days. The switch turns them off at once. The log on this computer is kept either way, and it is yours.',
          )}
        </p>
      </div>
      <DialogClose onClose={onClose} />
    </Dialog>
  );
}
