import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DesktopShell } from '../platform/desktop';
import { setLogSender } from '../platform/logging';
import { applyOffsetMoves, HudOffsets, offsetsAtSize, readHudOffsets } from './hudOffsets';
import { saveHudOffsetMove, saveReplayerChange } from './replayerSaves';
import { readReplayerSettings } from '../table';

describe('reading the HUD panel offsets', () => {
  it.each([
    ['offsets by size and seat', { 6: { 0: { left: 12, top: -4 } } }, { 6: { 0: { left: 12, top: -4 } } }],
    ['an offset of (2,500, 0) is dropped, with its emptied size', { 6: { 1: { left: 2500, top: 0 } } }, {}],
    ['2,000 is still in', { 9: { 3: { left: -2000, top: 2000 } } }, { 9: { 3: { left: -2000, top: 2000 } } }],
    [
      'keys that are not digits are dropped',
      { six: { 0: { left: 1, top: 1 } }, 6: { '1.5': { left: 1, top: 1 }, x: {}, 2: { left: 3, top: 4 } } },
      { 6: { 2: { left: 3, top: 4 } } },
    ],
    [
      'coordinates that are not finite numbers are dropped',
      { 6: { 0: { left: '3', top: 1 }, 1: { left: null, top: 1 }, 2: { left: 1 } } },
      {},
    ],
    ['anything else reads as none', [1, 2], {}],
    ['a missing section reads as none', null, {}],
  ])('%s', (_, stored, offsets) => {
    expect(readHudOffsets(stored)).toEqual(offsets);
  });
});

describe('moving a panel', () => {
  const start: HudOffsets = { 6: { 0: { left: 10, top: 10 }, 2: { left: -5, top: 0 } }, 9: { 4: { left: 1, top: 2 } } };
  it.each([
    [
      'stores the offset in whole pixels',
      { size: 6, seat: 3, offset: { left: 4.4, top: -7.6 } },
      { ...start, 6: { ...start[6], 3: { left: 4, top: -8 } } },
    ],
    ['removes it when back at (0, 0)', { size: 6, seat: 0, offset: { left: 0.2, top: -0.3 } }, { 6: { 2: start[6][2] }, 9: start[9] }],
    ['removes it when reset, and an emptied size with it', { size: 9, seat: 4, offset: null }, { 6: start[6] }],
  ])('%s', (_, move, offsets) => {
    expect(applyOffsetMoves(start, [move])).toEqual(offsets);
    expect(start[6][0]).toEqual({ left: 10, top: 10 });
  });
});

describe('the offsets drawn at a table size', () => {
  const kept: HudOffsets = { 6: { 0: { left: 10, top: 10 }, 7: { left: -5, top: 3 } }, 9: { 4: { left: 1, top: 2 } } };
  it.each([
    // A hand of size 6 with a seat 8 is laid out on eight places; place 7 keeps its move.
    ['every place kept at the size, also those beyond it', 6, { 0: { left: 10, top: 10 }, 7: { left: -5, top: 3 } }],
    ['none of another size', 9, { 4: { left: 1, top: 2 } }],
    ['none at a size without moves', 2, {}],
  ])('%s', (_, size, places) => {
    expect(offsetsAtSize(kept, size)).toEqual(places);
  });
});

// A core holding the settings, as two windows reach it; each call takes one turn of the event
// loop, so that saves of the two windows interleave.
function fakeCore() {
  let stored: Record<string, unknown> = { replayerHud: { 6: { 1: { left: 5, top: 5 } } }, replayer: { table: 'oak' } };
  const patches: unknown[] = [];
  const shell: DesktopShell = {
    ready: Promise.resolve({ label: 'replay', customTitleBar: false }),
    invoke: async (command, args) => {
      await new Promise((resolve) => setTimeout(resolve, 0));
      if (command === 'get_settings') return structuredClone(stored);
      if (command === 'update_settings') {
        patches.push(args?.patch);
        stored = { ...stored, ...(args?.patch as object) };
        return structuredClone(stored);
      }
      throw new Error(`no command ${command}`);
    },
    shell: () => Promise.resolve(null),
    listen: () => Promise.resolve(() => {}),
    onCustomTitleBar: () => () => {},
  };
  return { shell, patches, stored: () => stored };
}

describe('saving on top of the stored settings', () => {
  let logged: string[];
  beforeEach(() => {
    logged = [];
    setLogSender((_level, what) => logged.push(what));
  });
  afterEach(() => {
    setLogSender(undefined);
    vi.unstubAllGlobals();
  });

  const move = (size: number, seat: number, left: number) => saveHudOffsetMove({ size, seat, offset: { left, top: 0 } });

  it('keeps what another window moved meanwhile, and every move of this one', async () => {
    const core = fakeCore();
    vi.stubGlobal('window', { __TARVO_SHELL__: core.shell });
    // This window moves two panels at once; the other window's move lands between them.
    const mine = [move(6, 2, 20), move(9, 0, 30)];
    const theirs = core.shell.invoke('update_settings', {
      patch: {
        replayerHud: applyOffsetMoves(readHudOffsets(core.stored().replayerHud), [{ size: 6, seat: 4, offset: { left: 7, top: 7 } }]),
      },
    });
    await Promise.all([...mine, theirs]);
    expect(readHudOffsets(core.stored().replayerHud)).toEqual({
      6: { 1: { left: 5, top: 5 }, 2: { left: 20, top: 0 }, 4: { left: 7, top: 7 } },
      9: { 0: { left: 30, top: 0 } },
    });
    expect(core.stored().replayer).toEqual({ table: 'oak' });
    expect(logged).toEqual([]);
  });

  it('two windows changing different replayer settings one after the other keep both changes', async () => {
    const core = fakeCore();
    vi.stubGlobal('window', { __TARVO_SHELL__: core.shell });
    // Both windows start from the stored settings; one changes the deck, the other the speed.
    const start = readReplayerSettings(core.stored().replayer);
    await saveReplayerChange(start, { ...start, deck: 'standard' });
    await saveReplayerChange(start, { ...start, speed: 'fast' });
    expect(core.stored().replayer).toEqual({ table: 'oak', deck: 'standard', speed: 'fast' });
  });

  it('logs a failed save and answers none; the next save still runs', async () => {
    const core = fakeCore();
    const failing: DesktopShell = { ...core.shell, invoke: () => Promise.reject('Could not save settings: disk full') };
    vi.stubGlobal('window', { __TARVO_SHELL__: failing });
    expect(await move(6, 0, 1)).toBeNull();
    expect(logged).toEqual(['Could not save where the HUD panels are']);
    vi.stubGlobal('window', { __TARVO_SHELL__: core.shell });
    const saved = await move(6, 0, 1);
    expect(readHudOffsets(saved?.replayerHud)).toEqual({ 6: { 0: { left: 1, top: 0 }, 1: { left: 5, top: 5 } } });
  });
});
