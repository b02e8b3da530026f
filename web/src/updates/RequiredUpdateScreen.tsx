// In place of a data page while a required update waits: the request to update, with the
// progress while the update downloads or installs, and after a failed installation where else
// to get it.
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { EmptyState } from '../kit/EmptyState';
import { Spinner } from '../kit/Spinner';
import { notInstalledSentence } from './sectionState';
import { progressLabel, type UpdateState } from './updateState';

export function RequiredUpdateScreen({ state, onInstall }: { state: UpdateState; onInstall: () => void }) {
  const t = useT();
  const progress = progressLabel(state);
  const failed = state.phase === 'failed' ? notInstalledSentence(state.update?.website ?? '') : null;
  return (
    <div data-required-update="">
      <EmptyState
        title={t('Time for a quick update')}
        text={t('One of the poker sites changed its rules and now requires this update. Sorry for the trouble!')}
        actions={
          <Button variant="primary" disabled={progress !== null} onClick={onInstall} icon={progress ? <Spinner /> : undefined}>
            {progress ? t(progress.text, { percent: progress.percent }) : t('Update and restart')}
          </Button>
        }
      />
      {failed && (
        <p role="alert" className="-mt-10 text-center text-sm text-negative">
          {t(failed.text, failed.values)}
        </p>
      )}
    </div>
  );
}
