// The sample board of a plain browser, outside the application's window (development only):
// made-up ideas and bug reports in memory, 20 posts a page, every answer after 150 ms, with the
// board's own rules for names, uploads, votes, follows and replies. Its contents are free.
import type { IdeasCommands } from './ideasCommands';
import {
  EMPTY_COUNTS,
  statusesOf,
  type Attachment,
  type Idea,
  type IdeasMe,
  type IdeaStatus,
  type IdeaSummary,
  type IdeasPage,
  type IdeasQuery,
  type Kind,
  type NewIdea,
  type Person,
  type StatusCounts,
} from './ideasRecords';

export const SAMPLE_PAGE_SIZE = 20;
export const SAMPLE_DELAY_MS = 150;

const PEOPLE: Person[] = [
  { name: 'RiverRat', team: false },
  { name: 'Mara K.', team: false },
  { name: 'nitfolder', team: false },
  { name: 'Jonas', team: false },
  { name: 'ÉlodieP', team: false },
  { name: '1234', team: false },
  { name: 'Tarvo team', team: true },
];

const IDEA_TITLES = [
  'A hotkey to hide every HUD at once',
  'Show the pot odds on the table bar',
  'Colour the VPIP by sample size',
  'Export a session as a picture',
  'Notes that follow a player across sites',
  'A dark felt for the replayer',
  'Filter hands by effective stack',
  'Let me pin a stat to the top of the panel',
  'Tag hands while I play',
  'Compare two sessions side by side',
  'A weekly e-mail of my results',
  'Show the 3-bet range of a player',
  'Sort players by hands together',
  'Keep the HUD off the chat box',
  'A compact HUD for 9-max',
];
const BUG_TITLES = [
  'The HUD covers the chat on Windows',
  'Replay skips the river on split pots',
  'Import stops at a damaged archive',
  'Stats reset after a restart',
  'Panel flickers when the table moves',
  'Wrong seat for the hero at 6-max',
  'Search ignores accents',
  'Dashboard is empty after a backup',
];
const TEXT =
  'It would help at busy tables.\nWhen several tables are open the panels get in the way, and one key would clear them all until I press it again.';

function sampleIdeas(now: number): Idea[] {
  const ideas: Idea[] = [];
  const make = (kind: Kind, titles: string[], count: number) => {
    const statuses = statusesOf(kind);
    for (let i = 0; i < count; i++) {
      const author = PEOPLE[i % (PEOPLE.length - 1)];
      const status: IdeaStatus = statuses[i % statuses.length];
      const createdMs = now - (i + 1) * 7_200_000 * (kind === 'bug' ? 3 : 1);
      const replied = i % 4 === 1;
      ideas.push({
        id: `${kind}-${i + 1}`,
        kind,
        title: `${titles[i % titles.length]}${i >= titles.length ? ` (${Math.floor(i / titles.length) + 1})` : ''}`,
        description: TEXT,
        author,
        createdMs,
        votes: (count - i) * 3 + 1,
        voted: i % 5 === 0,
        following: i % 5 === 0,
        status,
        fixedIn: status === 'fixed' ? '1.2.0' : null,
        attachments: [],
        updates: replied
          ? [
              {
                kind: 'status',
                author: PEOPLE[PEOPLE.length - 1],
                atMs: createdMs + 3_600_000,
                to: status,
                fixedIn: status === 'fixed' ? '1.2.0' : null,
              },
              {
                kind: 'reply',
                author: PEOPLE[PEOPLE.length - 1],
                atMs: createdMs + 3_700_000,
                text: 'Thanks, we see it.\nIt is on our list.',
                emailed: 4,
              },
            ]
          : [],
        voters: PEOPLE.slice(0, (i % 4) + 1),
        followers: (i % 4) + 2,
        reportedWith: kind === 'bug' ? { version: '1.1.0', os: 'Windows 11', scale: 125 } : null,
        seenOn: kind === 'bug' ? { os: [{ name: 'Windows 11', count: 3 }], versions: [{ name: '1.1.0', count: 3 }] } : null,
      });
    }
  };
  make('idea', IDEA_TITLES, 45);
  make('bug', BUG_TITLES, 25);
  return ideas;
}

function summaryOf(idea: Idea): IdeaSummary {
  const replies = idea.updates.filter((update) => update.kind === 'reply' && update.author.team);
  const image = idea.attachments.find((attachment) => attachment.contentType.startsWith('image/'));
  return {
    id: idea.id,
    kind: idea.kind,
    title: idea.title,
    excerpt: idea.description.slice(0, 140),
    author: idea.author,
    createdMs: idea.createdMs,
    votes: idea.votes,
    voted: idea.voted,
    following: idea.following,
    status: idea.status,
    fixedIn: idea.fixedIn,
    attachments: idea.attachments.length,
    thumbnailUrl: image?.url ?? null,
    teamReplies: replies.length,
    lastTeamReplyMs: replies.length > 0 ? replies[replies.length - 1].atMs : null,
  };
}

const words = (text: string) =>
  text
    .toLowerCase()
    .split(/\W+/u)
    .filter((word) => word.length > 2);

