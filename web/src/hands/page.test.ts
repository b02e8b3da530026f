import { describe, expect, it } from 'vitest';
import type { ParsedHand } from '../format/parsedHand';
import { EXAMPLE_HAND } from '../replay/exampleHand';
import type { HandRef } from '../shell/handRefs';
import { REPLAY_WIDTH } from '../shell/replayWindow';
import { exportButton, exportSites, exportable, EXPORT_LIMIT, WINAMAX_BLOCKED, WINAMAX_LEFT_OUT } from './exportRules';
import { exportHands } from './exportHands';
import { HAND_SEPARATOR } from './handText';
import { replayList, clampSplit, DEFAULT_SPLIT, HANDLE_WIDTH, keyedSplit, readSplit, shareAt, splitNeeds } from './splitRules';

const t = (key: string, values?: Record<string, unknown>) =>
  key.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(values?.[name] ?? `{{${name}}}`));
const none = { ggpokerOpen: false, partypokerOpen: false };

describe('the sites an export covers', () => {
  it.each([
    [{ site: null }, ['pokerstars', 'ggpoker'], ['pokerstars', 'ggpoker']],
    [{ site: 'winamax' }, ['pokerstars'], ['winamax']],
    [{ site: null, sites: ['pokerstars', 'partypoker'] }, ['ggpoker'], ['pokerstars', 'partypoker']],
    [{ site: null, sites: [] }, ['pokerstars'], ['pokerstars']],
  ])('filter %j, user sites %j: %j', (filter, userSites, sites) => {
    expect(exportSites(filter, userSites)).toEqual(sites);
  });
});

describe('the export button', () => {
  const what = (n: number) => ({ key: 'The first {{n}} hands in this order, as text', n });
  const these = { key: 'These hands, in this order, as text' };
  it.each([
    ['no hands', 0, ['pokerstars'], none, null],
    ['GGPoker covered', 12, ['pokerstars', 'ggpoker'], none, null],
    ['Party Poker running', 12, ['partypoker'], { ...none, partypokerOpen: true }, null],
    ['a few hands', 12, ['pokerstars'], none, { label: { key: 'Export as text' }, title: [these], disabled: false }],
    ['exactly 500', EXPORT_LIMIT, ['pokerstars'], none, { label: { key: 'Export as text' }, title: [these], disabled: false }],
    [
      'more than 500',
      EXPORT_LIMIT + 1,
      ['pokerstars'],
      none,
      { label: { key: 'Export {{n}} as text', n: 500 }, title: [what(500)], disabled: false },
    ],
    ['Winamax alone', 12, ['winamax'], none, { label: { key: 'Export as text' }, title: [{ key: WINAMAX_BLOCKED }], disabled: true }],
    [
      'Winamax among others',
      900,
      ['pokerstars', 'winamax'],
      none,
      { label: { key: 'Export {{n}} as text', n: 500 }, title: [what(500), { key: WINAMAX_LEFT_OUT }], disabled: false },
    ],
  ])('%s', (_, total, sites, clients, look) => {
    expect(exportButton(total, sites, clients)).toEqual(look);
  });
});

const of = (site: string, id = 1): ParsedHand => ({ ...EXAMPLE_HAND, site, id }) as ParsedHand;

describe('the hands that may leave as text', () => {
  it.each([
    ['all but Winamax and GGPoker', none, [1, 4]],
    ['not Party Poker while its client runs', { ...none, partypokerOpen: true }, [1]],
  ])('%s', (_, clients, ids) => {
    const hands = [of('pokerstars', 1), of('winamax', 2), of('ggpoker', 3), of('partypoker', 4), null];
    expect(exportable(hands, clients).map((hand) => hand.id)).toEqual(ids);
  });
});

