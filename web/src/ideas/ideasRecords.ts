// The ideas board's records as the core's commands answer and take them, with the statuses of
// each side of the board.

export type Kind = 'idea' | 'bug';
export type IdeaStatus = 'review' | 'planned' | 'progress' | 'shipped' | 'declined' | 'confirmed' | 'fixed' | 'cantReproduce' | 'notBug';
export type IdeasSort = 'top' | 'new' | 'updated';

export const IDEA_STATUSES: readonly IdeaStatus[] = ['review', 'planned', 'progress', 'shipped', 'declined'];
export const BUG_STATUSES: readonly IdeaStatus[] = ['review', 'confirmed', 'progress', 'fixed', 'cantReproduce', 'notBug'];
export const SORTS: readonly IdeasSort[] = ['top', 'new', 'updated'];

export function statusesOf(kind: Kind): readonly IdeaStatus[] {
  return kind === 'bug' ? BUG_STATUSES : IDEA_STATUSES;
}

export interface Person {
  name: string;
  team: boolean;
}

export interface Attachment {
  id: string;
  name: string;
  bytes: number;
  contentType: string;
  url: string;
}

export type Update =
  | { kind: 'status'; author: Person; atMs: number; to: IdeaStatus; fixedIn: string | null }
  | { kind: 'reply'; author: Person; atMs: number; text: string; emailed: number };

export interface Tally {
  name: string;
  count: number;
}

export interface System {
  version: string | null;
  os: string | null;
  scale: number | null;
}

export interface SeenOn {
  os: Tally[];
  versions: Tally[];
}

// What a post and its list form share.
interface PostFields {
  id: string;
  kind: Kind;
  title: string;
  author: Person;
  createdMs: number;
  votes: number;
  voted: boolean;
  following: boolean;
  status: IdeaStatus;
  fixedIn: string | null;
}

export interface Idea extends PostFields {
  description: string;
  attachments: Attachment[];
  updates: Update[];
  voters: Person[];
  followers: number;
  reportedWith: System | null;
  seenOn: SeenOn | null;
}

// A post in a list: the opening of its description, how many attachments, an image to show
// small, and the team's replies counted.
export interface IdeaSummary extends PostFields {
  excerpt: string;
  attachments: number;
  thumbnailUrl: string | null;
  teamReplies: number;
  lastTeamReplyMs: number | null;
}

export type StatusCounts = Record<'all' | IdeaStatus, number>;

export interface IdeasPage {
  ideas: IdeaSummary[];
  counts: StatusCounts;
  nextCursor: string | null;
}

export interface IdeasMe {
  name: string | null;
  email: string;
  team: boolean;
}

export interface Vote {
  votes: number;
  voted: boolean;
  following: boolean;
}

export interface IdeasQuery {
  kind: Kind;
  status: IdeaStatus | null;
  sort: IdeasSort;
  query: string;
  mine: boolean;
  cursor: string | null;
}

export interface NewIdea {
  kind: Kind;
  title: string;
  description: string;
  attachmentIds: string[];
  follow: boolean;
  scale: number | null;
}

export const EMPTY_COUNTS: StatusCounts = {
  all: 0,
  review: 0,
  planned: 0,
  progress: 0,
  shipped: 0,
  declined: 0,
  confirmed: 0,
  fixed: 0,
  cantReproduce: 0,
  notBug: 0,
};

export const EMPTY_PAGE: IdeasPage = { ideas: [], counts: EMPTY_COUNTS, nextCursor: null };
