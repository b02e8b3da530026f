import fc from 'fast-check';
import i18next from 'i18next';
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { beforeAll, describe, expect, it } from 'vitest';
import { englishForTests } from '../hud/testSetup';
import { PLAYER_COLORS } from '../replay/playerLooks';
import {
  avatarColor,
  avatarColorIndex,
  fileSizeText,
  hasVersion,
  initials,
  listBody,
  moreCursor,
  paragraphs,
  queryInEffect,
  searchKey,
  shownPosts,
  shownView,
  sideChanged,
  systemLine,
  votersLine,
  wishedVote,
  type BoardView,
} from './boardRules';
import { uploadOptions } from './ideasCommands';
import { IdeaRow } from './IdeaRow';
import { IdeaView } from './IdeaView';
import { EMPTY_COUNTS, type Idea, type IdeasPage } from './ideasRecords';
import { rememberingSentences } from './BoardPieces';
import { PostForm } from './PostForm';
import { postSummary } from './testPosts';

beforeAll(englishForTests);

const pageOf = (ids: string[], all = ids.length, nextCursor: string | null = null): IdeasPage => ({
  ideas: ids.map((id) => postSummary(id)),
  counts: { ...EMPTY_COUNTS, all },
  nextCursor,
});
const ME = { name: 'Ann', email: 'a@b.invalid', team: false };

describe('what the board page shows', () => {
  const list: BoardView = { page: 'list' };
  const form: BoardView = { page: 'new', title: '' };
  const post: BoardView = { page: 'idea', id: '7' };
  it.each([
    [{ available: null, me: null, meError: null }, form, 'nothing'],
    [{ available: false, me: ME, meError: 'x' }, post, 'closed'],
    [{ available: true, me: null, meError: 'x' }, form, 'accountError'],
    [{ available: true, me: ME, meError: 'x' }, form, 'form'],
    [{ available: true, me: null, meError: null }, form, 'formLoading'],
    [{ available: true, me: null, meError: null }, post, 'idea'],
    [{ available: true, me: ME, meError: null }, list, 'list'],
  ] as const)('%j on %j shows %s', (store, view, shown) => {
    expect(shownView(store, view)).toBe(shown);
  });

  it.each([
    // The waited query while it belongs to the side on screen.
    ['idea', 'hot keys', searchKey('idea', 'hot'), 'hot'],
    ['idea', 'hot keys', searchKey('idea', 'hot keys'), 'hot keys'],
    // The typed one right after the side changed, whatever the other side waited for.
    ['bug', 'crash', searchKey('idea', 'crash'), 'crash'],
    ['bug', '', searchKey('idea', 'hot'), ''],
    // "idea:" is not the side "i".
    ['i', 'x', searchKey('idea', 'y'), 'x'],
  ])('on the side %s, typed %j and waited %j, the query is %j', (kind, typed, settled, query) => {
    expect(queryInEffect(kind, typed, settled)).toBe(query);
  });

  it.each([
    [searchKey('idea', ''), searchKey('bug', ''), true],
    [searchKey('bug', 'crash'), searchKey('idea', 'crash'), true],
    [searchKey('idea', ''), searchKey('idea', 'h'), false],
    [searchKey('idea', 'a:b'), searchKey('idea', 'a:c'), false],
  ])('from %j to %j the side changed: %s', (shown, next, changed) => {
    expect(sideChanged(shown, next)).toBe(changed);
  });

  it.each([
    [undefined, null, {}, 'reading'],
    [undefined, pageOf(['1']), {}, 'posts'],
    [{ page: pageOf([]), error: null }, null, {}, 'emptyBoard'],
    [{ page: pageOf([]), error: null }, null, { mine: true }, 'emptyOrError'],
    [{ page: pageOf([]), error: null }, null, { query: 'hud' }, 'emptyOrError'],
    [{ page: pageOf([], 4), error: null }, null, {}, 'emptyOrError'],
    [{ page: null, error: 'gone' }, pageOf(['1']), {}, 'emptyOrError'],
    [{ page: pageOf(['2']), error: null }, pageOf(['1']), {}, 'posts'],
  ] as const)('the list %j, shown %j, filter %j: %s', (entry, shown, filter, body) => {
    expect(listBody(entry, shown, { query: '', mine: false, ...filter })).toBe(body);
  });
});

