import type { IdeaSummary } from './ideasRecords';

// A post as a list of the board gives it, for the tests: fields not named take plain values.
export function postSummary(id: string, fields: Partial<IdeaSummary> = {}): IdeaSummary {
  return {
    id,
    kind: 'idea',
    title: `Post ${id}`,
    excerpt: '',
    author: { name: 'Ann', team: false },
    createdMs: 0,
    votes: 1,
    voted: false,
    following: false,
    status: 'review',
    fixedIn: null,
    attachments: 0,
    thumbnailUrl: null,
    teamReplies: 0,
    lastTeamReplyMs: null,
    ...fields,
  };
}
