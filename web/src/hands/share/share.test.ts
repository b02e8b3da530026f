import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { preflopAllIn } from '../../equity/fixtures';
import { setLogSender } from '../../platform/logging';
import { canOfferSharing, canShareHand, makeSharingActions, type ShareOutcome } from '../../shell/sharing';
import { handFileName, handHistoryFileName } from './handFiles';
import { NOTE_MS, ShareDialogState, type ShareKind } from './shareDialogState';
import { NOT_ON_SCREEN, shareTablePicture, waitForPaint, type PictureWork } from './tablePicture';

const logged: string[] = [];
beforeEach(() => {
  logged.length = 0;
  setLogSender((level, what) => logged.push(`${level}: ${what}`));
});
afterEach(() => {
  setLogSender(undefined);
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('the sites’ rules and the file names', () => {
  it.each([
    ['pokerstars', true, true],
    ['partypoker', true, true],
    ['winamax', true, false],
    ['ggpoker', false, false],
  ])('%s: a "Share" %s, the hand leaving as text %s', (site, offered, shared) => {
    expect(canOfferSharing(site)).toBe(offered);
    expect(canShareHand(site)).toBe(shared);
  });

  it('names the files of hand 42', () => {
    expect([handFileName(42, 'txt'), handFileName(42, 'png'), handFileName(42, 'mp4'), handHistoryFileName(42)]).toEqual([
      'tarvo-hud-hand-42.txt',
      'tarvo-hud-hand-42.png',
      'tarvo-hud-hand-42.mp4',
      'tarvo-hud-hand-42-hand-history.txt',
    ]);
  });
});

describe('the hand history', () => {
  const own = () => 'OWN TEXT';
  const desktop = (answer: (command: string, args: unknown) => Promise<unknown>) => {
    const invoke = vi.fn(answer);
    vi.stubGlobal('window', { __TARVO_SHELL__: { invoke, shell: vi.fn(() => Promise.resolve(null)) } });
    return invoke;
  };

  it.each([
    ['the stored text', 'PokerStars Hand #1: …', { text: 'PokerStars Hand #1: …', writer: 'site' }],
    ['none', null, { text: 'OWN TEXT', writer: 'pages' }],
  ])('the core answering %s gives the right writer', async (_, answer, history) => {
    const invoke = desktop(() => Promise.resolve(answer));
    const hand = { ...preflopAllIn(), id: 42, site: 'partypoker' };
    await expect(makeSharingActions().handHistory(hand, own)).resolves.toEqual(history);
    expect(invoke).toHaveBeenCalledWith('get_hand_history', { id: 42, site: 'partypoker' }, undefined);
  });

  it('a plain browser writes its own text; a failure of the core is passed on', async () => {
    await expect(makeSharingActions().handHistory(preflopAllIn(), own)).resolves.toEqual({ text: 'OWN TEXT', writer: 'pages' });
    desktop(() => Promise.reject('Could not read the hands: disk I/O error'));
    await expect(makeSharingActions().handHistory(preflopAllIn(), own)).rejects.toBe('Could not read the hands: disk I/O error');
  });

  it.each(['winamax', 'ggpoker'])('a %s hand is refused before the core is asked', async (site) => {
    const invoke = desktop(() => Promise.resolve('text'));
    await expect(makeSharingActions().handHistory({ ...preflopAllIn(), site }, own)).rejects.toThrow(
      `A ${site} hand never leaves the app as a hand history`,
    );
    expect(invoke).not.toHaveBeenCalled();
  });

  it('a picture brings the window forward and switches always-on-top off again, whatever the outcome', async () => {
    const operations: string[] = [];
    const invoke = vi.fn(() => Promise.reject('Could not share the picture: the page drew nothing'));
    const shell = vi.fn((operation: string, args?: { alwaysOnTop?: boolean }) => {
      operations.push(`${operation}${args?.alwaysOnTop === undefined ? '' : ` ${args.alwaysOnTop}`}`);
      return operation === 'window:set_focus' ? Promise.reject(new Error('no window')) : Promise.resolve(null);
    });
    vi.stubGlobal('window', { __TARVO_SHELL__: { invoke, shell } });
    const actions = makeSharingActions();
    await expect(actions.sharePicture!({ x: 1, y: 2, width: 30, height: 40 }, 'file', 'tarvo-hud-hand-1.png')).rejects.toMatch(/Could not/);
    expect(operations).toEqual(['window:set_focus', 'window:set_always_on_top true', 'window:set_always_on_top false']);
    expect(invoke).toHaveBeenCalledWith(
      'share_table_picture',
      { rect: { x: 1, y: 2, width: 30, height: 40 }, destination: 'file', fileName: 'tarvo-hud-hand-1.png' },
      undefined,
    );
    expect(logged).toEqual(['warning: Could not bring the window forward']);
  });
});

describe('the dialog’s actions', () => {
  it.each<[ShareKind, 'true' | 'false' | 'thrown', string | null]>([
    ['copyText', 'true', 'done: Copied'],
    ['copyText', 'false', 'problem: Could not copy here: save it instead'],
    ['copyText', 'thrown', 'problem: Could not copy here: save it instead'],
    ['saveText', 'true', 'done: Saved'],
    ['saveText', 'false', null],
    ['saveText', 'thrown', 'problem: Could not save the file'],
    ['copyHistory', 'false', 'problem: Could not copy here: save it instead'],
    ['saveHistory', 'false', null],
    ['copyPicture', 'true', 'done: Copied'],
    ['copyPicture', 'false', 'problem: Pictures cannot be copied here: save it instead'],
    ['savePicture', 'false', null],
    ['savePicture', 'thrown', 'problem: Could not make the picture'],
  ])('%s answering %s leaves the note %s', async (kind, outcome, note) => {
    const state = new ShareDialogState();
    await state.run(kind, () => (outcome === 'thrown' ? Promise.reject(new Error('broken')) : Promise.resolve(outcome === 'true')));
    const notes = Object.values(state.snapshot().notes).map((n) => `${n.tone}: ${n.text}`);
    expect(notes).toEqual(note ? [note] : []);
    expect(state.snapshot().busy).toBeNull();
    expect(logged).toEqual(outcome === 'thrown' ? ['warning: Could not share the hand'] : []);
  });

  it('runs one action at a time: clicks while one runs are ignored', async () => {
    const state = new ShareDialogState();
    let finish: (done: boolean) => void = () => {};
    const copy = vi.fn(() => new Promise<boolean>((resolve) => (finish = resolve)));
    const save = vi.fn(() => Promise.resolve(true));
    const first = state.run('copyText', copy);
    void state.run('copyText', copy);
    void state.run('savePicture', save);
    expect(state.snapshot().busy).toBe('copyText');
    finish(true);
    await first;
    expect([copy.mock.calls.length, save.mock.calls.length, state.snapshot().busy]).toEqual([1, 0, null]);
    await state.run('savePicture', save);
    expect(save).toHaveBeenCalledTimes(1);
  });

  it('clears every note 2,500 ms after the last one changed', async () => {
    vi.useFakeTimers();
    const state = new ShareDialogState();
    await state.run('copyText', () => Promise.resolve(true));
    vi.advanceTimersByTime(2000);
    await state.run('copyPicture', () => Promise.resolve(false));
    expect(Object.keys(state.snapshot().notes)).toEqual(['text', 'picture']);
    vi.advanceTimersByTime(NOTE_MS - 1);
    expect(Object.keys(state.snapshot().notes)).toEqual(['text', 'picture']);
    vi.advanceTimersByTime(1);
    expect(state.snapshot().notes).toEqual({});
    // Closed with a note showing: its clearing is dropped.
    await state.run('copyText', () => Promise.resolve(true));
    state.end();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('the picture', () => {
  const element = { getBoundingClientRect: () => ({ left: 10.5, top: 20, width: 300, height: 200 }) } as unknown as HTMLElement;
  const png = new Blob([new Uint8Array([137, 80, 78, 71])], { type: 'image/png' });

  function work(parts: { share?: (rect: unknown) => Promise<ShareOutcome>; element?: HTMLElement | null }) {
    const seen: string[] = [];
    const w: PictureWork = {
      element: () => (parts.element === undefined ? element : parts.element),
      actions: {
        copyImage: async (make) => {
          seen.push(`copyImage ${(await make()).size}`);
          return true;
        },
        ...(parts.share
          ? {
              sharePicture: async (rect, destination, name) => {
                seen.push(`share ${JSON.stringify(rect)} ${destination} ${name}`);
                return parts.share!(rect);
              },
            }
          : {}),
      },
      saveFile: async (name, content) => {
        seen.push(`saveFile ${name} ${content.size}`);
        return true;
      },
      fileName: 'tarvo-hud-hand-42.png',
      conceal: (hidden) => seen.push(hidden ? 'hidden' : 'shown'),
      render: async (el) => {
        if (!el) throw new Error(NOT_ON_SCREEN);
        seen.push('rendered');
        return png;
      },
      paint: async () => {
        seen.push('painted');
      },
    };
    return { w, seen };
  }

  it.each<[string, ShareOutcome | 'none', 'clipboard' | 'file', boolean, string[]]>([
    [
      'done',
      'done',
      'file',
      true,
      ['hidden', 'painted', 'share {"x":10.5,"y":20,"width":300,"height":200} file tarvo-hud-hand-42.png', 'shown'],
    ],
    [
      'cancelled',
      'cancelled',
      'file',
      false,
      ['hidden', 'painted', 'share {"x":10.5,"y":20,"width":300,"height":200} file tarvo-hud-hand-42.png', 'shown'],
    ],
    [
      'unavailable, to a file',
      'unavailable',
      'file',
      true,
      [
        'hidden',
        'painted',
        'share {"x":10.5,"y":20,"width":300,"height":200} file tarvo-hud-hand-42.png',
        'shown',
        'rendered',
        'saveFile tarvo-hud-hand-42.png 4',
      ],
    ],
    [
      'unavailable, to the clipboard',
      'unavailable',
      'clipboard',
      true,
      [
        'hidden',
        'painted',
        'share {"x":10.5,"y":20,"width":300,"height":200} clipboard tarvo-hud-hand-42.png',
        'shown',
        'rendered',
        'copyImage 4',
      ],
    ],
    ['no core (a plain browser)', 'none', 'file', true, ['rendered', 'saveFile tarvo-hud-hand-42.png 4']],
  ])('the core answering %s', async (_, outcome, destination, result, steps) => {
    const { w, seen } = work(outcome === 'none' ? {} : { share: () => Promise.resolve(outcome) });
    await expect(shareTablePicture(destination, w)).resolves.toBe(result);
    expect(seen).toEqual(steps);
  });

  it('a failed capture shows the dialog again and is passed on; a table not on screen fails the rendering', async () => {
    const failing = work({ share: () => Promise.reject('Could not share the picture: no web view') });
    await expect(shareTablePicture('file', failing.w)).rejects.toMatch(/no web view/);
    expect(failing.seen.at(-1)).toBe('shown');
    const gone = work({ share: () => Promise.resolve('done'), element: null });
    await expect(shareTablePicture('file', gone.w)).rejects.toThrow(NOT_ON_SCREEN);
    expect(gone.seen).toEqual([]);
  });

  it('waits for two frames and 80 ms, or 300 ms when frames do not come', async () => {
    vi.useFakeTimers();
    const frames: (() => void)[] = [];
    let done = false;
    void waitForPaint((callback) => frames.push(callback)).then(() => (done = true));
    frames.shift()!();
    frames.shift()!();
    await vi.advanceTimersByTimeAsync(79);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
    let late = false;
    void waitForPaint(() => {}).then(() => (late = true));
    await vi.advanceTimersByTimeAsync(299);
    expect(late).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(late).toBe(true);
  });
});