describe('the split view', () => {
  it('needs the list, the handle and the replay window', () => {
    expect(splitNeeds(800)).toBe(800 + HANDLE_WIDTH + REPLAY_WIDTH);
  });
  it.each([
    ['missing', null, DEFAULT_SPLIT],
    ['kept', '0.55', 0.55],
    ['out of range', '1.5', DEFAULT_SPLIT],
    ['not a number', 'wide', DEFAULT_SPLIT],
  ])('reads a %s share', (_, stored, share) => {
    expect(readSplit({ getItem: () => stored })).toBe(share);
  });
  it('reads no share from a storage that throws', () => {
    expect(
      readSplit({
        getItem: () => {
          throw new Error('denied');
        },
      }),
    ).toBe(DEFAULT_SPLIT);
  });
  const room = 2400 - HANDLE_WIDTH;
  it.each([
    ['kept inside', 0.45, 0.45],
    ['raised to the list', 0.1, 800 / room],
    ['lowered to leave the replayer', 0.9, 1 - REPLAY_WIDTH / room],
  ])('a share %s', (_, share, clamped) => {
    expect(clampSplit(share, 2400, 800)).toBeCloseTo(clamped, 10);
  });
  it('falls back to 0.4 when both columns cannot hold', () => {
    expect(clampSplit(0.7, 1800, 800)).toBe(DEFAULT_SPLIT);
    expect(clampSplit(0.7, 10, 800)).toBe(DEFAULT_SPLIT);
  });
  it.each([
    ['before hand_ids answers or after it failed', undefined, [{ site: 'pokerstars', id: 5 }]],
    [
      'once it holds the hand',
      [
        { site: 'pokerstars', id: 4 },
        { site: 'pokerstars', id: 5 },
      ],
      [
        { site: 'pokerstars', id: 4 },
        { site: 'pokerstars', id: 5 },
      ],
    ],
    ['when the hand left the list', [{ site: 'pokerstars', id: 4 }], [{ site: 'pokerstars', id: 5 }]],
    ['when only another site’s hand has its number', [{ site: 'winamax', id: 5 }], [{ site: 'pokerstars', id: 5 }]],
  ])('replays beside the list %s', (_, answer, list) => {
    expect(replayList({ site: 'pokerstars', id: 5 }, answer as HandRef[] | undefined)).toEqual(list);
  });
  it('takes the share at the pointer and from the arrow keys', () => {
    expect(shareAt(100 + HANDLE_WIDTH / 2 + 1000, 100, 2000 + HANDLE_WIDTH)).toBe(0.5);
    expect(keyedSplit('ArrowLeft', 0.5)).toBeCloseTo(0.48, 10);
    expect(keyedSplit('ArrowRight', 0.5)).toBeCloseTo(0.52, 10);
    expect(keyedSplit('Enter', 0.5)).toBeNull();
  });
});

describe('exporting the listed hands', () => {
  const clock = { today: '2026-12-17', zone: 'Europe/Tallinn' } as never;
  const refs: HandRef[] = [
    { site: 'pokerstars', id: 11 },
    { site: 'winamax', id: 12 },
    { site: 'pokerstars', id: 13 },
  ];
  const run = (ids: HandRef[], saved = true) => {
    const calls: { command: string; args: Record<string, unknown> }[] = [];
    const files: { name: string; text: Promise<string> }[] = [];
    const call = async <T>(command: string, args: Record<string, unknown>): Promise<T> => {
      calls.push({ command, args });
      if (command === 'hand_ids') return ids as T;
      return of(String(args.site), Number(args.id)) as T;
    };
    const save = async (name: string, content: Blob) => {
      files.push({ name, text: content.text() });
      return saved;
    };
    const done = exportHands({ filter: { site: null }, order: 'newest', clock }, { call, save, clients: () => none, t, locale: 'en' });
    return { done, calls, files };
  };

  it('asks the first 500 ids in the order, reads each with its site and saves those that may leave in order', async () => {
    const { done, calls, files } = run(refs);
    expect(await done).toBe(true);
    expect(calls[0]).toEqual({ command: 'hand_ids', args: { filter: { site: null }, order: 'newest', limit: 500, clock } });
    expect(calls.slice(1).map((c) => c.args)).toEqual(refs);
    expect(files.map((f) => f.name)).toEqual(['tarvo-hud-2-hands-2026-12-17.txt']);
    const text = await files[0].text;
    expect(text.split(HAND_SEPARATOR)).toHaveLength(2);
    expect(text).toMatch(/^PokerStars hand #11,/);
    expect(text).toContain('PokerStars hand #13,');
  });

  it('reads at most eight hands at once', async () => {
    const many = Array.from({ length: 30 }, (_, i) => ({ site: 'pokerstars', id: i + 1 }) as HandRef);
    let reading = 0;
    let most = 0;
    const call = async <T>(command: string, args: Record<string, unknown>): Promise<T> => {
      if (command === 'hand_ids') return many as T;
      reading += 1;
      most = Math.max(most, reading);
      await new Promise((resolve) => setTimeout(resolve, 1));
      reading -= 1;
      return of('pokerstars', Number(args.id)) as T;
    };
    await exportHands({ filter: {}, order: 'newest', clock }, { call, save: async () => true, clients: () => none, t, locale: 'en' });
    expect(most).toBe(8);
  });

  it('answers false when the save dialog was closed, and rejects when a read fails', async () => {
    expect(await run(refs, false).done).toBe(false);
    const call = async <T>(command: string): Promise<T> => {
      if (command === 'hand_ids') return refs as T;
      throw new Error('gone');
    };
    await expect(
      exportHands({ filter: {}, order: 'newest', clock }, { call, save: async () => true, clients: () => none, t, locale: 'en' }),
    ).rejects.toThrow('gone');
  });
});
