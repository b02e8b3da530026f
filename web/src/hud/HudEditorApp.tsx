import { useEffect } from 'react';
import { useT } from '../i18n';
import { logFailure } from '../platform/logging';
import { onCloseRequested, setWindowTitle } from '../platform/windowOps';

// The HUD editor window's application; its editor comes with its own part of the program.
export function HudEditorApp({ seats }: { seats: number | null }) {
  const t = useT();
  useEffect(() => {
    setWindowTitle(t('Customize the HUD')).catch((error) => logFailure('Could not set the window title', error));
  }, [t]);
  // The editor's pending save runs before the window closes, for at most 1,500 ms; with
  // nothing to edit yet there is nothing pending.
  useEffect(() => onCloseRequested(async () => {}), []);
  return (
    <main className="h-screen bg-surface p-8 text-ink" data-seats={seats ?? ''}>
      <h1 className="text-2xl font-semibold">{t('Customize the HUD')}</h1>
    </main>
  );
}
