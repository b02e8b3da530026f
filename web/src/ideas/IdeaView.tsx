// One post of the board: the back link, the banner just after posting, the post with its vote,
// status, author, system and fix, the description and attachments, who voted with the follow
// button, and the history of the team's replies and status changes; for a team member the
// reply form under it.
import { ArrowLeft, CheckCircle2, X } from 'lucide-react';
import { useT } from '../i18n';
import { Trans } from '../i18n/Trans';
import { LinkButton } from '../kit/Button';
import { Spinner } from '../kit/Spinner';
import { ToggleButton } from '../kit/ToggleButton';
import { Tooltip } from '../kit/Tooltip';
import { ErrorPanel, type PanelPlace } from './BoardPanels';
import { AttachmentTile, Avatar, countText, StatusPill, TeamBadge, useAgo, useBoardWords, VoteButton } from './BoardPieces';
import { hasVersion, paragraphs, systemLine, talliesText, votersLine } from './boardRules';
import type { Idea, IdeasMe, IdeaStatus, Update } from './ideasRecords';
import { ReplyForm } from './ReplyForm';

export interface OpenPost {
  id: string;
  idea: Idea | null;
  error: string | null;
}

export interface IdeaViewProps {
  kind: 'idea' | 'bug';
  open: OpenPost | null;
  justPosted: boolean;
  onCloseBanner: () => void;
  me: IdeasMe | null;
  version: string | null;
  onBack: () => void;
  onVote: (id: string, voted: boolean) => void;
  onFollow: (id: string, following: boolean) => void;
  onRetry: () => void;
  onReply: (text: string, status: IdeaStatus, fixedIn: string | null) => Promise<string | null>;
  place: PanelPlace;
}

function Text({ text }: { text: string }) {
  return (
    <div className="space-y-2 text-sm leading-relaxed">
      {paragraphs(text).map((paragraph, i) => (
        <p key={i} className="whitespace-pre-wrap break-words">
          {paragraph}
        </p>
      ))}
    </div>
  );
}

function FixedBanner({ fixedIn, version }: { fixedIn: string; version: string | null }) {
  const t = useT();
  const text =
    version === null
      ? t('Fixed in {{fixedIn}}: update to get it.', { fixedIn })
      : hasVersion(version, fixedIn)
        ? t('Fixed in {{fixedIn}}, the version you have.', { fixedIn })
        : t('Fixed in {{fixedIn}}. You have {{version}}: update to get it.', { fixedIn, version });
  return (
    <p
      className="mt-4 flex items-center gap-2 rounded-lg border border-emerald-500/40 bg-emerald-500/10 px-3 py-2 text-sm"
      data-fixed-banner=""
    >
      <CheckCircle2 size={16} className="text-emerald-600" aria-hidden="true" />
      {text}
    </p>
  );
}

function UpdateEntry({ update, kind }: { update: Update; kind: 'idea' | 'bug' }) {
  const t = useT();
  const ago = useAgo();
  const name = (children: React.ReactNode) => <strong className="font-medium text-ink">{children}</strong>;
  if (update.kind === 'status') {
    return (
      <li className="flex flex-wrap items-center gap-1.5 text-sm text-muted" data-update="status">
        <Trans
          text="<name>{{name}}</name> moved it to <status></status>"
          values={{ name: update.author.name }}
          tags={{ name, status: () => <StatusPill kind={kind} status={update.to} fixedIn={update.fixedIn} /> }}
        />
        <span aria-hidden="true">·</span>
        <span>{ago(update.atMs)}</span>
      </li>
    );
  }
  return (
    <li className="rounded-xl border border-line bg-raised/50 p-4" data-update="reply">
      <div className="flex items-center gap-2 text-sm">
        <Avatar person={update.author} size="md" />
        <span className="font-medium">{update.author.name}</span>
        {update.author.team && <TeamBadge />}
        <span className="text-muted">{ago(update.atMs)}</span>
      </div>
      <div className="mt-2">
        <Text text={update.text} />
      </div>
      <p className="mt-3 text-xs text-muted">
        {kind === 'bug'
          ? t('Emailed to the {{count}} people following this bug', { count: update.emailed })
          : t('Emailed to the {{count}} people following this idea', { count: update.emailed })}
      </p>
    </li>
  );
}

