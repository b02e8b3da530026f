// The team's reply under a post: a text, a status (with the version that fixes a bug) and the
// send button, which says whom it e-mails or that it only changes the status. The page starts
// it afresh whenever the post's status or fixed-in version changes.
import { useState } from 'react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { Select } from '../kit/Fields';
import { Tooltip } from '../kit/Tooltip';
import { countText, TeamBadge, useBoardWords } from './BoardPieces';
import { canSendReply, isVersion, type ReplyDraft } from './formRules';
import { statusesOf, type Idea, type IdeaStatus } from './ideasRecords';
import { statusWords } from './statusLabels';

export function ReplyForm({
  idea,
  version,
  onReply,
}: {
  idea: Idea;
  version: string | null;
  onReply: (text: string, status: IdeaStatus, fixedIn: string | null) => Promise<string | null>;
}) {
  const t = useT();
  const { language } = useBoardWords();
  const [draft, setDraft] = useState<ReplyDraft>({ text: '', status: idea.status, fixedIn: idea.fixedIn ?? '' });
  const [sending, setSending] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const bug = idea.kind === 'bug';
  const fixed = draft.status === 'fixed';
  const versionMissing = fixed && !isVersion(draft.fixedIn);
  const enabled = canSendReply(draft, idea, sending);
  const send = async () => {
    if (!enabled) return;
    setSending(true);
    setError(null);
    const failure = await onReply(draft.text.trim(), draft.status, fixed ? draft.fixedIn.trim() : null);
    setSending(false);
    if (failure === null) setDraft((d) => ({ ...d, text: '' }));
    else setError(failure);
  };
  const label = sending
    ? t('Sending…')
    : draft.text.trim() !== ''
      ? t('Post and email {{followers}}', { followers: countText(idea.followers, language) })
      : t('Change the status');
  return (
    <div className="mt-6 rounded-xl border border-line p-4" data-reply-form="">
      <h3 className="flex items-center gap-2 font-semibold">
        {t('Reply as the team')}
        <TeamBadge />
      </h3>
      <textarea
        rows={4}
        className="mt-3 w-full resize-y rounded-md border border-line bg-raised p-2 text-sm text-ink outline-none focus:border-accent"
        placeholder={t('Where it stands, what will happen next, or why not. Everyone can read it.')}
        aria-label={t('Reply as the team')}
        value={draft.text}
        onChange={(event) => setDraft((d) => ({ ...d, text: event.target.value }))}
      />
      {error && (
        <p role="alert" className="mt-2 text-sm text-negative">
          {error}
        </p>
      )}
      <div className="mt-3 flex flex-wrap items-center gap-3">
        <span className="text-sm text-muted">{t('Status')}</span>
        <Select
          label={t('Status')}
          size="sm"
          value={draft.status}
          onChange={(event) => setDraft((d) => ({ ...d, status: event.target.value as IdeaStatus }))}
        >
          {statusesOf(idea.kind).map((status) => (
            <option key={status} value={status}>
              {t(statusWords(idea.kind, status).label)}
            </option>
          ))}
        </Select>
        {fixed && (
          <label className="flex items-center gap-2 text-sm text-muted">
            {t('Fixed in')}
            <input
              className={`h-8 w-28 rounded-md border bg-raised px-2 text-ink outline-none ${
                draft.fixedIn.trim() !== '' && !isVersion(draft.fixedIn) ? 'border-negative' : 'border-line'
              }`}
              aria-invalid={draft.fixedIn.trim() !== '' && !isVersion(draft.fixedIn)}
              placeholder={version ?? '0.5.1'}
              value={draft.fixedIn}
              onChange={(event) => setDraft((d) => ({ ...d, fixedIn: event.target.value }))}
            />
          </label>
        )}
        <span className="flex-1 text-xs text-muted">
          {bug
            ? t('Emailed to the {{count}} people following it: the reporter and those who said me too.', { count: idea.followers })
            : t('Emailed to the {{count}} people following it: the author and those who upvoted.', { count: idea.followers })}
        </span>
        <Tooltip content={versionMissing ? t('Say which version fixes it.') : null}>
          <Button variant="primary" size="sm" disabled={!enabled} onClick={() => void send()}>
            {label}
          </Button>
        </Tooltip>
      </div>
    </div>
  );
}
