// The one object through which every screen calls the ideas board's commands, and the two
// outside actions (an e-mailed idea, the page on LaLiga's blocks). In a plain browser, outside
// the application's window, every wrapper answers from the sample board (`browserIdeas`,
// loaded on first use) and the outside actions open a new browser window.
import { callCommand } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import type { Attachment, Idea, IdeasMe, IdeaStatus, IdeaSummary, IdeasPage, IdeasQuery, Kind, NewIdea, Vote } from './ideasRecords';
import { LALIGA_BLOCKS_PAGE, SUPPORT_IDEA_MAIL } from './boardAddresses';

export interface IdeasCommands {
  available(): Promise<boolean>;
  me(): Promise<IdeasMe>;
  setName(name: string): Promise<IdeasMe>;
  list(query: IdeasQuery): Promise<IdeasPage>;
  similar(kind: Kind, title: string, description: string): Promise<IdeaSummary[]>;
  get(id: string): Promise<Idea>;
  post(idea: NewIdea): Promise<Idea>;
  attach(file: File): Promise<Attachment>;
  vote(id: string, voted: boolean): Promise<Vote>;
  follow(id: string, following: boolean): Promise<boolean>;
  reply(id: string, text: string, status: IdeaStatus, fixedIn: string | null): Promise<Idea>;
  os(): Promise<string>;
  emailIdea(): Promise<void>;
  openLaligaBlocks(): Promise<void>;
}

// The headers of an upload: the name percent-encoded, since a header holding anything but
// printable ASCII names the file "file"; the type, or bytes of no known type.
export function uploadOptions(file: Pick<File, 'name' | 'type'>): { fileName: string; fileType: string } {
  return { fileName: encodeURIComponent(file.name), fileType: file.type || 'application/octet-stream' };
}

const inApp: IdeasCommands = {
  available: () => callCommand<boolean>('ideas_available'),
  me: () => callCommand<IdeasMe>('ideas_me'),
  setName: (name) => callCommand<IdeasMe>('ideas_set_name', { name }),
  list: (query) => callCommand<IdeasPage>('ideas_list', { query }),
  similar: (kind, title, description) => callCommand<IdeaSummary[]>('ideas_similar', { kind, title, description }),
  get: (id) => callCommand<Idea>('idea_get', { id }),
  post: (idea) => callCommand<Idea>('idea_post', { idea }),
  attach: async (file) => callCommand<Attachment>('idea_attach', undefined, { bytes: await file.arrayBuffer(), ...uploadOptions(file) }),
  vote: (id, voted) => callCommand<Vote>('idea_vote', { id, voted }),
  follow: (id, following) => callCommand<boolean>('idea_follow', { id, following }),
  reply: (id, text, status, fixedIn) => callCommand<Idea>('idea_reply', { id, text, status, fixedIn }),
  os: () => callCommand<string>('ideas_os'),
  emailIdea: () => callCommand<void>('email_an_idea'),
  openLaligaBlocks: () => callCommand<void>('open_laliga_blocks'),
};

const KEYS = [
  'available',
  'me',
  'setName',
  'list',
  'similar',
  'get',
  'post',
  'attach',
  'vote',
  'follow',
  'reply',
  'os',
] as const satisfies readonly (keyof IdeasCommands)[];

type AnyCall = (...args: unknown[]) => Promise<unknown>;

let sample: Promise<IdeasCommands> | null = null;
function sampleBoard(): Promise<IdeasCommands> {
  sample ??= import('./browserIdeas').then((module) => module.browserIdeas());
  return sample;
}

function openOutside(address: string): Promise<void> {
  window.open(address, '_blank', 'noopener');
  return Promise.resolve();
}

// Each wrapper of `KEYS` made by `make`, with the two outside actions.
function wrappers(
  make: (key: (typeof KEYS)[number]) => AnyCall,
  outside: Pick<IdeasCommands, 'emailIdea' | 'openLaligaBlocks'>,
): IdeasCommands {
  return {
    ...(Object.fromEntries(KEYS.map((key) => [key, make(key)])) as unknown as Omit<IdeasCommands, keyof typeof outside>),
    ...outside,
  };
}

const inBrowser = wrappers(
  (key) =>
    (...args) =>
      sampleBoard().then((board) => (board[key] as AnyCall)(...args)),
  { emailIdea: () => openOutside(SUPPORT_IDEA_MAIL), openLaligaBlocks: () => openOutside(LALIGA_BLOCKS_PAGE) },
);

// The wrappers of this window: the core's commands in the application, the sample board in a
// plain browser.
export const ideasCommands: IdeasCommands = wrappers(
  (key) =>
    (...args) =>
      ((isDesktop() ? inApp : inBrowser)[key] as AnyCall)(...args),
  {
    emailIdea: () => (isDesktop() ? inApp : inBrowser).emailIdea(),
    openLaligaBlocks: () => (isDesktop() ? inApp : inBrowser).openLaligaBlocks(),
  },
);
