// The list view of the board: the side switcher and the post button, the status chips, the
// search, "Mine" and the sort, then the posts (or the reading, empty, error or closed state),
// "Show more" and the e-mail line. While the list of the filter on screen loads, the last list
// that had a page stays, dimmed, with "Searching".
import { Bug, Lightbulb, Plus, Search } from 'lucide-react';
import { useT } from '../i18n';
import { Button } from '../kit/Button';
import { TextField } from '../kit/Fields';
import { Segmented } from '../kit/Segmented';
import { Spinner } from '../kit/Spinner';
import { ToggleButton } from '../kit/ToggleButton';
import { Tooltip } from '../kit/Tooltip';
import { ClosedBody, ErrorPanel, type PanelPlace } from './BoardPanels';
import { countText, StatusDot, useBoardWords } from './BoardPieces';
import type { ListBody } from './boardRules';
import type { BoardFilter } from './boardStore';
import { IdeaRow } from './IdeaRow';
import {
  EMPTY_PAGE,
  SORTS,
  statusesOf,
  type IdeaStatus,
  type IdeasMe,
  type IdeasPage,
  type IdeaSummary,
  type IdeasSort,
  type Kind,
} from './ideasRecords';
import { statusWords } from './statusLabels';
import { msg } from '../i18n/msg';

const SORT_LABELS: Record<IdeasSort, string> = { top: msg('Top'), new: msg('New'), updated: msg('Updated') };

export interface BoardListProps {
  kind: Kind;
  onKind: (kind: Kind) => void;
  filter: BoardFilter;
  onFilter: (change: Partial<BoardFilter>) => void;
  // No board in this build: everything shows disabled, with the closed body.
  closed: boolean;
  // The page shown (the list on screen's, or the last one meanwhile), null while none.
  page: IdeasPage | null;
  body: ListBody;
  // The page shown is the previous filter's: the list on screen is still loading.
  stale: boolean;
  error: string | null;
  posts: readonly IdeaSummary[];
  query: string;
  more: { cursor: string | null; loading: boolean; onMore: () => void };
  me: IdeasMe | null;
  onOpen: (id: string) => void;
  onVote: (id: string, voted: boolean) => void;
  onPost: (title: string) => void;
  place: PanelPlace;
  onOpenWebBoard: () => void;
  onReportBugElsewhere: () => void;
}

function PostButton({ kind, closed, onPost }: { kind: Kind; closed: boolean; onPost: () => void }) {
  const t = useT();
  const button = (
    <Button variant="primary" icon={<Plus size={16} aria-hidden="true" />} disabled={closed} onClick={onPost} data-board-post="">
      {kind === 'bug' ? t('Report a bug') : t('Suggest an idea')}
    </Button>
  );
  return closed ? <Tooltip content={t('Posting opens with the board')}>{button}</Tooltip> : button;
}

function Chip({
  active,
  disabled,
  tip,
  onClick,
  children,
  count,
  hiddenCount,
}: {
  active: boolean;
  disabled: boolean;
  tip?: string;
  onClick: () => void;
  children: React.ReactNode;
  count: number;
  hiddenCount: boolean;
}) {
  const { language } = useBoardWords();
  const chip = (
    <button
      type="button"
      aria-pressed={active}
      disabled={disabled}
      onClick={onClick}
      className={`inline-flex h-8 items-center gap-1.5 rounded-full border px-3 text-sm transition-colors ${
        active ? 'border-accent bg-accent/10 text-accent' : 'border-line text-ink hover:border-muted'
      }`}
    >
      {children}
      {/* Before any page a hidden "0" keeps the chip as wide as it will be. */}
      <span className={`tabular-nums text-muted ${hiddenCount ? 'invisible' : ''}`}>{countText(count, language)}</span>
    </button>
  );
  return tip ? <Tooltip content={tip}>{chip}</Tooltip> : chip;
}

function EmptyOrError({ props }: { props: BoardListProps }) {
  const t = useT();
  const { kind, error, query, filter } = props;
  const bug = kind === 'bug';
  if (error) return <ErrorPanel error={error} place={props.place} />;
  const searching = query.trim() !== '';
  const line = searching
    ? bug
      ? t('No bug matches “{{query}}”.', { query: query.trim() })
      : t('No idea matches “{{query}}”.', { query: query.trim() })
    : filter.mine
      ? bug
        ? t('You have not reported a bug or said me too yet.')
        : t('You have not posted or upvoted an idea yet.')
      : bug
        ? t('No bugs have this status yet.')
        : t('No ideas have this status yet.');
  return (
    <div className="py-10 text-center" data-board-empty="">
      <p className="text-sm">{line}</p>
      {searching && (
        <>
          <p className="mt-1 text-sm text-muted">
            {bug
              ? t('Nobody has reported it yet. Report it, and others can say they see it too.')
              : t('Nobody has asked for it yet. Suggest it, and others can upvote it.')}
          </p>
          <Button className="mt-3" onClick={() => props.onPost(query.trim())}>
            {bug ? t('Report it') : t('Suggest it')}
          </Button>
        </>
      )}
    </div>
  );
}