describe('show more', () => {
  const key = 'K';
  it('continues from the extra pages, else the first page, and from nothing while the previous filter shows', () => {
    const entry = { page: pageOf(['1', '2'], 5, 'c1'), error: null };
    expect(moreCursor(entry, null, key)).toBe('c1');
    expect(moreCursor(entry, { key, ideas: [], nextCursor: 'c2' }, key)).toBe('c2');
    expect(moreCursor(entry, { key, ideas: [], nextCursor: null }, key)).toBeNull();
    expect(moreCursor(entry, { key: 'other', ideas: [], nextCursor: 'c9' }, key)).toBe('c1');
    expect(moreCursor(undefined, { key, ideas: [], nextCursor: 'c2' }, key)).toBeNull();
    expect(moreCursor({ page: null, error: 'x' }, null, key)).toBeNull();
  });

  it('shows once a post that moved from the first page to the next between two loads', () => {
    const first = pageOf(['1', '2', '3']);
    const extra = { key, ideas: ['3', '4', '4', '5'].map((id) => postSummary(id)), nextCursor: null };
    expect(shownPosts(first, extra, key).map((idea) => idea.id)).toEqual(['1', '2', '3', '4', '5']);
    expect(shownPosts(first, { ...extra, key: 'other' }, key).map((idea) => idea.id)).toEqual(['1', '2', '3']);
  });
});

describe('votes shown at once', () => {
  it.each([
    [{ votes: 3, voted: false, following: false }, true, { votes: 4, voted: true, following: true }],
    [{ votes: 4, voted: true, following: true }, false, { votes: 3, voted: false, following: true }],
    [{ votes: 4, voted: true, following: false }, false, { votes: 3, voted: false, following: false }],
    [{ votes: 0, voted: true, following: false }, false, { votes: 0, voted: false, following: false }],
  ])('%j wishing %s shows %j', (current, wish, shown) => {
    expect(wishedVote(current, wish)).toEqual(shown);
  });

  it.each([
    [
      { votes: 0, voted: false, voters: [] },
      { names: '', others: 0 },
    ],
    [
      { votes: 1, voted: true, voters: [{ name: 'Ann', team: false }] },
      { names: 'you', others: 0 },
    ],
    [
      {
        votes: 7,
        voted: true,
        voters: [
          { name: 'Ann', team: false },
          { name: 'Bo', team: false },
          { name: 'Cy', team: false },
        ],
      },
      { names: 'you, Bo', others: 5 },
    ],
    [
      { votes: 3, voted: false, voters: [{ name: 'Bo', team: false }] },
      { names: 'Bo', others: 2 },
    ],
  ])('voters %j are named %j', (idea, line) => {
    expect(votersLine(idea, 'Ann', 'you')).toMatchObject(line);
  });
});

describe('the display rules', () => {
  it.each([
    ['1.2.0', '1.2.0', true],
    ['1.10.0', '1.2.0', true],
    ['1.2', '1.2.0', true],
    ['1.1.9', '1.2.0', false],
    ['2.0.0-beta', '1.9.9', true],
    ['1.2.0', '1.2.1', false],
    ['x.y', '0.0.0', true],
  ])('the app at %s has the fix of %s: %s', (version, fixedIn, has) => {
    expect(hasVersion(version, fixedIn)).toBe(has);
  });

  it.each([
    ['Sharky Ann', 'SH'],
    ['élodie', 'ÉL'],
    ['1234', '?'],
    ['x', 'X'],
    ['J.-P. 77', 'JP'],
    ['', '?'],
  ])('%j has the initials %j', (name, shown) => {
    expect(initials(name)).toBe(shown);
  });

  it('colours a name by its code points, always the same way', () => {
    // h = ((0 × 31 + 65) × 31 + 66) = 2081; 2081 mod 8 = 1.
    expect(avatarColorIndex('AB')).toBe(1);
    expect(avatarColor('AB')).toBe(PLAYER_COLORS[1]);
    // An astral character counts once, by its first UTF-16 unit.
    expect(avatarColorIndex('😀')).toBe(0xd83d % 8);
    // A long name stays within 2^32.
    fc.assert(fc.property(fc.string(), (name) => avatarColorIndex(name) === avatarColorIndex(name) && avatarColorIndex(name) < 8));
  });

  it.each([
    [0, '1 KB'],
    [1499, '1 KB'],
    [999_499, '999 KB'],
    [999_999, '1,000 KB'],
    [1_000_000, '1.0 MB'],
    [10_000_000, '10.0 MB'],
  ])('%d bytes are %s', (bytes, text) => {
    expect(fileSizeText(bytes, 'en')).toBe(text);
  });

  it.each([
    [{ version: '1.2.0', os: 'Windows 11', scale: 125 }, 'Tarvo HUD 1.2.0 · Windows 11 · 125%'],
    [{ version: null, os: 'Linux', scale: null }, 'Linux'],
    [{ version: null, os: null, scale: 100 }, '100%'],
  ])('the system %j reads %s', (system, line) => {
    expect(systemLine(system)).toBe(line);
  });

  it('splits a text into paragraphs at every run of line breaks', () => {
    expect(paragraphs('One\n\n\nTwo\r\nThree\n')).toEqual(['One', 'Two', 'Three']);
  });

  it('sends a file name percent-encoded, and a type or bytes of no known type', () => {
    expect(uploadOptions({ name: 'é.png', type: 'image/png' })).toEqual({ fileName: '%C3%A9.png', fileType: 'image/png' });
    expect(uploadOptions({ name: 'a b', type: '' })).toEqual({ fileName: 'a%20b', fileType: 'application/octet-stream' });
  });
});