function Post({ idea, props }: { idea: Idea; props: IdeaViewProps }) {
  const t = useT();
  const ago = useAgo();
  const bug = idea.kind === 'bug';
  const myName = props.me?.name ?? null;
  const mine = myName !== null && idea.author.name === myName;
  const voters = votersLine(idea, myName, t('you'));
  const name = (children: React.ReactNode) => <strong className="font-medium text-ink">{children}</strong>;
  const system = idea.reportedWith ? systemLine(idea.reportedWith) : '';
  const { language } = useBoardWords();
  const count = (n: number) => countText(n, language);
  const followTip = idea.following
    ? props.me?.email
      ? t('Emailed to {{email}}. Click to stop.', { email: props.me.email })
      : t('Emailed to you. Click to stop.')
    : t('Get an email when the team replies or the status changes');
  return (
    <article data-open-idea={idea.id}>
      <div className="flex gap-5">
        <VoteButton kind={idea.kind} votes={idea.votes} voted={idea.voted} size="lg" onVote={(wish) => props.onVote(idea.id, wish)} />
        <div className="min-w-0 flex-1">
          <h1 className="text-2xl font-semibold break-words">{idea.title}</h1>
          <div className="mt-2 flex flex-wrap items-center gap-2 text-sm text-muted">
            <StatusPill kind={idea.kind} status={idea.status} fixedIn={idea.fixedIn} />
            <span className="inline-flex items-center gap-1.5">
              <Avatar person={idea.author} size="sm" />
              {mine ? (
                t('You posted it {{ago}}', { ago: ago(idea.createdMs) })
              ) : (
                <Trans
                  text="<name>{{name}}</name> posted it {{ago}}"
                  values={{ name: idea.author.name, ago: ago(idea.createdMs) }}
                  tags={{ name }}
                />
              )}
            </span>
            {system && (
              <Tooltip content={t('Reported with')}>
                <span className="text-xs" data-reported-with="">
                  {system}
                </span>
              </Tooltip>
            )}
          </div>
        </div>
      </div>
      {bug && idea.status === 'fixed' && idea.fixedIn && <FixedBanner fixedIn={idea.fixedIn} version={props.version} />}
      <div className="mt-5">
        <Text text={idea.description} />
      </div>
      {idea.attachments.length > 0 && (
        <div className="mt-5 flex flex-wrap gap-3">
          {idea.attachments.map((attachment) => (
            <AttachmentTile key={attachment.id} attachment={attachment} />
          ))}
        </div>
      )}
      <div className="mt-6 flex flex-wrap items-start gap-4 border-t border-line pt-4">
        <div className="min-w-0 flex-1 space-y-1 text-sm text-muted">
          {idea.votes === 0 ? (
            <p>{bug ? t('No one has said me too yet') : t('No upvotes yet')}</p>
          ) : (
            voters.names && (
              <p className="flex items-center gap-2" data-voters="">
                <span className="flex -space-x-1.5">
                  {voters.people.map((person, i) => (
                    <Avatar key={`${person.name}-${i}`} person={person} size="sm" />
                  ))}
                </span>
                {voters.others > 0
                  ? bug
                    ? t('Seen by {{names}} and {{count}} others', { names: voters.names, count: voters.others })
                    : t('Upvoted by {{names}} and {{count}} others', { names: voters.names, count: voters.others })
                  : bug
                    ? t('Seen by {{names}}', { names: voters.names })
                    : t('Upvoted by {{names}}', { names: voters.names })}
              </p>
            )
          )}
          {idea.seenOn && idea.seenOn.os.length > 0 && (
            <p>
              {t('Seen on')} {talliesText(idea.seenOn.os, count)}
            </p>
          )}
          {idea.seenOn && idea.seenOn.versions.length > 0 && (
            <p>
              {t('Versions')} {talliesText(idea.seenOn.versions, count)}
            </p>
          )}
        </div>
        <Tooltip content={followTip}>
          <ToggleButton size="sm" pressed={idea.following} onChange={(following) => props.onFollow(idea.id, following)}>
            {idea.following ? t('Following') : t('Follow')}
          </ToggleButton>
        </Tooltip>
      </div>
      <section className="mt-8">
        <h2 className="text-lg font-semibold">{t('Updates')}</h2>
        {idea.updates.length === 0 ? (
          <p className="mt-3 rounded-xl border border-dashed border-line p-4 text-sm text-muted">
            {bug
              ? t(
                  'No word from the team yet. Bug reports are read within a few days; when one is confirmed or fixed, everyone following it gets an email.',
                )
              : t(
                  'No word from the team yet. New ideas are read within a week; when one is planned, built or turned down, everyone following it gets an email.',
                )}
          </p>
        ) : (
          <ol className="mt-3 space-y-3">
            <li className="flex items-center gap-1.5 text-sm text-muted">
              {mine ? (
                <Trans text="<name>You</name> posted it" tags={{ name }} />
              ) : (
                <Trans text="<name>{{name}}</name> posted it" values={{ name: idea.author.name }} tags={{ name }} />
              )}
              <span aria-hidden="true">·</span>
              <span>{ago(idea.createdMs)}</span>
            </li>
            {idea.updates.map((update, i) => (
              <UpdateEntry key={i} update={update} kind={idea.kind} />
            ))}
          </ol>
        )}
        {!props.me?.team && !idea.following && (
          <p className="mt-4 text-sm text-muted">
            {bug
              ? t('Say me too or follow it to hear about the next update by email.')
              : t('Upvote or follow it to hear about the next update by email.')}{' '}
            <LinkButton onClick={() => props.onFollow(idea.id, true)}>{t('Follow')}</LinkButton>
          </p>
        )}
        {props.me?.team && (
          <ReplyForm key={`${idea.status}:${idea.fixedIn ?? ''}`} idea={idea} version={props.version} onReply={props.onReply} />
        )}
      </section>
    </article>
  );
}

