// The window operations the pages use: the title, the close request, dropped files, the
// application's version and the controls of a page-drawn title bar.
import { shellOperation } from './commands';
import { isDesktop } from './desktop';
import { subscribe, Unlisten } from './events';
import { logFailure } from './logging';

export const CLOSE_REQUEST_LIMIT_MS = 1500;

export function setWindowTitle(text: string): Promise<void> {
  if (!isDesktop()) {
    document.title = text;
    return Promise.resolve();
  }
  return shellOperation<void>('window:set_title', { title: text });
}

const delay = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

// Runs `save` and logs its failure, whether it throws or its promise rejects; never rejects.
async function saveLoggingFailure(save: () => Promise<void>): Promise<void> {
  try {
    await save();
  } catch (error) {
    logFailure('Could not save before closing', error);
  }
}

// Runs `save` when the window is asked to close and lets it close when the save finishes or
// after 1,500 ms, whichever comes first. In a plain browser the save runs when the page is
// hidden. `onFailure` hears a failure to listen for the request.
export function onCloseRequested(save: () => Promise<void>, onFailure?: (error: unknown) => void): Unlisten {
  if (!isDesktop()) {
    const onHide = () => {
      if (document.visibilityState === 'hidden') void saveLoggingFailure(save);
    };
    document.addEventListener('visibilitychange', onHide);
    return () => document.removeEventListener('visibilitychange', onHide);
  }
  return subscribe(
    'window:close-requested',
    () => {
      void Promise.race([saveLoggingFailure(save), delay(CLOSE_REQUEST_LIMIT_MS)]).then(() =>
        shellOperation('window:destroy').catch(() => {}),
      );
    },
    onFailure,
  );
}

export type FileDrag = { type: 'enter'; paths: string[] } | { type: 'over' } | { type: 'drop'; paths: string[] } | { type: 'leave' };

// Counts the entries and leaves of dragged files over the page, so that "leave" is told only
// when the count returns to zero (a plain browser reports every child element crossed).
export class DragCounter {
  private depth = 0;
  enter(): boolean {
    this.depth += 1;
    return this.depth === 1;
  }
  leave(): boolean {
    if (this.depth === 0) return false;
    this.depth -= 1;
    return this.depth === 0;
  }
  drop(): void {
    this.depth = 0;
  }
}

function carriesFiles(event: DragEvent): boolean {
  return Array.from(event.dataTransfer?.types ?? []).includes('Files');
}

export function onFileDrag(handler: (drag: FileDrag) => void): Unlisten {
  if (isDesktop()) {
    const stops = [
      subscribe<{ paths: string[] }>('window:drag-enter', (p) => handler({ type: 'enter', paths: p?.paths ?? [] })),
      subscribe('window:drag-over', () => handler({ type: 'over' })),
      subscribe<{ paths: string[] }>('window:drag-drop', (p) => handler({ type: 'drop', paths: p?.paths ?? [] })),
      subscribe('window:drag-leave', () => handler({ type: 'leave' })),
    ];
    return () => stops.forEach((stop) => stop());
  }
  const counter = new DragCounter();
  const names = (event: DragEvent) => Array.from(event.dataTransfer?.files ?? []).map((file) => file.name);
  const enter = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    if (counter.enter()) handler({ type: 'enter', paths: names(event) });
  };
  const over = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    handler({ type: 'over' });
  };
  const leave = (event: DragEvent) => {
    if (carriesFiles(event) && counter.leave()) handler({ type: 'leave' });
  };
  const drop = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    counter.drop();
    handler({ type: 'drop', paths: names(event) });
  };
  window.addEventListener('dragenter', enter);
  window.addEventListener('dragover', over);
  window.addEventListener('dragleave', leave);
  window.addEventListener('drop', drop);
  return () => {
    window.removeEventListener('dragenter', enter);
    window.removeEventListener('dragover', over);
    window.removeEventListener('dragleave', leave);
    window.removeEventListener('drop', drop);
  };
}

// Until the returned function runs, files dragged over the window are the page's own drag and
// drop (a form's drop zone takes them) rather than the window's drags that import them; a drop
// anywhere else on the page does nothing meanwhile.
export function takeFileDropsInPage(): Unlisten {
  const elsewhere = (event: DragEvent) => {
    if (!carriesFiles(event) || event.defaultPrevented) return;
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'none';
  };
  window.addEventListener('dragover', elsewhere);
  window.addEventListener('drop', elsewhere);
  if (isDesktop()) {
    shellOperation('window:set_page_file_drops', { on: true }).catch((error) =>
      logFailure('Could not take the dropped files in the page', error),
    );
  }
  return () => {
    window.removeEventListener('dragover', elsewhere);
    window.removeEventListener('drop', elsewhere);
    if (isDesktop()) {
      shellOperation('window:set_page_file_drops', { on: false }).catch((error) =>
        logFailure('Could not give the dropped files back to the window', error),
      );
    }
  };
}

// The application's version; none outside the desktop application.
export function appVersion(): Promise<string | null> {
  if (!isDesktop()) return Promise.resolve(null);
  return shellOperation<string>('app:version');
}

// The controls of the title bar the page draws in the main window.
export const windowControls = {
  minimize: () => shellOperation<void>('window:minimize'),
  toggleMaximize: () => shellOperation<void>('window:toggle_maximize'),
  isMaximized: () => shellOperation<boolean>('window:is_maximized'),
  close: () => shellOperation<void>('window:close'),
  startDragging: () => shellOperation<void>('window:start_dragging'),
};
