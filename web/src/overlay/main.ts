// Start-up of an overlay window: the failure hooks, then the shell's facts; the page stays
// transparent and draws nothing yet. It keeps the last state, covered areas and pointer
// message of the core, so that the panels drawn over it later start from them.
import { installFailureHooks, logFailure } from '../platform/logging';
installFailureHooks();

import './overlay.css';
import { desktopShell } from '../platform/desktop';
import { subscribe } from '../platform/events';

export interface OverlayMessages {
  state?: unknown;
  covered?: unknown;
  pointer?: boolean;
}

declare global {
  interface Window {
    __tarvoOverlay?: OverlayMessages;
  }
}

async function start() {
  const shell = desktopShell();
  if (shell) await shell.ready;
  const messages: OverlayMessages = {};
  window.__tarvoOverlay = messages;
  subscribe('overlay:state', (state) => (messages.state = state));
  subscribe('overlay:covered', (covered) => (messages.covered = covered));
  subscribe<boolean>('overlay:pointer', (pointer) => (messages.pointer = pointer));
  document.documentElement.dataset.shown = 'true';
}

start().catch((error) => logFailure('Could not start the overlay page', error));