export function browserIdeas(now = Date.now()): IdeasCommands {
  const ideas = sampleIdeas(now);
  let me: IdeasMe = { name: null, email: 'you@example.invalid', team: true };
  let nextId = 1;
  const uploads: Attachment[] = [];
  const later = <T>(answer: () => T): Promise<T> =>
    new Promise((resolve, reject) =>
      setTimeout(() => {
        try {
          resolve(answer());
        } catch (error) {
          reject(error instanceof Error ? error.message : String(error));
        }
      }, SAMPLE_DELAY_MS),
    );
  const find = (id: string): Idea => {
    const idea = ideas.find((one) => one.id === id);
    if (!idea) throw new Error('That is no longer on the board.');
    return idea;
  };
  const mine = (idea: Idea) => idea.voted || (me.name !== null && idea.author.name === me.name);

  const list = (query: IdeasQuery): IdeasPage => {
    const q = query.query.trim().toLowerCase();
    const matching = ideas.filter(
      (idea) =>
        idea.kind === query.kind && (!q || `${idea.title} ${idea.description}`.toLowerCase().includes(q)) && (!query.mine || mine(idea)),
    );
    const counts: StatusCounts = { ...EMPTY_COUNTS, all: matching.length };
    for (const idea of matching) counts[idea.status] += 1;
    const listed = matching.filter((idea) => query.status === null || idea.status === query.status);
    const order =
      query.sort === 'top'
        ? (a: Idea, b: Idea) => b.votes - a.votes
        : query.sort === 'new'
          ? (a: Idea, b: Idea) => b.createdMs - a.createdMs
          : (a: Idea, b: Idea) => (b.updates.at(-1)?.atMs ?? b.createdMs) - (a.updates.at(-1)?.atMs ?? a.createdMs);
    listed.sort(order);
    const from = Number(query.cursor ?? 0) || 0;
    const to = from + SAMPLE_PAGE_SIZE;
    return { ideas: listed.slice(from, to).map(summaryOf), counts, nextCursor: to < listed.length ? String(to) : null };
  };

  const wrappers: IdeasCommands = {
    available: () => later(() => true),
    me: () => later(() => me),
    setName: (name) =>
      later(() => {
        const trimmed = name.trim();
        const length = [...trimmed].length;
        if (length < 3 || length > 24) throw new Error('A name of 3 to 24 characters.');
        me = { ...me, name: trimmed };
        return me;
      }),
    list: (query) => later(() => list(query)),
    similar: (kind, title) =>
      later(() => {
        const wanted = new Set(words(title));
        return ideas
          .filter((idea) => idea.kind === kind && words(idea.title).some((word) => wanted.has(word)))
          .slice(0, 3)
          .map(summaryOf);
      }),
    get: (id) => later(() => structuredClone(find(id))),
    post: (idea: NewIdea) =>
      later(() => {
        const author: Person = { name: me.name ?? 'You', team: me.team };
        const made: Idea = {
          id: `new-${nextId++}`,
          kind: idea.kind,
          title: idea.title,
          description: idea.description,
          author,
          createdMs: Date.now(),
          votes: 1,
          voted: true,
          following: idea.follow,
          status: 'review',
          fixedIn: null,
          attachments: uploads.filter((upload) => idea.attachmentIds.includes(upload.id)),
          updates: [],
          voters: [],
          followers: 1,
          reportedWith: idea.kind === 'bug' ? { version: null, os: 'Browser', scale: idea.scale } : null,
          seenOn: null,
        };
        ideas.unshift(made);
        return structuredClone(made);
      }),
    attach: (file) =>
      later(() => {
        if (file.size > 10_000_000) throw new Error('That file is over 10 MB.');
        const attachment: Attachment = {
          id: `upload-${nextId++}`,
          name: file.name,
          bytes: file.size,
          contentType: file.type || 'application/octet-stream',
          url: URL.createObjectURL(file),
        };
        uploads.push(attachment);
        return attachment;
      }),
    vote: (id, voted) =>
      later(() => {
        const idea = find(id);
        if (idea.voted !== voted) idea.votes += voted ? 1 : -1;
        idea.voted = voted;
        if (voted) idea.following = true;
        return { votes: idea.votes, voted: idea.voted, following: idea.following };
      }),
    follow: (id, following) =>
      later(() => {
        find(id).following = following;
        return following;
      }),
    reply: (id, text, status, fixedIn) =>
      later(() => {
        const idea = find(id);
        const author: Person = { name: me.name ?? 'Team', team: true };
        if (status !== idea.status || (fixedIn ?? null) !== idea.fixedIn) {
          idea.updates.push({ kind: 'status', author, atMs: Date.now(), to: status, fixedIn });
          idea.status = status;
          idea.fixedIn = status === 'fixed' ? fixedIn : null;
        }
        if (text.trim()) idea.updates.push({ kind: 'reply', author, atMs: Date.now(), text: text.trim(), emailed: idea.followers });
        return structuredClone(idea);
      }),
    os: () => later(() => 'Browser'),
    emailIdea: () => Promise.resolve(),
    openLaligaBlocks: () => Promise.resolve(),
  };
  return wrappers;
}