export function IdeaView(props: IdeaViewProps) {
  const t = useT();
  const bug = props.kind === 'bug';
  const { open } = props;
  const idea = open?.idea ?? null;
  return (
    <div className="mx-auto max-w-3xl">
      <LinkButton className="mb-4 inline-flex items-center gap-1 text-sm" onClick={props.onBack} data-back="">
        <ArrowLeft size={14} aria-hidden="true" />
        {bug ? t('All bugs') : t('All ideas')}
      </LinkButton>
      {open?.error ? (
        <ErrorPanel error={open.error} place={{ ...props.place, onRetry: props.onRetry }} />
      ) : !idea ? (
        <p className="flex items-center justify-center gap-2 py-10 text-sm text-muted">
          <Spinner label={t('Loading')} />
        </p>
      ) : (
        <>
          {props.justPosted && (
            <div
              className="mb-6 flex items-start gap-3 rounded-xl border border-emerald-500/40 bg-emerald-500/10 p-4"
              role="status"
              data-posted-banner=""
            >
              <CheckCircle2 size={18} className="mt-0.5 text-emerald-600" aria-hidden="true" />
              <div className="flex-1 text-sm">
                <p className="font-semibold">{idea.kind === 'bug' ? t('Your report is on the board') : t('Your idea is on the board')}</p>
                <p className="mt-0.5 text-muted">
                  {idea.kind === 'bug'
                    ? idea.following
                      ? t('Others who see it too can say me too from now on, and we will email you when the team replies.')
                      : t('Others who see it too can say me too from now on.')
                    : idea.following
                      ? t('It has your vote already. Others can upvote it from now on, and we will email you when the team replies.')
                      : t('It has your vote already. Others can upvote it from now on.')}
                </p>
              </div>
              <button
                type="button"
                aria-label={t('Close')}
                title={t('Close')}
                className="text-muted hover:text-ink"
                onClick={props.onCloseBanner}
              >
                <X size={16} />
              </button>
            </div>
          )}
          <Post idea={idea} props={props} />
        </>
      )}
    </div>
  );
}
