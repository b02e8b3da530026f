// Start-up of an overlay window: the failure hooks first, then the translations and the
// shell's facts, then the page. Overlays read no settings of their own (their state carries
// the HUD section) and ask nothing of the poker clients: both are denied to them.
import { installFailureHooks, logFailure } from '../platform/logging';
installFailureHooks();

import { createRoot } from 'react-dom/client';
import '../styles.css';
import './overlay.css';
import { startTranslations } from '../i18n';
import { desktopShell } from '../platform/desktop';
import { OverlayApp } from './OverlayApp';

async function start() {
  const shell = desktopShell();
  await Promise.all([startTranslations(), shell ? shell.ready : Promise.resolve(null)]);
  createRoot(document.getElementById('root')!).render(<OverlayApp />);
  requestAnimationFrame(() => {
    document.documentElement.dataset.shown = 'true';
  });
}

start().catch((error) => logFailure('Could not start the overlay page', error));
