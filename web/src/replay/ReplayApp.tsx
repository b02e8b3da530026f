import { useEffect, useState } from 'react';
import { useT } from '../i18n';
import { subscribe } from '../platform/events';
import { logFailure } from '../platform/logging';
import { setWindowTitle } from '../platform/windowOps';
import { ReplayTarget } from '../shell/replayWindow';

// The replay window's application: it hears which hand to show; the replayer itself comes
// with its own part of the program.
export function ReplayApp({ hand }: { hand: ReplayTarget }) {
  const t = useT();
  const [shown, setShown] = useState<ReplayTarget>(hand);
  useEffect(() => subscribe<ReplayTarget>('replay:show-hand', (next) => setShown(next)), []);
  useEffect(() => {
    setWindowTitle(t('Replay')).catch((error) => logFailure('Could not set the window title', error));
  }, [t, shown]);
  return (
    <main className="h-screen bg-surface p-8 text-ink" data-replay={String(shown)}>
      <h1 className="text-2xl font-semibold">{t('Replay')}</h1>
    </main>
  );
}
