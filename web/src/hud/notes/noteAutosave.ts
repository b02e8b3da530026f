// The autosave of a note editor: a change is saved 1,200 ms after the last keystroke, on
// leaving the field or on Control+Enter; one save runs at a time and the newest text always
// follows it. Closing the editor saves what is unsaved, also when a save is still running
// then: its newest text is saved once that save has ended.
import { sameNote } from './noteKey';

export type AutosaveState = 'kept' | 'dirty' | 'saving' | 'saved' | 'failed';

export const AUTOSAVE_DELAY_MS = 1200;
export const SAVED_SHOWN_MS = 2500;

export interface AutosaveTimers {
  set(run: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

const realTimers: AutosaveTimers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export class NoteAutosave {
  private text: string;
  private lastSaved: string;
  private state: AutosaveState = 'kept';
  private running = false;
  private closed = false;
  private due: unknown = undefined;
  private settle: unknown = undefined;

  constructor(
    saved: string,
    private readonly save: (text: string) => Promise<unknown>,
    private readonly onState: (state: AutosaveState) => void,
    private readonly timers: AutosaveTimers = realTimers,
  ) {
    this.text = saved;
    this.lastSaved = saved;
  }

  current(): AutosaveState {
    return this.state;
  }

  // The field's text changed.
  change(text: string): void {
    if (this.closed) return;
    this.text = text;
    if (this.running) {
      this.schedule();
      return;
    }
    if (sameNote(text, this.lastSaved)) {
      this.unschedule();
      this.setState('kept');
      return;
    }
    this.setState('dirty');
    this.schedule();
  }

  // Leaving the field, Control+Enter, or the delay over.
  flush(): void {
    if (this.closed) return;
    this.unschedule();
    this.start();
  }

  // The store delivers another note: the field takes it unless the user has unsaved words.
  // Answers whether the field should show the new text.
  external(note: string): boolean {
    if (this.closed || (this.state !== 'kept' && this.state !== 'saved')) return false;
    if (this.running || this.text === note) return false;
    this.text = note;
    this.lastSaved = note;
    return true;
  }

  // The editor goes away: what is unsaved is saved now, or after the running save.
  close(): void {
    if (this.closed) return;
    this.closed = true;
    this.unschedule();
    if (this.settle !== undefined) this.timers.clear(this.settle);
    this.settle = undefined;
    if (!this.running) this.start();
  }

  private schedule(): void {
    this.unschedule();
    this.due = this.timers.set(() => {
      this.due = undefined;
      this.start();
    }, AUTOSAVE_DELAY_MS);
  }

  private unschedule(): void {
    if (this.due !== undefined) this.timers.clear(this.due);
    this.due = undefined;
  }

  private start(): void {
    if (this.running || sameNote(this.text, this.lastSaved)) return;
    const sent = this.text;
    this.running = true;
    this.setState('saving');
    this.save(sent).then(
      () => this.ended(sent, true),
      () => this.ended(sent, false),
    );
  }

  private ended(sent: string, ok: boolean): void {
    this.running = false;
    if (ok) this.lastSaved = sent;
    if (this.closed) {
      // Words typed while the save ran are saved once more; a failed text is not retried.
      if (!sameNote(this.text, sent)) this.start();
      return;
    }
    if (!ok) {
      this.setState('failed');
      return;
    }
    if (!sameNote(this.text, this.lastSaved)) {
      if (this.due !== undefined) this.setState('dirty');
      else this.start();
      return;
    }
    this.setState('saved');
    this.settle = this.timers.set(() => {
      this.settle = undefined;
      if (this.state === 'saved') this.setState('kept');
    }, SAVED_SHOWN_MS);
  }

  private setState(state: AutosaveState): void {
    if (this.closed || state === this.state) return;
    this.state = state;
    this.onState(state);
  }
}
