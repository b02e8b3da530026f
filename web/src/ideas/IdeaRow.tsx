// One post of the list: its vote button, the title, the excerpt cut to two lines, the status,
// the author and when, the attachments and the team's replies, and from the small breakpoint up
// its thumbnail. A click anywhere on the row but the vote button opens the post.
import { Paperclip } from 'lucide-react';
import { Tooltip } from '../kit/Tooltip';
import { Avatar, countText, StatusPill, useAgo, useBoardWords, VoteButton } from './BoardPieces';
import type { IdeaSummary } from './ideasRecords';

export function IdeaRow({
  idea,
  myName,
  onOpen,
  onVote,
}: {
  idea: IdeaSummary;
  myName: string | null;
  onOpen: (id: string) => void;
  onVote: (id: string, voted: boolean) => void;
}) {
  const { t, language } = useBoardWords();
  const ago = useAgo();
  const mine = myName !== null && idea.author.name === myName;
  return (
    <li
      data-idea={idea.id}
      className="flex cursor-pointer gap-4 border-b border-line px-2 py-4 [contain-intrinsic-size:auto_7rem] [content-visibility:auto] last:border-b-0 hover:bg-raised/60"
      onClick={() => onOpen(idea.id)}
    >
      <VoteButton kind={idea.kind} votes={idea.votes} voted={idea.voted} onVote={(wish) => onVote(idea.id, wish)} />
      <div className="min-w-0 flex-1">
        {/* Its click reaches the row, which opens the post. */}
        <button type="button" className="text-left font-semibold hover:text-accent">
          {idea.title}
        </button>
        {idea.excerpt && <p className="mt-0.5 line-clamp-2 text-sm text-muted">{idea.excerpt}</p>}
        <div className="mt-2 flex flex-wrap items-center gap-x-2 gap-y-1 text-xs text-muted">
          <StatusPill kind={idea.kind} status={idea.status} fixedIn={idea.fixedIn} />
          <span className="inline-flex items-center gap-1.5">
            <Avatar person={idea.author} size="xs" />
            <span className="font-medium text-ink">{mine ? t('You') : idea.author.name}</span>
          </span>
          <span aria-hidden="true">·</span>
          <span>{ago(idea.createdMs)}</span>
          {idea.attachments > 0 && (
            <Tooltip content={t('Attachments')}>
              <span className="inline-flex items-center gap-0.5">
                <Paperclip size={12} aria-hidden="true" />
                {countText(idea.attachments, language)}
              </span>
            </Tooltip>
          )}
          {idea.teamReplies > 0 && idea.lastTeamReplyMs !== null && (
            <span className="font-medium text-accent">
              {idea.teamReplies === 1
                ? t('Team replied {{ago}}', { ago: ago(idea.lastTeamReplyMs) })
                : t('{{count}} team replies {{ago}}', { count: idea.teamReplies, ago: ago(idea.lastTeamReplyMs) })}
            </span>
          )}
        </div>
      </div>
      {idea.thumbnailUrl && (
        <img
          src={idea.thumbnailUrl}
          alt=""
          className="hidden aspect-[4/3] w-24 shrink-0 rounded-md border border-line object-cover sm:block"
        />
      )}
    </li>
  );
}