export function BoardList(props: BoardListProps) {
  const t = useT();
  const { kind, filter, closed } = props;
  const bug = kind === 'bug';
  const page = props.page ?? EMPTY_PAGE;
  const hiddenCount = props.page === null;
  const Icon = bug ? Bug : Lightbulb;
  const setStatus = (status: IdeaStatus | null) => props.onFilter({ status });
  return (
    <div className="mx-auto max-w-3xl" data-board-list={kind}>
      <h1 className="sr-only">{bug ? t('Bugs') : t('Ideas board')}</h1>
      <div className={closed ? 'pointer-events-none opacity-60' : ''} aria-disabled={closed || undefined}>
        <div className="flex items-center justify-between gap-4">
          <Segmented
            label={t('Board')}
            value={kind}
            onChange={props.onKind}
            options={[
              { value: 'idea', label: t('Ideas') },
              { value: 'bug', label: t('Bugs') },
            ]}
          />
          <span className={closed ? 'pointer-events-auto' : ''}>
            <PostButton kind={kind} closed={closed} onPost={() => props.onPost('')} />
          </span>
        </div>
        <p className="mt-3 text-sm text-muted">
          {bug
            ? t('Report what looks or works wrong, and say me too to the bugs you see. The team reads every one and answers here.')
            : t('Suggest what we build next, and upvote the ideas you want most. The team reads every one and answers here.')}
        </p>
        <div role="group" aria-label={t('Status')} className="mt-5 flex flex-wrap gap-2" data-board-chips="">
          <Chip
            active={filter.status === null}
            disabled={closed}
            onClick={() => setStatus(null)}
            count={page.counts.all}
            hiddenCount={hiddenCount}
          >
            {t('All')}
          </Chip>
          {statusesOf(kind).map((status) => {
            const words = statusWords(kind, status);
            return (
              <Chip
                key={status}
                active={filter.status === status}
                disabled={closed}
                tip={t(words.meaning)}
                onClick={() => setStatus(filter.status === status ? null : status)}
                count={page.counts[status]}
                hiddenCount={hiddenCount}
              >
                <StatusDot kind={kind} status={status} />
                {t(words.label)}
              </Chip>
            );
          })}
        </div>
        <div className="mt-4 flex flex-wrap items-center gap-3">
          <TextField
            className="w-72"
            icon={<Search size={16} aria-hidden="true" />}
            aria-label={bug ? t('Search bugs') : t('Search ideas')}
            placeholder={bug ? t('Search bugs') : t('Search ideas')}
            value={filter.query}
            disabled={closed}
            onChange={(event) => props.onFilter({ query: event.target.value })}
            data-board-search=""
          />
          <Tooltip content={bug ? t('Only the bugs you reported or said me too to') : t('Only the ideas you posted or upvoted')}>
            <ToggleButton pressed={filter.mine} onChange={(mine) => props.onFilter({ mine })} disabled={closed}>
              {t('Mine')}
            </ToggleButton>
          </Tooltip>
          {props.stale && <Spinner label={t('Searching')} className="text-muted" />}
          <div className="ml-auto flex items-center gap-2">
            <span className="text-sm text-muted">{t('Sort by')}</span>
            <Segmented
              label={t('Sort by')}
              size="sm"
              value={filter.sort}
              onChange={(sort) => props.onFilter({ sort })}
              options={SORTS.map((sort) => ({ value: sort, label: t(SORT_LABELS[sort]) }))}
            />
          </div>
        </div>
      </div>
      {closed ? (
        <ClosedBody kind={kind} onOpenWebBoard={props.onOpenWebBoard} onReportBugElsewhere={props.onReportBugElsewhere} />
      ) : (
        <div className={`mt-4 ${props.stale ? 'opacity-60' : ''}`} data-board-body={props.body}>
          {props.body === 'reading' && (
            <p className="flex items-center justify-center gap-2 py-10 text-sm text-muted">
              <Spinner />
              {bug ? t('Reading the bugs…') : t('Reading the ideas…')}
            </p>
          )}
          {props.body === 'emptyBoard' && (
            <div className="py-10 text-center">
              <Icon size={32} className="mx-auto text-muted" aria-hidden="true" />
              <h2 className="mt-3 text-lg font-semibold">{bug ? t('No bugs reported') : t('No ideas yet')}</h2>
              <p className="mt-1 text-sm text-muted">
                {bug ? t('Good news, or tell us otherwise.') : t('Be the first: what would make Tarvo HUD better at your tables?')}
              </p>
              <div className="mt-4">
                <PostButton kind={kind} closed={false} onPost={() => props.onPost('')} />
              </div>
            </div>
          )}
          {props.body === 'posts' && (
            <ul className="rounded-xl border border-line">
              {props.posts.map((idea) => (
                <IdeaRow key={idea.id} idea={idea} myName={props.me?.name ?? null} onOpen={props.onOpen} onVote={props.onVote} />
              ))}
            </ul>
          )}
          {props.body === 'emptyOrError' && <EmptyOrError props={props} />}
          {props.body === 'posts' && props.more.cursor !== null && (
            <div className="mt-4 flex justify-center">
              <Button disabled={props.more.loading} onClick={props.more.onMore} icon={props.more.loading ? <Spinner /> : undefined}>
                {bug ? t('Show more bugs') : t('Show more ideas')}
              </Button>
            </div>
          )}
        </div>
      )}
      {!closed && props.me?.email && (
        <p className="mt-6 text-center text-xs text-muted">
          {bug
            ? t('When the team answers a bug you reported or said me too to, we email you at {{email}}.', { email: props.me.email })
            : t('When the team answers an idea you posted or upvoted, we email you at {{email}}.', { email: props.me.email })}
        </p>
      )}
    </div>
  );
}
