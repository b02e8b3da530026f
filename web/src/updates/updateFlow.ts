// The main window's update flow, for the window's whole life: it listens to "update-progress",
// asks `check_for_update` at start and every 30 minutes, downloads a found update in the
// background (`download_update`) and installs it on request (`install_update`, after the
// restart question when tables are followed). A failed periodic check changes nothing and is
// not logged (the core logs it). The Settings page's check and the install buttons go
// through `check` and `install`, which pass failures on to their caller.
import {
  afterCheck,
  afterDownload,
  afterProgress,
  INITIAL_UPDATE_STATE,
  installFailed,
  installing,
  readUpdateInfo,
  UpdateInfo,
  UpdateState,
} from './updateState';

export const CHECK_EVERY_MS = 1_800_000;

export interface UpdateFlowHost {
  call: (command: string) => Promise<unknown>;
  // Listens to an event; answers the function that stops listening.
  listen: (event: string, handler: (payload: unknown) => void) => () => void;
  every?: (run: () => void, ms: number) => () => void;
}

const realEvery = (run: () => void, ms: number) => {
  const id = setInterval(run, ms);
  return () => clearInterval(id);
};

export class UpdateFlow {
  private state: UpdateState = INITIAL_UPDATE_STATE;
  private readonly listeners = new Set<() => void>();
  private site: string | null = null;

  constructor(private readonly host: UpdateFlowHost) {}

  // Starts listening and checking; answers the function that stops both.
  start(): () => void {
    const stopListening = this.host.listen('update-progress', (payload) => this.set(afterProgress(this.state, payload)));
    const periodic = () => void this.check().catch(() => {});
    periodic();
    const stopChecks = (this.host.every ?? realEvery)(periodic, CHECK_EVERY_MS);
    return () => {
      stopListening();
      stopChecks();
    };
  }

  snapshot = (): UpdateState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  // The maker's web site as the last answer with an update named it, or none yet.
  website(): string | null {
    return this.site;
  }

  // Asks the feed and applies the answer; answers it (null: no update). Rejects with the
  // core's failure.
  async check(): Promise<UpdateInfo | null> {
    const found = readUpdateInfo(await this.host.call('check_for_update'));
    if (found?.website) this.site = found.website;
    const { state, download } = afterCheck(this.state, found);
    this.set(state);
    if (download !== null) this.download(download);
    return found;
  }

  // Installs after `askRestart` agrees; answers whether installing started. On success the
  // application restarts and the answer never comes. Rejects with the core's failure.
  async install(askRestart: () => Promise<boolean>): Promise<boolean> {
    if (!(await askRestart())) return false;
    this.set(installing(this.state));
    try {
      await this.host.call('install_update');
    } catch (failure) {
      this.set(installFailed(this.state));
      throw failure;
    }
    return true;
  }

  private download(version: string): void {
    this.host.call('download_update').then(
      () => this.set(afterDownload(this.state, version, true)),
      () => this.set(afterDownload(this.state, version, false)),
    );
  }

  private set(next: UpdateState): void {
    if (next === this.state) return;
    this.state = next;
    for (const listener of [...this.listeners]) listener();
  }
}
