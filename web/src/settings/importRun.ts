// The main window's import, kept for the window's life: the run with its progress, the drag
// over the window, the last report or failure, and a counter raised after every import. Pages
// come and go; they read this and ask it to start, stop or clear.
import type { FileDrag } from '../platform/windowOps';
import { ImportReport, readImportReport } from './importReport';
import { importableCount, ImportProgress } from './importRules';

export interface ImportState {
  running: boolean;
  progress: ImportProgress | null;
  cancelling: boolean;
  // Dragging over the window: the importable count (null while the paths are not known).
  dragging: { importable: number | null } | null;
  report: ImportReport | null;
  failure: string | null;
  finished: number;
  busy: boolean;
  lastPaths: string[];
}

export interface ImportPorts {
  call: (command: string, args?: Record<string, unknown>) => Promise<unknown>;
  listen: (event: string, handler: (payload: unknown) => void) => Promise<() => void>;
  log: (what: string, detail?: unknown) => void;
  // A drop that starts an import also shows the Import hands page.
  showImportPage: () => void;
  notImportedText: string;
}

const IDLE: ImportState = {
  running: false,
  progress: null,
  cancelling: false,
  dragging: null,
  report: null,
  failure: null,
  finished: 0,
  busy: false,
  lastPaths: [],
};

function readProgress(value: unknown): ImportProgress | null {
  if (!value || typeof value !== 'object') return null;
  const { filesDone, filesTotal, imported } = value as Record<string, unknown>;
  const n = (v: unknown) => (typeof v === 'number' && Number.isFinite(v) && v >= 0 ? v : 0);
  return { filesDone: n(filesDone), filesTotal: n(filesTotal), imported: n(imported) };
}

export class ImportRun {
  private state: ImportState = IDLE;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly ports: ImportPorts) {}

  snapshot = (): ImportState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(change: Partial<ImportState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  // Imports the paths; ignored while an import runs or when there is nothing to import. The
  // progress listener is in place before the import is asked for, so no event is missed.
  async start(paths: readonly string[]): Promise<void> {
    if (this.state.busy || paths.length === 0) return;
    this.set({ busy: true, lastPaths: [...paths], report: null, failure: null, running: true, progress: null, cancelling: false });
    let stop: (() => void) | null = null;
    try {
      stop = await this.ports.listen('import-progress', (payload) => {
        const progress = readProgress(payload);
        if (progress && this.state.running) this.set({ progress });
      });
    } catch (error) {
      this.ports.log('Could not listen for the import progress', error);
    }
    try {
      const answer = await this.ports.call('import_hands', { paths: [...paths] });
      this.set({ report: readImportReport(answer) });
    } catch (error) {
      this.ports.log('Import failed', error);
      this.set({ failure: typeof error === 'string' ? error : this.ports.notImportedText });
    } finally {
      stop?.();
      this.set({ busy: false, running: false, cancelling: false, finished: this.state.finished + 1 });
    }
  }

  // The last paths again, after a name was confirmed as the user's.
  again(): Promise<void> {
    return this.start(this.state.lastPaths);
  }

  cancel(): void {
    if (!this.state.running || this.state.cancelling) return;
    this.set({ cancelling: true });
    this.ports.call('cancel_import').catch((error) => this.ports.log('Could not stop the import', error));
  }

  drag(drag: FileDrag): void {
    if (drag.type === 'enter') this.set({ dragging: { importable: drag.paths.length ? importableCount(drag.paths) : null } });
    else if (drag.type === 'leave') this.set({ dragging: null });
    else if (drag.type === 'drop') {
      this.set({ dragging: null });
      if (this.state.busy || drag.paths.length === 0) return;
      this.ports.showImportPage();
      void this.start(drag.paths);
    }
  }

  clearReport(): void {
    this.set({ report: null, failure: null });
  }
}
