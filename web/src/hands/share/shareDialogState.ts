// The share dialog's state apart from its drawing: one action at a time, each section's note
// (cleared 2,500 ms after the last change of any note), whether the dialog is hidden for a
// picture, and the hand history once it is read. Made anew at each opening.
import { msg } from '../../i18n/msg';
import { logWarning } from '../../platform/logging';
import type { HandHistory } from '../../shell/sharing';

export type ShareSection = 'text' | 'history' | 'picture';
export type ShareKind = 'copyText' | 'saveText' | 'copyHistory' | 'saveHistory' | 'copyPicture' | 'savePicture';

export interface ShareNote {
  tone: 'done' | 'problem';
  // A message key.
  text: string;
}

export const NOTE_MS = 2500;

const COPY_PROBLEM = msg('Could not copy here: save it instead');
const SAVE_PROBLEM = msg('Could not save the file');

// Each action's section and its notes; a copy that answers false has a problem, a save that
// answers false was cancelled and has none.
export const SHARE_ACTIONS: Record<ShareKind, { section: ShareSection; done: string; problem: string; copy: boolean }> = {
  copyText: { section: 'text', done: msg('Copied'), problem: COPY_PROBLEM, copy: true },
  saveText: { section: 'text', done: msg('Saved'), problem: SAVE_PROBLEM, copy: false },
  copyHistory: { section: 'history', done: msg('Copied'), problem: COPY_PROBLEM, copy: true },
  saveHistory: { section: 'history', done: msg('Saved'), problem: SAVE_PROBLEM, copy: false },
  copyPicture: { section: 'picture', done: msg('Copied'), problem: msg('Pictures cannot be copied here: save it instead'), copy: true },
  savePicture: { section: 'picture', done: msg('Saved'), problem: msg('Could not make the picture'), copy: false },
};

export interface ShareDialogSnapshot {
  busy: ShareKind | null;
  notes: Readonly<Partial<Record<ShareSection, ShareNote>>>;
  concealed: boolean;
  // None until the hand history is read (or its reading failed).
  history: HandHistory | null;
}

export class ShareDialogState {
  private state: ShareDialogSnapshot = { busy: null, notes: {}, concealed: false, history: null };
  private readonly listeners = new Set<() => void>();
  private clearing: ReturnType<typeof setTimeout> | null = null;

  snapshot = (): ShareDialogSnapshot => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  // Runs one action unless another runs; its outcome sets the section's note.
  async run(kind: ShareKind, action: () => Promise<boolean>): Promise<void> {
    if (this.state.busy !== null) return;
    this.set({ busy: kind });
    const rules = SHARE_ACTIONS[kind];
    let note: ShareNote | null = null;
    try {
      if (await action()) note = { tone: 'done', text: rules.done };
      else if (rules.copy) note = { tone: 'problem', text: rules.problem };
    } catch (error) {
      logWarning('Could not share the hand', error);
      note = { tone: 'problem', text: rules.problem };
    } finally {
      if (note) this.note(rules.section, note);
      this.set({ busy: null });
    }
  }

  conceal(concealed: boolean): void {
    this.set({ concealed });
  }

  takeHistory(history: HandHistory): void {
    this.set({ history });
  }

  // The dialog closed: its pending clearing of the notes is dropped.
  end(): void {
    if (this.clearing !== null) clearTimeout(this.clearing);
    this.clearing = null;
  }

  private note(section: ShareSection, note: ShareNote): void {
    this.set({ notes: { ...this.state.notes, [section]: note } });
    if (this.clearing !== null) clearTimeout(this.clearing);
    this.clearing = setTimeout(() => {
      this.clearing = null;
      this.set({ notes: {} });
    }, NOTE_MS);
  }

  private set(change: Partial<ShareDialogSnapshot>): void {
    this.state = { ...this.state, ...change };
    for (const listener of this.listeners) listener();
  }
}