describe('English singulars of the counted sentences', () => {
  it.each([
    ['Me too: {{count}} players see it', 'Me too: 1 player sees it'],
    ['Upvote: {{count}} votes', 'Upvote: 1 vote'],
    ['Upvoted by {{names}} and {{count}} others', 'Upvoted by Bo and 1 other'],
    ['{{count}} team replies {{ago}}', '1 team reply today'],
    ['Up to {{count}} files: the rest were left out.', 'Up to 1 file: the rest were left out.'],
    ['{{count}} ideas like yours are already here', '1 idea like yours is already here'],
    ['Emailed to the {{count}} people following this bug', 'Emailed to the 1 person following this bug'],
  ])('%s with 1', (key, text) => {
    expect(i18next.t(key, { count: 1, names: 'Bo', ago: 'today' })).toBe(text);
    expect(i18next.t(key, { count: 2, names: 'Bo', ago: 'today' })).not.toBe(text);
  });
});

// Names, titles and texts come from other users: whatever they hold, the markup around them is
// the same as around a plain word.
describe('outside text is shown as text', () => {
  const tags = (markup: string) => markup.match(/<[a-zA-Z/][^>]*>/g)?.length ?? 0;
  const idea = (text: string): Idea => ({
    ...postSummary('7', { title: text, author: { name: text, team: false } }),
    kind: 'bug',
    description: text,
    attachments: [],
    updates: [
      { kind: 'status', author: { name: text, team: true }, atMs: 0, to: 'confirmed', fixedIn: null },
      { kind: 'reply', author: { name: text, team: true }, atMs: 0, text, emailed: 2 },
    ],
    voters: [{ name: text, team: false }],
    votes: 3,
    followers: 3,
    reportedWith: { version: text, os: text, scale: 100 },
    seenOn: { os: [{ name: text, count: 2 }], versions: [] },
  });
  const place = { kind: 'bug' as const, country: null, version: null, onRetry: () => {}, onOpenLaliga: () => {} };
  const views = (text: string) => [
    createElement(IdeaRow, {
      idea: postSummary('7', { title: text, excerpt: text, author: { name: text, team: false } }),
      myName: null,
      onOpen: () => {},
      onVote: () => {},
    }),
    createElement(IdeaView, {
      kind: 'bug',
      open: { id: '7', idea: idea(text), error: null },
      justPosted: false,
      onCloseBanner: () => {},
      me: { name: 'me', email: 'a@b.invalid', team: true },
      version: null,
      onBack: () => {},
      onVote: () => {},
      onFollow: () => {},
      onRetry: () => {},
      onReply: async () => null,
      place,
    }),
    createElement(PostForm, {
      kind: 'bug',
      system: { version: null, os: text, scale: null },
      me: { name: text, email: text, team: false },
      firstTitle: text,
      similar: async () => [],
      attach: async () => Promise.reject('no'),
      onVote: async () => Promise.reject('no'),
      onOpen: () => {},
      onPost: async () => null,
      onCancel: () => {},
      backLabel: null,
    }),
  ];
  // The same text with every character but the blanks a plain letter: as long, as blank.
  const masked = (text: string) => [...text].map((c) => (/\s/u.test(c) ? c : 'x')).join('');
  it('in the list, the post, its history and the form', () => {
    fc.assert(
      fc.property(
        fc.oneof(fc.string(), fc.constantFrom('<img src=x onerror=alert(1)>', '<b>x</b>', '</name>', '<name>x</name>', '{{name}}')),
        (text) => {
          const drawn = views(text).map((view) => tags(renderToStaticMarkup(view)));
          const plain = views(masked(text)).map((view) => tags(renderToStaticMarkup(view)));
          expect(drawn).toEqual(plain);
        },
      ),
      { numRuns: 60 },
    );
  });
});

describe('the sentences of a list', () => {
  it('are translated once for each key and values, and forgotten past the most kept', () => {
    const asked: string[] = [];
    const t = rememberingSentences((key, values) => {
      asked.push(key);
      return `${key}/${JSON.stringify(values ?? null)}`;
    }, 3);
    expect(t('Upvote')).toBe('Upvote/null');
    expect(t('Upvote')).toBe('Upvote/null');
    expect(t('{{count}} days ago', { count: 2 })).toBe('{{count}} days ago/{"count":2}');
    expect(t('{{count}} days ago', { count: 3 })).toBe('{{count}} days ago/{"count":3}');
    expect(t('{{count}} days ago', { count: 2 })).toBe('{{count}} days ago/{"count":2}');
    expect(asked).toEqual(['Upvote', '{{count}} days ago', '{{count}} days ago']);
    // A fourth sentence starts again from none kept.
    t('Top');
    t('Upvote');
    expect(asked).toEqual(['Upvote', '{{count}} days ago', '{{count}} days ago', 'Top', 'Upvote']);
  });
});
