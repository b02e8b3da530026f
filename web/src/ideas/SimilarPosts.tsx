// The posts like the draft: asked 400 ms after the title (of at least three characters) or the
// description last changed, an older draft's answer dropped. A vote here shows at once and, while
// it holds, offers to drop the draft and open that post instead.
import { useEffect, useState } from 'react';
import { useT } from '../i18n';
import { LinkButton } from '../kit/Button';
import { StatusPill, useAgo, VoteButton } from './BoardPieces';
import { SIMILAR_FROM, SIMILAR_WAIT_MS, trimmedLength } from './formRules';
import { voteState, wishedVote } from './boardRules';
import type { IdeaSummary, Kind, Vote } from './ideasRecords';

interface Row {
  idea: IdeaSummary;
  open: boolean;
  votedHere: boolean;
}

export function SimilarPosts({
  kind,
  title,
  description,
  similar,
  onVote,
  onOpen,
}: {
  kind: Kind;
  title: string;
  description: string;
  similar: (kind: Kind, title: string, description: string) => Promise<IdeaSummary[]>;
  onVote: (id: string, voted: boolean) => Promise<Vote>;
  onOpen: (id: string) => void;
}) {
  const t = useT();
  const ago = useAgo();
  const [rows, setRows] = useState<Row[]>([]);
  const asking = trimmedLength(title) >= SIMILAR_FROM;
  useEffect(() => {
    if (!asking) return;
    let live = true;
    const timer = setTimeout(() => {
      similar(kind, title, description).then(
        (found) => {
          if (live && Array.isArray(found)) setRows(found.map((idea) => ({ idea, open: false, votedHere: false })));
        },
        () => {},
      );
    }, SIMILAR_WAIT_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [asking, kind, title, description, similar]);

  const shown = asking ? rows : [];
  if (shown.length === 0) return null;
  const bug = kind === 'bug';
  const setRow = (id: string, change: (row: Row) => Row) => setRows((all) => all.map((row) => (row.idea.id === id ? change(row) : row)));
  const vote = (row: Row, wish: boolean) => {
    const before = voteState(row.idea);
    const at = wishedVote(before, wish);
    setRow(row.idea.id, (r) => ({ ...r, idea: { ...r.idea, votes: at.votes, voted: at.voted }, votedHere: wish }));
    onVote(row.idea.id, wish).then(
      (answer) => setRow(row.idea.id, (r) => ({ ...r, idea: { ...r.idea, ...voteState(answer) }, votedHere: wish && answer.voted })),
      () => setRow(row.idea.id, (r) => ({ ...r, idea: { ...r.idea, votes: before.votes, voted: before.voted }, votedHere: false })),
    );
  };
  const one = shown.length === 1;
  return (
    <section
      aria-label={bug ? t('Similar bugs') : t('Similar ideas')}
      aria-live="polite"
      className="mt-4 rounded-xl border border-line bg-raised/50 p-4"
      data-similar=""
    >
      <h2 className="text-sm font-semibold">
        {bug
          ? one
            ? t('One bug like yours is reported already')
            : t('{{count}} bugs like yours are reported already', { count: shown.length })
          : one
            ? t('One idea like yours is already here')
            : t('{{count}} ideas like yours are already here', { count: shown.length })}
      </h2>
      <p className="mt-1 text-xs text-muted">
        {bug
          ? one
            ? t(
                'If it is the same, say me too instead: the team fixes first what most players see, and you will be emailed when it is fixed.',
              )
            : t(
                'If one of them is it, say me too to that instead: the team fixes first what most players see, and you will be emailed when it is fixed.',
              )
          : one
            ? t('If it is the same, upvote it instead: votes in one place move an idea up faster, and you will be emailed when it does.')
            : t(
                'If one of them is it, upvote that instead: votes in one place move an idea up faster, and you will be emailed when it does.',
              )}
      </p>
      <ul className="mt-3 space-y-2">
        {shown.map((row) => (
          <li key={row.idea.id} className="flex gap-3" data-similar-idea={row.idea.id}>
            <VoteButton kind={kind} size="sm" votes={row.idea.votes} voted={row.idea.voted} onVote={(wish) => vote(row, wish)} />
            <div className="min-w-0 flex-1">
              <button
                type="button"
                aria-expanded={row.open}
                className="flex w-full flex-wrap items-center gap-2 text-left"
                onClick={() => setRow(row.idea.id, (r) => ({ ...r, open: !r.open }))}
              >
                <span className="font-medium">{row.idea.title}</span>
                <StatusPill kind={kind} status={row.idea.status} fixedIn={row.idea.fixedIn} />
                {row.idea.teamReplies > 0 && row.idea.lastTeamReplyMs !== null && (
                  <span className="text-xs text-accent">{t('Team replied {{ago}}', { ago: ago(row.idea.lastTeamReplyMs) })}</span>
                )}
              </button>
              {row.open && row.idea.excerpt && <p className="mt-1 text-sm text-muted">{row.idea.excerpt}</p>}
              {row.votedHere && row.idea.voted && (
                <p className="mt-1 flex flex-wrap items-center gap-2 text-xs text-emerald-700 dark:text-emerald-400">
                  {bug ? t('Me too: we will email you when it moves.') : t('Upvoted: we will email you when it moves.')}
                  <LinkButton onClick={() => onOpen(row.idea.id)}>
                    {bug ? t('That is my bug: drop my draft and open it') : t('That is my idea: drop my draft and open it')}
                  </LinkButton>
                </p>
              )}
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}
