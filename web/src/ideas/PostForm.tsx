// The form of a new idea or bug report: title, the posts like the draft (to vote for one
// instead of posting it again), description, attachments uploaded as soon as they are chosen
// or dropped, the board name the first time, following by e-mail, and the submit. While it
// shows, files dragged over the window are its own (not an import), and leaving it forgets the
// draft.
import { AlertTriangle, ArrowLeft, FileText, X } from 'lucide-react';
import { FormEvent, useEffect, useRef, useState } from 'react';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { Button, LinkButton } from '../kit/Button';
import { Switch } from '../kit/Fields';
import { Spinner } from '../kit/Spinner';
import { Tooltip } from '../kit/Tooltip';
import { takeFileDropsInPage } from '../platform/windowOps';
import { useSettledValue } from '../platform/useSettledValue';
import { coreSentence } from '../shell/coreSentences';
import { boardMailLink } from './boardAddresses';
import { Avatar, isImage } from './BoardPieces';
import { systemLine } from './boardRules';
import { errorText } from './boardStore';
import {
  chooseFiles,
  DESCRIPTION_MAX,
  DESCRIPTION_MIN,
  HINT_WAIT_MS,
  hintShown,
  MAX_FILES,
  NAME_MAX,
  NAME_MIN,
  postOf,
  submitState,
  TITLE_MAX,
  TITLE_MIN,
  tooShortField,
  type Draft,
  type DraftFile,
  type FilesNotice,
} from './formRules';
import type { Attachment, IdeasMe, IdeaSummary, Kind, NewIdea, System, Vote } from './ideasRecords';
import { SimilarPosts } from './SimilarPosts';

export interface PostFormProps {
  kind: Kind;
  // The system of a bug report: the app's version, the `ideas_os` text, the display scale.
  system: System;
  me: IdeasMe;
  firstTitle: string;
  similar: (kind: Kind, title: string, description: string) => Promise<IdeaSummary[]>;
  attach: (file: File) => Promise<Attachment>;
  onVote: (id: string, voted: boolean) => Promise<Vote>;
  onOpen: (id: string) => void;
  // Sends the post (setting the name first when given): null when it went, else the error.
  onPost: (idea: NewIdea, name: string | null) => Promise<string | null>;
  onCancel: () => void;
  backLabel: string | null;
}

function Hint({ shown, min }: { shown: boolean; min: number }) {
  const t = useT();
  if (!shown) return null;
  return <p className="mt-1 text-xs text-negative">{t('At least {{count}} characters', { count: min })}</p>;
}

function FileTile({ file, onRemove }: { file: DraftFile; onRemove: () => void }) {
  const t = useT();
  const tile = (
    <div
      className={`relative flex h-20 w-24 items-center justify-center overflow-hidden rounded-md border bg-raised ${file.failed !== null ? 'border-negative' : 'border-line'}`}
      data-draft-file={file.name}
      data-upload={file.attachment ? 'done' : file.failed !== null ? 'failed' : 'running'}
    >
      {file.previewUrl ? (
        <img src={file.previewUrl} alt="" className="h-full w-full object-cover" />
      ) : (
        <FileText size={24} className="text-muted" />
      )}
      {!file.attachment && file.failed === null && (
        <span className="absolute inset-0 flex items-center justify-center bg-surface/60">
          <Spinner label={t('Uploading')} />
        </span>
      )}
      {file.failed !== null && (
        <span className="absolute bottom-1 left-1 text-negative" role="img" aria-label={t('Not uploaded')}>
          <AlertTriangle size={16} aria-hidden="true" />
        </span>
      )}
      <button
        type="button"
        aria-label={t('Remove {{name}}', { name: file.name })}
        className="absolute right-1 top-1 rounded-full bg-surface/80 p-0.5 text-muted hover:text-ink"
        onClick={onRemove}
      >
        <X size={12} />
      </button>
    </div>
  );
  return file.failed !== null ? <Tooltip content={coreSentence(file.failed, t)}>{tile}</Tooltip> : tile;
}

