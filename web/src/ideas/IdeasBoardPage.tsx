// The ideas board page (route "ideas"): two sides, ideas and bugs, each a list with its own
// filter; one post at a time; the post form and, for the team, the reply form; and the panels
// of a board that is closed or out of reach. It reads the board through `boardStore` and calls
// it through the command wrappers, both of which outlive it; everything else starts afresh at
// each opening with the shell's inputs.
import { useCallback, useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { useT } from '../i18n';
import { Spinner } from '../kit/Spinner';
import { logFailure } from '../platform/logging';
import { useSettledValue } from '../platform/useSettledValue';
import { BoardList } from './BoardList';
import { ErrorPanel, type PanelPlace } from './BoardPanels';
import { BoardWordsScope } from './BoardPieces';
import {
  listBody,
  mergePost,
  moreCursor,
  queryInEffect,
  searchKey,
  shownPosts,
  shownView,
  sideChanged,
  voteState,
  wishedVote,
  type BoardView,
  type ExtraPages,
} from './boardRules';
import {
  boardStore as defaultStore,
  DEFAULT_FILTER,
  errorText,
  listKey,
  queryOfKey,
  type BoardFilter,
  type BoardStore,
} from './boardStore';
import { displayScale } from './formRules';
import { ideasCommands, type IdeasCommands } from './ideasCommands';
import { EMPTY_PAGE, type IdeaStatus, type IdeaSummary, type IdeasPage, type Kind, type NewIdea, type Vote } from './ideasRecords';
import { IdeaView, type OpenPost } from './IdeaView';
import { PostForm } from './PostForm';

export const SEARCH_WAIT_MS = 300;

export interface IdeasBoardPageProps {
  defaultKind?: Kind;
  defaultView?: BoardView;
  // Given when the shell opened the page from Help & Feedback: goes back there.
  onLeave?: () => void;
  version?: string | null;
  country: string | null;
  timeZone?: string | null;
  onOpenWebBoard: () => void;
  onReportBugElsewhere: () => void;
  store?: BoardStore;
  commands?: IdeasCommands;
}

type VoteFields = Pick<IdeaSummary, 'votes' | 'voted' | 'following'>;

export function IdeasBoardPage(props: IdeasBoardPageProps) {
  const t = useT();
  const store = props.store ?? defaultStore;
  const commands = props.commands ?? ideasCommands;
  const board = useSyncExternalStore(store.subscribe, store.snapshot);
  const [kind, setKind] = useState<Kind>(props.defaultKind ?? 'idea');
  const [view, setView] = useState<BoardView>(props.defaultView ?? { page: 'list' });
  // The form's cancel leaves the page while it is the form the shell opened from Help.
  const [formFromHelp, setFormFromHelp] = useState(props.onLeave !== undefined && props.defaultView?.page === 'new');
  const [filters, setFilters] = useState<Record<Kind, BoardFilter>>({ idea: DEFAULT_FILTER, bug: DEFAULT_FILTER });
  const [extra, setExtra] = useState<ExtraPages | null>(null);
  const [moreLoading, setMoreLoading] = useState(false);
  const [open, setOpen] = useState<OpenPost | null>(() =>
    props.defaultView?.page === 'idea' ? { id: props.defaultView.id, idea: null, error: null } : null,
  );
  const [os, setOs] = useState<string | null>(null);
  const [watchTurn, setWatchTurn] = useState(0);
  const [lastShown, setLastShown] = useState<IdeasPage | null>(null);
  const top = useRef<HTMLDivElement>(null);
  // The number of the latest post read asked: an answer for a post the user left is dropped.
  const reading = useRef(0);
  const version = props.version ?? null;

  useEffect(() => {
    void store.start();
    commands.os().then(
      (text) => setOs(typeof text === 'string' ? text : null),
      () => {},
    );
  }, [store, commands]);
  useEffect(() => {
    if (board.available === true) store.readMe();
  }, [board.available, store]);

  const filter = filters[kind];
  const settled = useSettledValue(searchKey(kind, filter.query), SEARCH_WAIT_MS, sideChanged);
  const query = queryInEffect(kind, filter.query, settled).trim();
  const key = listKey(kind, { ...filter, query });
  useEffect(() => {
    if (board.available !== true) return;
    return store.watch(key);
  }, [store, key, board.available, watchTurn]);

  const entry = board.lists[key];
  if (entry?.page && entry.page !== lastShown) setLastShown(entry.page);
  const stale = entry === undefined && lastShown !== null;
  const page = entry?.page ?? (entry ? null : lastShown);
  const body = listBody(entry, lastShown, { query, mine: filter.mine });
  const posts = entry?.page ? shownPosts(entry.page, extra, key) : (page?.ideas ?? []);

  useEffect(() => {
    top.current?.scrollIntoView({ block: 'start' });
  }, [view, open?.id]);

  // A post's fields, wherever it shows: the store's lists, the extra pages, the open post.
  const merge = useCallback(
    (id: string, fields: Partial<Pick<IdeaSummary, 'votes' | 'voted' | 'following' | 'status' | 'fixedIn'>>) => {
      store.patch(id, fields);
      setExtra((e) => e && { ...e, ideas: e.ideas.map((idea) => mergePost(idea, id, fields)) });
      setOpen((o) => (o?.idea?.id === id ? { ...o, idea: { ...o.idea, ...fields } } : o));
    },
    [store],
  );

  const current = (id: string): VoteFields | null => {
    if (open?.idea?.id === id) return open.idea;
    return posts.find((idea) => idea.id === id) ?? null;
  };

  const vote = (id: string, wish: boolean) => {
    const post = current(id);
    if (!post || post.voted === wish) return;
    const before = voteState(post);
    merge(id, wishedVote(before, wish));
    commands.vote(id, wish).then(
      (answer) => merge(id, voteState(answer)),
      (error) => {
        logFailure('Could not vote on an idea', error);
        merge(id, before);
      },
    );
  };

  const follow = (id: string, wish: boolean) => {
    const post = current(id);
    if (!post || post.following === wish) return;
    const before = post.following;
    merge(id, { following: wish });
    commands.follow(id, wish).then(
      (following) => merge(id, { following: following === true }),
      (error) => {
        logFailure('Could not change the emails about an idea', error);
        merge(id, { following: before });
      },
    );
  };

  // The vote of a similar post in the form: the form shows it and puts it back itself.
  const formVote = (id: string, wish: boolean): Promise<Vote> =>
    commands.vote(id, wish).then(
      (answer) => {
        merge(id, voteState(answer));
        return answer;
      },
      (error: unknown) => {
        logFailure('Could not vote on an idea', error);
        throw error;
      },
    );

  // Reads the post; its answer counts while no other post read or view change came since.
  const fetchPost = useCallback(
    (id: string, turn: number) => {
      commands.get(id).then(
        (idea) => {
          if (reading.current === turn) setOpen({ id, idea, error: null });
        },
        (error) => {
          if (reading.current === turn) setOpen({ id, idea: null, error: errorText(error) });
        },
      );
    },
    [commands],
  );
  const readPost = (id: string) => {
    setOpen({ id, idea: null, error: null });
    fetchPost(id, ++reading.current);
  };

  const go = (next: BoardView) => {
    if (next.page === 'idea') {
      if (open?.id !== next.id || !open.idea) readPost(next.id);
    } else {
      reading.current += 1;
      setOpen(null);
    }
    setView(next);
  };

  // The post the page was opened on is read at once.
  const firstPost = props.defaultView?.page === 'idea' ? props.defaultView.id : null;
  useEffect(() => {
    if (firstPost !== null) fetchPost(firstPost, ++reading.current);
  }, [firstPost, fetchPost]);

  const startPost = (title: string) => {
    setFormFromHelp(false);
    go({ page: 'new', title });
  };
  const toList = () => go({ page: 'list' });
  const cancelForm = () => {
    if (formFromHelp && props.onLeave) props.onLeave();
    else toList();
  };

  const postIdea = async (idea: NewIdea, name: string | null): Promise<string | null> => {
    try {
      if (name !== null) store.setMe(await commands.setName(name));
      const posted = await commands.post(idea);
      reading.current += 1;
      setOpen({ id: posted.id, idea: posted, error: null });
      setView({ page: 'idea', id: posted.id, justPosted: true });
      setExtra(null);
      store.readMe();
      setWatchTurn((n) => n + 1);
      return null;
    } catch (error) {
      return errorText(error);
    }
  };

  const replyTo = async (text: string, status: IdeaStatus, fixedIn: string | null): Promise<string | null> => {
    if (view.page !== 'idea') return null;
    const id = view.id;
    try {
      const idea = await commands.reply(id, text, status, fixedIn);
      setOpen({ id, idea, error: null });
      store.patch(id, { status: idea.status, fixedIn: idea.fixedIn });
      setExtra((e) => e && { ...e, ideas: e.ideas.map((post) => mergePost(post, id, { status: idea.status, fixedIn: idea.fixedIn })) });
      return null;
    } catch (error) {
      return errorText(error);
    }
  };

  const showMore = () => {
    // While the list on screen is still the previous filter's, there is nothing to continue.
    const cursor = moreCursor(entry, extra, key);
    if (moreLoading) return;
    if (cursor === null) return;
    setMoreLoading(true);
    commands.list({ ...queryOfKey(key), cursor }).then(
      (more) => {
        setExtra((e) => ({ key, ideas: [...(e?.key === key ? e.ideas : []), ...more.ideas], nextCursor: more.nextCursor }));
        setMoreLoading(false);
      },
      (error) => {
        logFailure('Could not read more ideas', error);
        setMoreLoading(false);
      },
    );
  };

  const tryAgain = () => {
    store.readMe();
    setWatchTurn((n) => n + 1);
  };
  const openLaliga = () => {
    commands.openLaligaBlocks().catch((error) => logFailure('Could not open the website', error));
  };
  const place: PanelPlace = { kind, country: props.country, version, onRetry: tryAgain, onOpenLaliga: openLaliga };

  const shown = shownView(board, view);
  const listProps = {
    kind,
    onKind: (next: Kind) => {
      setKind(next);
      setExtra(null);
    },
    filter,
    onFilter: (change: Partial<BoardFilter>) => setFilters((all) => ({ ...all, [kind]: { ...all[kind], ...change } })),
    page,
    body,
    stale,
    error: entry?.error ?? null,
    posts,
    query,
    more: { cursor: moreCursor(entry, extra, key), loading: moreLoading, onMore: showMore },
    me: board.me,
    onOpen: (id: string) => go({ page: 'idea', id }),
    onVote: vote,
    onPost: startPost,
    place,
    onOpenWebBoard: props.onOpenWebBoard,
    onReportBugElsewhere: props.onReportBugElsewhere,
  };

  let content = null;
  if (shown === 'closed') {
    content = <BoardList {...listProps} closed page={EMPTY_PAGE} body="emptyBoard" stale={false} error={null} posts={[]} />;
  } else if (shown === 'accountError' && board.meError !== null) {
    content = (
      <div className="mx-auto max-w-3xl">
        <ErrorPanel error={board.meError} place={place} dashed heading={kind === 'bug' ? t('Bugs') : t('Ideas board')} />
      </div>
    );
  } else if (shown === 'formLoading') {
    content = (
      <p className="flex justify-center py-10">
        <Spinner label={t('Loading')} />
      </p>
    );
  } else if (shown === 'form' && view.page === 'new' && board.me) {
    content = (
      <PostForm
        key={kind}
        kind={kind}
        system={{ version, os, scale: displayScale(window.devicePixelRatio) }}
        me={board.me}
        firstTitle={view.title}
        similar={commands.similar}
        attach={commands.attach}
        onVote={formVote}
        onOpen={(id) => go({ page: 'idea', id })}
        onPost={postIdea}
        onCancel={cancelForm}
        backLabel={formFromHelp && props.onLeave ? t('Help & Feedback') : null}
      />
    );
  } else if (shown === 'idea') {
    content = (
      <IdeaView
        kind={open?.idea?.kind ?? kind}
        open={open}
        justPosted={view.page === 'idea' && view.justPosted === true}
        onCloseBanner={() => {
          if (view.page === 'idea') setView({ page: 'idea', id: view.id });
        }}
        me={board.me}
        version={version}
        onBack={toList}
        onVote={vote}
        onFollow={follow}
        onRetry={() => {
          if (view.page === 'idea') readPost(view.id);
        }}
        onReply={replyTo}
        place={place}
      />
    );
  } else if (shown === 'list') {
    content = <BoardList {...listProps} closed={false} />;
  }

  return (
    <BoardWordsScope timeZone={props.timeZone ?? null}>
      <div ref={top} data-ideas-board={shown}>
        {content}
      </div>
    </BoardWordsScope>
  );
}
