// The data version: a counter that every "hands:changed" raises, and that the main window
// raises itself when it knows the data changed; data pages ask again when it rises. Beside it
// the progress of a rebuild of derived data ("data:rebuilding").
import { subscribe } from '../platform/events';
import { logFailure } from '../platform/logging';
import { isDesktop } from '../platform/desktop';

export interface RebuildProgress {
  done: number;
  total: number;
}

export interface DataState {
  version: number;
  rebuild: RebuildProgress | null;
}

export class DataVersionStore {
  private state: DataState = { version: 0, rebuild: null };
  private readonly listeners = new Set<() => void>();

  snapshot = (): DataState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  raise(): void {
    this.set({ ...this.state, version: this.state.version + 1 });
  }

  handsChanged(): void {
    this.set({ version: this.state.version + 1, rebuild: null });
  }

  rebuilding(progress: RebuildProgress | null | undefined): void {
    const done = Number(progress?.done);
    const total = Number(progress?.total);
    const next = !progress || !Number.isFinite(done) || !Number.isFinite(total) || done === total ? null : { done, total };
    this.set({ ...this.state, rebuild: next });
  }

  private set(next: DataState): void {
    this.state = next;
    for (const listener of this.listeners) listener();
  }
}

export const dataVersion = new DataVersionStore();

// Set up once by the main window, in the desktop application only.
export function listenForDataChanges(store: DataVersionStore = dataVersion): () => void {
  if (!isDesktop()) return () => {};
  const stops = [
    subscribe(
      'hands:changed',
      () => store.handsChanged(),
      (error) => logFailure('Could not listen for the hands changing', error),
    ),
    subscribe<RebuildProgress>(
      'data:rebuilding',
      (progress) => store.rebuilding(progress),
      (error) => logFailure('Could not listen for the data being made again', error),
    ),
  ];
  return () => stops.forEach((stop) => stop());
}