export function PostForm(props: PostFormProps) {
  const t = useT();
  const { kind, me } = props;
  const bug = kind === 'bug';
  const [draft, setDraft] = useState<Draft>({ title: props.firstTitle, description: '', name: me.name ?? '', files: [], follow: true });
  const [changingName, setChangingName] = useState(false);
  const [posting, setPosting] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [forced, setForced] = useState(false);
  const [notice, setNotice] = useState<FilesNotice>(null);
  const [dragOver, setDragOver] = useState(false);
  const fileKeys = useRef(0);
  const picker = useRef<HTMLInputElement>(null);
  const titleField = useRef<HTMLInputElement>(null);
  const descriptionField = useRef<HTMLTextAreaElement>(null);
  const nameField = useRef<HTMLInputElement>(null);
  const previews = useRef(new Set<string>());
  const nameShown = me.name === null || changingName;

  const settledTitle = useSettledValue(draft.title, HINT_WAIT_MS);
  const settledDescription = useSettledValue(draft.description, HINT_WAIT_MS);
  const settledName = useSettledValue(draft.name, HINT_WAIT_MS);

  useEffect(() => {
    titleField.current?.focus();
    const handBack = takeFileDropsInPage();
    const urls = previews.current;
    return () => {
      handBack();
      for (const url of urls) URL.revokeObjectURL(url);
    };
  }, []);

  const change = (fields: Partial<Draft>) => setDraft((d) => ({ ...d, ...fields }));
  const setFile = (key: number, fields: Partial<DraftFile>) =>
    setDraft((d) => ({ ...d, files: d.files.map((file) => (file.key === key ? { ...file, ...fields } : file)) }));

  const addFiles = (chosen: File[]) => {
    const { taken, notice: said } = chooseFiles(
      draft.files.length,
      chosen.map((file) => ({ name: file.name, size: file.size })),
    );
    setNotice(said);
    const added: DraftFile[] = taken.map((i) => {
      const file = chosen[i];
      const previewUrl = isImage(file.type) ? URL.createObjectURL(file) : null;
      if (previewUrl) previews.current.add(previewUrl);
      const key = ++fileKeys.current;
      props.attach(file).then(
        (attachment) => setFile(key, { attachment }),
        (failure) => setFile(key, { failed: errorText(failure) }),
      );
      return { key, name: file.name, bytes: file.size, previewUrl, attachment: null, failed: null };
    });
    if (added.length > 0) setDraft((d) => ({ ...d, files: [...d.files, ...added] }));
  };

  const removeFile = (file: DraftFile) => {
    if (file.previewUrl) {
      URL.revokeObjectURL(file.previewUrl);
      previews.current.delete(file.previewUrl);
    }
    setDraft((d) => ({ ...d, files: d.files.filter((f) => f.key !== file.key) }));
  };

  const state = submitState(draft, nameShown, posting);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!state.enabled) return;
    const field = tooShortField(draft, nameShown);
    if (field) {
      setForced(true);
      (field === 'title' ? titleField : field === 'description' ? descriptionField : nameField).current?.focus();
      return;
    }
    setPosting(true);
    setError(null);
    const { idea, name } = postOf(draft, kind, props.system.scale, nameShown, me);
    const failure = await props.onPost(idea, name);
    if (failure !== null) {
      setError(failure);
      setPosting(false);
    }
  };

  const firstFailure = draft.files.find((file) => file.failed !== null)?.failed ?? null;
  const reason =
    state.reason === 'uploading'
      ? t('Waiting for the files to upload')
      : state.reason === 'fields'
        ? bug
          ? t('A title, a few words on what happened')
          : t('A title, a few words on what it would do')
        : state.reason === 'fieldsAndName'
          ? bug
            ? t('A title, a few words on what happened, and your name')
            : t('A title, a few words on what it would do, and your name')
          : null;
  const system = systemLine(props.system);
  const mailText = `${draft.title.trim()}\n\n${draft.description.trim()}`;
  const email = (children: React.ReactNode) => <strong className="font-medium text-ink">{children}</strong>;

  return (
    <form className="mx-auto max-w-3xl" onSubmit={(event) => void submit(event)} data-post-form={kind} noValidate>
      <LinkButton className="mb-4 inline-flex items-center gap-1 text-sm" onClick={props.onCancel} data-back="">
        <ArrowLeft size={14} aria-hidden="true" />
        {props.backLabel ?? (bug ? t('All bugs') : t('All ideas'))}
      </LinkButton>
      <h1 className="text-2xl font-semibold">{bug ? t('Report a bug') : t('Suggest an idea')}</h1>
      <p className="mt-1 text-sm text-muted">
        {bug
          ? t('One bug at a time, so that each can be followed on its own.')
          : t('One idea at a time, so each can be upvoted on its own.')}
      </p>

      <label className="mt-6 block">
        <span className="flex justify-between text-sm font-medium">
          {t('Title')}
          <span className="font-normal tabular-nums text-muted">
            {[...draft.title].length}/{TITLE_MAX}
          </span>
        </span>
        <input
          ref={titleField}
          maxLength={TITLE_MAX}
          className={`mt-1 h-10 w-full rounded-md border bg-raised px-3 text-ink outline-none focus:border-accent ${
            hintShown(draft.title, settledTitle, TITLE_MIN, forced) ? 'border-negative' : 'border-line'
          }`}
          aria-invalid={hintShown(draft.title, settledTitle, TITLE_MIN, forced)}
          placeholder={bug ? t('The HUD covers the chat on Windows') : t('A hotkey to hide every HUD at once')}
          value={draft.title}
          onChange={(event) => change({ title: event.target.value })}
          aria-label={t('Title')}
          data-field="title"
        />
        <Hint shown={hintShown(draft.title, settledTitle, TITLE_MIN, forced)} min={TITLE_MIN} />
      </label>

      <SimilarPosts
        kind={kind}
        title={draft.title}
        description={draft.description}
        similar={props.similar}
        onVote={props.onVote}
        onOpen={props.onOpen}
      />

      <label className="mt-5 block">
        <span className="text-sm font-medium">{t('Description')}</span>
        <textarea
          ref={descriptionField}
          rows={6}
          maxLength={DESCRIPTION_MAX}
          className={`mt-1 w-full resize-y rounded-md border bg-raised p-3 text-sm text-ink outline-none focus:border-accent ${
            hintShown(draft.description, settledDescription, DESCRIPTION_MIN, forced) ? 'border-negative' : 'border-line'
          }`}
          aria-invalid={hintShown(draft.description, settledDescription, DESCRIPTION_MIN, forced)}
          placeholder={
            bug
              ? t('What did you see, and what did you expect? A step or two to make it happen helps.')
              : t('What would it do, and when would you use it? What do you do today instead?')
          }
          value={draft.description}
          onChange={(event) => change({ description: event.target.value })}
          aria-label={t('Description')}
          data-field="description"
        />
        <Hint shown={hintShown(draft.description, settledDescription, DESCRIPTION_MIN, forced)} min={DESCRIPTION_MIN} />
      </label>

      <div className="mt-5">
        <p className="text-sm font-medium">
          <Trans
            text="Attachments <muted>(optional)</muted>"
            tags={{ muted: (children) => <span className="font-normal text-muted">{children}</span> }}
          />
          {bug && <span className="font-normal text-muted"> {t('A screenshot of it helps most.')}</span>}
        </p>
        <div
          className={`mt-1 rounded-lg border-2 border-dashed p-4 transition-colors ${dragOver ? 'border-accent bg-accent/5' : 'border-line'}`}
          data-drop-files={dragOver ? 'over' : ''}
          onDragEnter={(event) => {
            event.preventDefault();
            event.stopPropagation();
            setDragOver(true);
          }}
          onDragOver={(event) => {
            event.preventDefault();
            event.stopPropagation();
            if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
          }}
          onDragLeave={(event) => {
            event.stopPropagation();
            if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setDragOver(false);
          }}
          onDrop={(event) => {
            event.preventDefault();
            event.stopPropagation();
            setDragOver(false);
            addFiles(Array.from(event.dataTransfer?.files ?? []));
          }}
        >
          {draft.files.length > 0 && (
            <div className="mb-3 flex flex-wrap gap-2">
              {draft.files.map((file) => (
                <FileTile key={file.key} file={file} onRemove={() => removeFile(file)} />
              ))}
            </div>
          )}
          {draft.files.length < MAX_FILES && (
            <p className="text-center text-sm text-muted">
              <Trans
                text="Drop screenshots or files here, or <choose>choose them</choose>. Up to {{max}}, 10 MB each."
                values={{ max: MAX_FILES }}
                tags={{ choose: (children) => <LinkButton onClick={() => picker.current?.click()}>{children}</LinkButton> }}
              />
            </p>
          )}
          <input
            ref={picker}
            type="file"
            multiple
            className="hidden"
            data-file-picker=""
            onChange={(event) => {
              addFiles(Array.from(event.target.files ?? []));
              event.target.value = '';
            }}
          />
        </div>
        {notice && (
          <p className="mt-1 text-xs text-negative" data-files-notice="">
            {notice.kind === 'tooBig'
              ? t('{{files}}: over 10 MB.', { files: notice.names })
              : t('Up to {{count}} files: the rest were left out.', { count: notice.max })}
          </p>
        )}
        {firstFailure !== null && (
          <p className="mt-1 text-xs text-negative">
            {coreSentence(firstFailure, t)} {t('Remove it to post without it.')}
          </p>
        )}
      </div>

      {nameShown && (
        <label className="mt-5 block">
          <span className="text-sm font-medium">{t('Your name on the board')}</span>
          <input
            ref={nameField}
            maxLength={NAME_MAX}
            className={`mt-1 block h-10 w-64 rounded-md border bg-raised px-3 text-ink outline-none focus:border-accent ${
              hintShown(draft.name, settledName, NAME_MIN, forced) ? 'border-negative' : 'border-line'
            }`}
            aria-invalid={hintShown(draft.name, settledName, NAME_MIN, forced)}
            placeholder="SharkBait77"
            value={draft.name}
            onChange={(event) => change({ name: event.target.value })}
            aria-label={t('Your name on the board')}
            data-field="name"
          />
          <Hint shown={hintShown(draft.name, settledName, NAME_MIN, forced)} min={NAME_MIN} />
          <span className="mt-1 block text-xs text-muted">
            {bug
              ? t('Everyone sees it beside your reports and ideas; change it whenever you like. Your email stays private.')
              : t('Everyone sees it beside your ideas; change it whenever you like. Your email stays private.')}
          </span>
        </label>
      )}

      <div className="mt-6 space-y-3 border-t border-line pt-4">
        <label className="flex items-center gap-3 text-sm">
          <Switch label={t('Follow')} checked={draft.follow} onChange={(follow) => change({ follow })} />
          <span>
            <Trans
              text="Email me at <email>{{email}}</email> when the team replies or the status changes"
              values={{ email: me.email }}
              tags={{ email }}
            />
          </span>
        </label>
        {bug && system && (
          <p className="text-xs text-muted">{t('Posted with {{system}}, for the team to see where it happens.', { system })}</p>
        )}
        {error !== null && (
          <p role="alert" className="text-sm text-negative" data-post-error="">
            {coreSentence(error, t)}
            {bug && (
              <>
                {' '}
                <a
                  href={boardMailLink('bug', props.system.version, mailText)}
                  className="text-accent underline-offset-2 hover:underline"
                  data-board-mail=""
                >
                  {t('E-mail instead')}
                </a>
              </>
            )}
          </p>
        )}
        <div className="flex flex-wrap items-center gap-3">
          {!nameShown && me.name !== null && (
            <span className="flex items-center gap-2 text-xs text-muted">
              <Avatar person={{ name: me.name, team: me.team }} size="sm" />
              <Trans
                text="Posted as <name>{{name}}</name>, for everyone to see. Your email stays private."
                values={{ name: me.name }}
                tags={{ name: (children) => <strong className="font-medium text-ink">{children}</strong> }}
              />
              <LinkButton
                onClick={() => {
                  change({ name: me.name ?? '' });
                  setChangingName(true);
                }}
              >
                {t('Change name')}
              </LinkButton>
            </span>
          )}
          <span className="ml-auto flex items-center gap-2">
            <Button onClick={props.onCancel}>{t('Cancel')}</Button>
            <Tooltip content={reason}>
              <Button type="submit" variant="primary" disabled={!state.enabled} data-post-submit="">
                {posting ? t('Posting…') : bug ? t('Post report') : t('Post idea')}
              </Button>
            </Tooltip>
          </span>
        </div>
      </div>
    </form>
  );
}
