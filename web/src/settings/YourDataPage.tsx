// The Your data page: where the data is and how big, and back up, restore, delete everything.
// After a restore or a delete the other windows are told to reload (dropping their pending
// saves, which belong to the data that is gone), then this window reloads whole.
import { ReactNode, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useT } from '../i18n';
import { numberLocale } from '../i18n/languages';
import { msg } from '../i18n/msg';
import { Trans } from '../i18n/Trans';
import { Button } from '../kit/Button';
import { Dialog } from '../kit/Dialog';
import { callCommand } from '../platform/commands';
import { logFailure } from '../platform/logging';
import { backupStamp, DataSummary, summaryText } from './sizes';
import { failureSentence, problemSentence, readRestoreOutcome } from './dataRules';

type BackUp = { state: 'idle' } | { state: 'working' } | { state: 'saved'; folder: string } | { state: 'failed' };

function Row({ title, children, action }: { title: string; children: ReactNode; action: ReactNode }) {
  return (
    <div className="flex flex-wrap items-start gap-4 px-5 py-4">
      <div className="min-w-0 flex-1">
        <h2 className="text-sm font-semibold">{title}</h2>
        <div className="mt-1 text-sm text-muted">{children}</div>
      </div>
      <div className="shrink-0">{action}</div>
    </div>
  );
}

function RestoreDialog({ onClose, onRestored }: { onClose: () => void; onRestored: () => void }) {
  const t = useT();
  const [working, setWorking] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const choose = () => {
    setWorking(true);
    setProblem(null);
    callCommand('restore_backup').then(
      (answer) => {
        const outcome = readRestoreOutcome(answer);
        if (outcome?.kind === 'restored') return onRestored();
        setWorking(false);
        if (outcome?.kind === 'refused') setProblem(t(problemSentence(outcome.problem)));
        else onClose();
      },
      (error) => {
        setWorking(false);
        setProblem(t(failureSentence(error, msg('The backup could not be restored. Your data was not changed.'))));
      },
    );
  };
  return (
    <Dialog title={t('Restore a backup?')} width="sm" onDismiss={working ? undefined : onClose}>
      <p className="text-sm">
        {t(
          'Your hands and settings will be replaced by the backup’s. Next, choose the folder “Back up…” made, named “Tarvo HUD backup” and a date.',
        )}
      </p>
      <p className="mt-2 text-sm text-muted">{t('A copy of what is here now is kept first, in the data folder under backups.')}</p>
      {problem && (
        <p role="alert" className="mt-3 text-sm text-negative">
          {problem}
        </p>
      )}
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="secondary" disabled={working} onClick={onClose}>
          {t('Cancel')}
        </Button>
        <Button variant="primary" disabled={working} onClick={choose}>
          {working ? t('Restoring…') : problem ? t('Choose another folder…') : t('Choose the backup…')}
        </Button>
      </div>
    </Dialog>
  );
}

function DeleteDialog({ onClose, onDeleted }: { onClose: () => void; onDeleted: () => void }) {
  const t = useT();
  const [deleting, setDeleting] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const remove = () => {
    setDeleting(true);
    setFailure(null);
    callCommand('delete_all_data').then(
      () => onDeleted(),
      (error) => {
        setDeleting(false);
        setFailure(
          failureSentence(error, msg('Not everything could be deleted. Close anything that has the data folder open, and try again.')),
        );
      },
    );
  };
  return (
    <Dialog title={t('Delete all Tarvo HUD data?')} width="sm" onDismiss={deleting ? undefined : onClose}>
      <p className="text-sm">
        {t(
          'This deletes your settings and the database, with any hands and stats saved in it. It cannot be undone: back up first if you might want them again.',
        )}
      </p>
      <p className="mt-2 text-sm text-muted">{t('Stays: your poker client’s hand history files, and the app’s log files.')}</p>
      {failure && (
        <p role="alert" className="mt-3 text-sm text-negative">
          {t(failure)}
        </p>
      )}
      <div className="mt-4 flex justify-end gap-2">
        <Button variant="secondary" disabled={deleting} onClick={onClose}>
          {t('Cancel')}
        </Button>
        <Button variant="danger" disabled={deleting} onClick={remove}>
          {deleting ? t('Deleting…') : t('Delete everything')}
        </Button>
      </div>
    </Dialog>
  );
}

export function YourDataPage({ summary, onReplaced }: { summary: DataSummary | null; onReplaced: () => void }) {
  const t = useT();
  const { i18n } = useTranslation();
  const locale = numberLocale(i18n.language);
  const [backUp, setBackUp] = useState<BackUp>({ state: 'idle' });
  const [dialog, setDialog] = useState<'restore' | 'delete' | null>(null);

  const openFolder = () => void callCommand('open_data_folder').catch((error) => logFailure('Could not open the data folder', error));
  const startBackUp = () => {
    setBackUp({ state: 'working' });
    callCommand<string | null>('back_up_data', { stamp: backupStamp(new Date()) }).then(
      (folder) => setBackUp(folder ? { state: 'saved', folder } : { state: 'idle' }),
      () => setBackUp({ state: 'failed' }),
    );
  };

  return (
    <div className="divide-y divide-line rounded-xl border border-line bg-raised" data-your-data="">
      <Row
        title={t('Data folder')}
        action={
          <Button variant="secondary" size="sm" onClick={openFolder}>
            {t('Open data folder')}
          </Button>
        }
      >
        {summary && (
          <p className="font-medium text-ink" data-summary="">
            {summaryText(summary, locale, t)}
          </p>
        )}
        <p>
          {t(
            'Where Tarvo HUD keeps your settings and its database: one file, built into the app, with nothing to install. All of it stays on this computer.',
          )}
        </p>
      </Row>
      <Row
        title={t('Back up')}
        action={
          <Button variant="secondary" size="sm" disabled={backUp.state === 'working'} onClick={startBackUp}>
            {backUp.state === 'working' ? t('Backing up…') : t('Back up…')}
          </Button>
        }
      >
        <p aria-live="polite" className={backUp.state === 'failed' ? 'text-negative' : undefined} data-back-up={backUp.state}>
          {backUp.state === 'saved' ? (
            <Trans
              text="Saved to <path>{{folder}}</path>"
              values={{ folder: backUp.folder }}
              tags={{ path: (c) => <span className="break-all font-mono text-ink">{c}</span> }}
            />
          ) : backUp.state === 'failed' ? (
            t('The backup could not be saved. Try another folder.')
          ) : (
            t('Copies your data to a folder you choose, such as a USB stick or a new computer.')
          )}
        </p>
      </Row>
      <Row
        title={t('Restore')}
        action={
          <Button variant="secondary" size="sm" onClick={() => setDialog('restore')}>
            {t('Restore…')}
          </Button>
        }
      >
        <p>{t('Brings back a backup: its hands and settings take the place of what is here now.')}</p>
      </Row>
      <Row
        title={t('Delete all data')}
        action={
          <Button variant="danger" size="sm" onClick={() => setDialog('delete')}>
            {t('Delete all data…')}
          </Button>
        }
      >
        <p>{t('Start again as on the first launch. Your poker client’s hand histories are not touched.')}</p>
      </Row>
      {dialog === 'restore' && <RestoreDialog onClose={() => setDialog(null)} onRestored={onReplaced} />}
      {dialog === 'delete' && <DeleteDialog onClose={() => setDialog(null)} onDeleted={onReplaced} />}
    </div>
  );
}
