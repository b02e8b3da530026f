import { describe, expect, it } from 'vitest';
import { listNeighbours, sameTarget } from './handRefs';
import { readReplayList, readReplayTarget, replayPage, REPLAY_LIST_KEY, REPLAY_TARGET_KEY } from './replayWindow';

const storage = (values: Record<string, string>) => ({ getItem: (key: string) => values[key] ?? null });

describe('the replay hand-over in local storage', () => {
  it.each([
    [
      'hands of a site and bare ids',
      '[{"site":"winamax","id":7},12,{"id":3}]',
      [
        { site: 'winamax', id: 7 },
        { site: null, id: 12 },
        { site: null, id: 3 },
      ],
    ],
    [
      'members that are not hands are dropped',
      '[1.5,"4",{"site":"nowhere","id":2},{"site":"ggpoker"},null,9007199254740993,5]',
      [{ site: null, id: 5 }],
    ],
    ['an object is no list', '{"site":"winamax","id":7}', []],
    ['unreadable JSON is no list', '[1,', []],
  ])('list: %s', (_, stored, list) => {
    expect(readReplayList(storage({ [REPLAY_LIST_KEY]: stored }))).toEqual(list);
  });

  it('a missing list or storage reads as empty', () => {
    expect(readReplayList(storage({}))).toEqual([]);
    expect(readReplayList(undefined)).toEqual([]);
  });

  it.each([
    ['"example"', 'example'],
    ['{"site":"pokerstars","id":42}', { site: 'pokerstars', id: 42 }],
    ['42', { site: null, id: 42 }],
    ['"42"', null],
    ['"other"', null],
    ['', null],
  ])('target %s', (stored, target) => {
    expect(readReplayTarget(storage({ [REPLAY_TARGET_KEY]: stored }))).toEqual(target);
  });

  it('the page carries the site beside the id', () => {
    expect(replayPage({ site: 'partypoker', id: 9 })).toBe('index.html?replay=9&site=partypoker');
    expect(replayPage({ site: null, id: 9 })).toBe('index.html?replay=9');
    expect(replayPage('example')).toBe('index.html?replay=example');
  });
});

describe('previous and next hand', () => {
  const list = [
    { site: 'pokerstars', id: 1 },
    { site: 'winamax', id: 1 },
    { site: 'winamax', id: 2 },
  ] as const;
  it.each([
    ['the first has no previous', { site: 'pokerstars', id: 1 }, null, list[1]],
    ['the same id on another site is another hand', { site: 'winamax', id: 1 }, list[0], list[2]],
    ['the last has no next', { site: 'winamax', id: 2 }, list[1], null],
    ['a bare id finds the first hand of that id', { site: null, id: 2 }, list[1], null],
    ['a hand the list does not hold offers neither', { site: 'winamax', id: 5 }, null, null],
  ] as const)('%s', (_, target, previous, next) => {
    expect(listNeighbours(list, target)).toEqual({ previous, next });
  });

  it('the example offers neither, and is only the example', () => {
    expect(listNeighbours(list, 'example')).toEqual({ previous: null, next: null });
    expect(sameTarget('example', 'example')).toBe(true);
    expect(sameTarget('example', { site: null, id: 1 })).toBe(false);
    expect(sameTarget({ site: 'winamax', id: 1 }, { site: 'pokerstars', id: 1 })).toBe(false);
  });
});
