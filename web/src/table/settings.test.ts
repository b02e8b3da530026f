import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
  DECKS,
  DEFAULT_REPLAYER_SETTINGS,
  designOfKind,
  isDefaultReplayerSettings,
  mergeReplayerChange,
  readReplayerSettings,
  TABLE_DESIGNS,
} from './settings';

describe('reading the replayer section', () => {
  it.each([
    ['nothing', undefined, {}],
    ['an array', [1, 2], {}],
    ['an older two-colour deck and an unknown speed', { deck: 'twoColor', speed: 'warp' }, { deck: 'classic', speed: 'normal' }],
    ['an older four-colour deck', { deck: 'fourColor' }, { deck: 'balatro' }],
    ['a Lines design and a stadium', { table: 'roseGold', shape: 'stadium' }, { table: 'roseGold', shape: 'stadium' }],
    ['booleans given as text', { showHud: 'true', autoplay: 1 }, { showHud: false, autoplay: false }],
    [
      'every key set',
      { showHud: true, showActionLog: true, autoplay: true, cards: 'hideMine', timeline: 'simple', amounts: 'bigBlinds' },
      { showHud: true, showActionLog: true, autoplay: true, cards: 'hideMine', timeline: 'simple', amounts: 'bigBlinds' },
    ],
  ])('%s', (_, stored, expected) => {
    expect(readReplayerSettings(stored)).toEqual({ ...DEFAULT_REPLAYER_SETTINGS, ...expected });
  });

  it('reads any JSON to settings made only of allowed values', () => {
    const designs = TABLE_DESIGNS.map((d) => d.value as string);
    const decks = DECKS.map((d) => d.value as string);
    fc.assert(
      fc.property(
        fc.jsonValue(),
        fc.dictionary(fc.constantFrom(...Object.keys(DEFAULT_REPLAYER_SETTINGS)), fc.jsonValue()),
        (any, keyed) => {
          for (const stored of [any, keyed]) {
            const s = readReplayerSettings(stored);
            expect(Object.keys(s).sort()).toEqual(Object.keys(DEFAULT_REPLAYER_SETTINGS).sort());
            expect(designs).toContain(s.table);
            expect(decks).toContain(s.deck);
            expect(typeof s.showHud).toBe('boolean');
          }
        },
      ),
    );
  });
});

describe('merging a change', () => {
  it('writes only the keys that changed onto the stored section, keeping what another window wrote', () => {
    const before = readReplayerSettings({});
    const after = { ...before, deck: 'solid' as const };
    const stored = { table: 'oak', showHud: true, unknownKey: 3 };
    expect(mergeReplayerChange(before, after, stored)).toEqual({ table: 'oak', showHud: true, unknownKey: 3, deck: 'solid' });
    expect(mergeReplayerChange(before, before, null)).toEqual({});
  });

  it('knows the defaults', () => {
    expect(isDefaultReplayerSettings(readReplayerSettings({}))).toBe(true);
    expect(isDefaultReplayerSettings(readReplayerSettings({ felt: 'blue' }))).toBe(false);
  });

  it.each([
    ['lines', 'oak', 'emerald'],
    ['lines', 'carbon', 'carbon'],
    ['neon', 'carbon', 'neon'],
  ] as const)('choosing the kind %s from %s gives %s', (kind, current, design) => {
    expect(designOfKind(kind, current)).toBe(design);
  });
});
