// The rules of the post form and the reply form that need no screen: the limits, the files a
// choice takes, the length hints, what a submit finds missing, what a post sends, and the
// reply's version, status change and button.
import type { IdeasMe, IdeaStatus, Kind, NewIdea } from './ideasRecords';

export const TITLE_MIN = 5;
export const TITLE_MAX = 80;
export const DESCRIPTION_MIN = 10;
export const DESCRIPTION_MAX = 5000;
export const NAME_MIN = 3;
export const NAME_MAX = 24;
export const MAX_FILES = 5;
export const MAX_FILE_BYTES = 10_000_000;
export const SIMILAR_FROM = 3;
export const SIMILAR_WAIT_MS = 400;
export const HINT_WAIT_MS = 800;

// Characters, not UTF-16 units, of the trimmed text.
export function trimmedLength(text: string): number {
  return [...text.trim()].length;
}

// Too short for its minimum, but not blank.
export function short(text: string, min: number): boolean {
  const length = trimmedLength(text);
  return length > 0 && length < min;
}

// The hint shows while the text is short and either the hints are forced or the text as it
// stood when typing last paused was short too.
export function hintShown(text: string, settled: string, min: number, forced: boolean): boolean {
  return short(text, min) && (forced || short(settled, min));
}

export interface ChosenFile {
  name: string;
  size: number;
}

export type FilesNotice = { kind: 'tooBig'; names: string } | { kind: 'tooMany'; max: number } | null;

// Which of the files a choice takes (their indexes, in order) and the notice: those over the
// size limit are refused; of the rest at most the room left.
export function chooseFiles(held: number, files: readonly ChosenFile[]): { taken: number[]; notice: FilesNotice } {
  const room = Math.max(0, MAX_FILES - held);
  const tooBig = files.filter((file) => file.size > MAX_FILE_BYTES).map((file) => file.name);
  const fitting = files.map((file, i) => ({ file, i })).filter(({ file }) => file.size <= MAX_FILE_BYTES);
  const taken = fitting.slice(0, room).map(({ i }) => i);
  const notice: FilesNotice =
    tooBig.length > 0 ? { kind: 'tooBig', names: tooBig.join(', ') } : fitting.length > room ? { kind: 'tooMany', max: MAX_FILES } : null;
  return { taken, notice };
}

export interface DraftFile {
  key: number;
  name: string;
  bytes: number;
  previewUrl: string | null;
  attachment: { id: string } | null;
  failed: string | null;
}

export interface Draft {
  title: string;
  description: string;
  name: string;
  files: DraftFile[];
  follow: boolean;
}

export function uploading(files: readonly DraftFile[]): boolean {
  return files.some((file) => !file.attachment && file.failed === null);
}

// Whether the submit button is enabled, and why not.
export function submitState(
  draft: Draft,
  nameShown: boolean,
  posting: boolean,
): { enabled: boolean; reason: 'uploading' | 'fields' | 'fieldsAndName' | null } {
  if (uploading(draft.files)) return { enabled: false, reason: 'uploading' };
  const blank = draft.title.trim() === '' || draft.description.trim() === '' || (nameShown && draft.name.trim() === '');
  if (blank) return { enabled: false, reason: nameShown ? 'fieldsAndName' : 'fields' };
  if (posting) return { enabled: false, reason: null };
  return { enabled: true, reason: null };
}

// The first field a submit finds too short (in the form's order), or null when it may go.
export function tooShortField(draft: Draft, nameShown: boolean): 'title' | 'description' | 'name' | null {
  if (trimmedLength(draft.title) < TITLE_MIN) return 'title';
  if (trimmedLength(draft.description) < DESCRIPTION_MIN) return 'description';
  if (nameShown && trimmedLength(draft.name) < NAME_MIN) return 'name';
  return null;
}

// What a submit sends: the post, and the name to set first (only when it changed).
export function postOf(
  draft: Draft,
  kind: Kind,
  scale: number | null,
  nameShown: boolean,
  me: IdeasMe,
): { idea: NewIdea; name: string | null } {
  const name = draft.name.trim();
  return {
    idea: {
      kind,
      title: draft.title.trim(),
      description: draft.description.trim(),
      attachmentIds: draft.files.flatMap((file) => (file.attachment ? [file.attachment.id] : [])),
      follow: draft.follow,
      scale: kind === 'bug' ? scale : null,
    },
    name: nameShown && name !== (me.name ?? '') ? name : null,
  };
}

// Exactly three runs of digits joined by dots: 0.7.4, not 0.7 nor 0.7.4-beta.
export function isVersion(text: string): boolean {
  return /^\d+\.\d+\.\d+$/.test(text.trim());
}

export interface ReplyDraft {
  text: string;
  status: IdeaStatus;
  fixedIn: string;
}

export function statusChanged(draft: ReplyDraft, post: { status: IdeaStatus; fixedIn: string | null }): boolean {
  if (draft.status !== post.status) return true;
  return draft.status === 'fixed' && draft.fixedIn.trim() !== (post.fixedIn ?? '');
}

export function canSendReply(draft: ReplyDraft, post: { status: IdeaStatus; fixedIn: string | null }, sending: boolean): boolean {
  if (sending) return false;
  if (draft.status === 'fixed' && !isVersion(draft.fixedIn)) return false;
  return draft.text.trim() !== '' || statusChanged(draft, post);
}

// The display scale in percent, from the device pixel ratio.
export function displayScale(ratio: number | undefined): number | null {
  return ratio && Number.isFinite(ratio) ? Math.round(ratio * 100) : null;
}
