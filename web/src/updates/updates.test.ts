import { describe, expect, it } from 'vitest';
import { checked, checkFailed, checking, installFailedIn, installPutOff, installStarted, openedSection, statusLine } from './sectionState';
import { UpdateFlow } from './updateFlow';
import {
  afterCheck,
  afterDownload,
  afterProgress,
  INITIAL_UPDATE_STATE,
  installFailed,
  installing,
  progressLabel,
  readUpdateInfo,
  requiredScreenShown,
  restartAsked,
  updateButtonParts,
  type UpdateInfo,
  type UpdateState,
} from './updateState';

const info = (version: string, required = false): UpdateInfo => ({
  version,
  currentVersion: '0.7.4',
  notes: null,
  required,
  website: 'updates.example.com',
});

const state = (over: Partial<UpdateState>): UpdateState => ({ ...INITIAL_UPDATE_STATE, update: info('0.8.0'), started: '0.8.0', ...over });

describe('the update phases', () => {
  it.each([
    { phase: 'downloading', progress: null, label: { text: 'Downloading…' } },
    { phase: 'downloading', progress: 0.5, label: { text: 'Downloading… {{percent}}%', percent: 50 } },
    { phase: 'downloading', progress: 0.999, label: { text: 'Downloading… {{percent}}%', percent: 99 } },
    { phase: 'installing', progress: null, label: { text: 'Installing…' } },
    { phase: 'installing', progress: 1, label: { text: 'Installing…' } },
    { phase: 'installing', progress: 0.25, label: { text: 'Downloading… {{percent}}%', percent: 25 } },
    { phase: 'ready', progress: null, label: null },
    { phase: 'not-downloaded', progress: null, label: null },
    { phase: 'failed', progress: null, label: null },
  ] as const)('$phase at $progress reads $label', ({ phase, progress, label }) => {
    expect(progressLabel(state({ phase, progress }))).toEqual(label);
  });

  it.each([
    { payload: { downloaded: 512, total: 1024 }, progress: 0.5 },
    { payload: { downloaded: 300, total: null }, progress: null },
    { payload: { downloaded: 300, total: 0 }, progress: null },
    { payload: { downloaded: 2048, total: 1024 }, progress: 1 },
    { payload: 'nonsense', progress: null },
  ])('progress $payload is $progress while downloading, and ignored once ready', ({ payload, progress }) => {
    expect(afterProgress(state({ phase: 'downloading' }), payload).progress).toBe(progress);
    const ready = state({ phase: 'ready' });
    expect(afterProgress(ready, payload)).toBe(ready);
  });

  it('512 of 1,024 bytes reads "Downloading… 50%"', () => {
    expect(progressLabel(afterProgress(state({}), { downloaded: 512, total: 1024 }))).toEqual({
      text: 'Downloading… {{percent}}%',
      percent: 50,
    });
  });

  it('starts a download for a new version only, and keeps a found update when a later check finds none', () => {
    const first = afterCheck(INITIAL_UPDATE_STATE, info('0.8.0'));
    expect(first.download).toBe('0.8.0');
    const ready = afterDownload(first.state, '0.8.0', true);
    expect(ready.phase).toBe('ready');
    expect(afterCheck(ready, info('0.8.0'))).toEqual({ state: ready, download: null });
    expect(afterCheck(ready, null)).toEqual({ state: ready, download: null });
    const newer = afterCheck(ready, info('0.8.1'));
    expect(newer.download).toBe('0.8.1');
    expect(newer.state).toMatchObject({ phase: 'downloading', progress: null, started: '0.8.1' });
  });

  it('ignores the result of a download that a newer version replaced, and forgets a failed one', () => {
    const replaced = afterCheck(afterCheck(INITIAL_UPDATE_STATE, info('0.8.0')).state, info('0.8.1')).state;
    expect(afterDownload(replaced, '0.8.0', true)).toBe(replaced);
    expect(afterDownload(replaced, '0.8.0', false)).toBe(replaced);
    const failed = afterDownload(replaced, '0.8.1', false);
    expect(failed).toMatchObject({ phase: 'not-downloaded', started: null });
    // The next check downloads it again.
    expect(afterCheck(failed, info('0.8.1')).download).toBe('0.8.1');
  });

  it('installs with progress 1 once ready, none while still to download, and fails back to an offer', () => {
    expect(installing(state({ phase: 'ready' }))).toMatchObject({ phase: 'installing', progress: 1 });
    expect(installing(state({ phase: 'not-downloaded' }))).toMatchObject({ phase: 'installing', progress: null });
    expect(installFailed(installing(state({ phase: 'ready' })))).toMatchObject({ phase: 'failed', progress: null });
  });

  it('reads only answers that name a version', () => {
    expect(readUpdateInfo(null)).toBeNull();
    expect(readUpdateInfo({ currentVersion: '0.7.4' })).toBeNull();
    expect(readUpdateInfo({ version: '0.8.0', currentVersion: '0.7.4', notes: null, required: true, website: 'x.example' })).toEqual({
      version: '0.8.0',
      currentVersion: '0.7.4',
      notes: null,
      required: true,
      website: 'x.example',
    });
  });
});

describe('the navigation button', () => {
  it.each([
    { what: 'no update', over: { update: null, started: null }, parts: null },
    { what: 'an optional update downloading', over: { phase: 'downloading' as const }, parts: null },
    {
      what: 'an optional update ready',
      over: { phase: 'ready' as const },
      parts: { label: { text: 'Update to {{version}}' }, hint: 'Install version {{version}} and restart.', busy: false, required: false },
    },
    {
      what: 'an optional update whose download failed',
      over: { phase: 'not-downloaded' as const },
      parts: { label: { text: 'Update to {{version}}' }, hint: 'Install version {{version}} and restart.', busy: false, required: false },
    },
    {
      what: 'a required update downloading',
      over: { update: info('0.8.0', true), phase: 'downloading' as const, progress: 0.3 },
      parts: {
        label: { text: 'Downloading… {{percent}}%', percent: 30 },
        hint: 'The HUD needs version {{version}}: install it and restart.',
        busy: true,
        required: true,
      },
    },
    {
      what: 'a required update ready',
      over: { update: info('0.8.0', true), phase: 'ready' as const },
      parts: {
        label: { text: 'Update needed' },
        hint: 'The HUD needs version {{version}}: install it and restart.',
        busy: false,
        required: true,
      },
    },
  ])('$what', ({ over, parts }) => {
    expect(updateButtonParts(state(over))).toEqual(parts);
  });
});

describe('the required-update screen', () => {
  const required = state({ update: info('0.8.0', true) });
  it.each([
    ['dashboard', true],
    ['hands', true],
    ['players', true],
    ['reports', true],
    ['settings', false],
    ['hud-layout', false],
    ['import', false],
    ['settings-data', false],
    ['help', false],
    ['ideas', false],
    ['sites', false],
    ['hud-customize', false],
  ])('on %s: %s', (page, shown) => {
    expect(requiredScreenShown(required, page)).toBe(shown);
    expect(requiredScreenShown(state({}), page)).toBe(false);
  });
});

describe('the restart question', () => {
  it.each([
    [null, true],
    [0, false],
    [1, true],
    [3, true],
  ])('with the overlay status at %j tables is asked: %s', (tables, asked) => {
    expect(restartAsked(tables)).toBe(asked);
  });
});

describe('the update flow', () => {
  function flowWith(answers: Record<string, () => Promise<unknown>>) {
    const calls: string[] = [];
    const listeners = new Map<string, (payload: unknown) => void>();
    const flow = new UpdateFlow({
      call: (command) => {
        calls.push(command);
        return answers[command]();
      },
      listen: (event, handler) => {
        listeners.set(event, handler);
        return () => listeners.delete(event);
      },
      every: () => () => {},
    });
    return { flow, calls, listeners };
  }
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

  it('checks at start, downloads in the background and follows the progress', async () => {
    let finish: () => void = () => {};
    const { flow, calls, listeners } = flowWith({
      check_for_update: async () => info('0.8.0'),
      download_update: () => new Promise<null>((resolve) => (finish = () => resolve(null))),
    });
    flow.start();
    await settle();
    expect(calls).toEqual(['check_for_update', 'download_update']);
    listeners.get('update-progress')?.({ downloaded: 512, total: 1024 });
    expect(flow.snapshot()).toMatchObject({ phase: 'downloading', progress: 0.5 });
    finish();
    await settle();
    expect(flow.snapshot()).toMatchObject({ phase: 'ready', progress: null });
    expect(flow.website()).toBe('updates.example.com');
  });

  it('asks before installing; "Later" changes nothing, a failure is passed on', async () => {
    const { flow, calls } = flowWith({
      check_for_update: async () => info('0.8.0'),
      download_update: async () => null,
      install_update: () => Promise.reject('Could not install the update: the signature does not verify'),
    });
    await flow.check();
    await settle();
    const before = flow.snapshot();
    expect(await flow.install(async () => false)).toBe(false);
    expect(flow.snapshot()).toBe(before);
    await expect(flow.install(async () => true)).rejects.toBe('Could not install the update: the signature does not verify');
    expect(flow.snapshot().phase).toBe('failed');
    expect(calls.filter((c) => c === 'install_update')).toHaveLength(1);
  });
});

describe("Settings' update section", () => {
  it('shows the found update, a check that finds none, and its problems with the web site', () => {
    const found = openedSection(info('0.8.0', true));
    expect(statusLine(found)).toEqual({
      text: 'Version {{version}} is out. The HUD needs it: install it to use the HUD again.',
      values: { version: '0.8.0' },
    });
    const none = checked(checking(openedSection(null)), null);
    expect(none.kind).toBe('newest');
    expect(statusLine(none)).toEqual({ text: 'This is the newest version.' });
    expect(statusLine(checking(none))).toEqual({ text: 'Looking for a newer version…' });
    expect(statusLine(checkFailed(none, '127.0.0.1'))).toEqual({
      text: 'Could not reach {{website}}. Try again later.',
      values: { website: '127.0.0.1' },
    });
    expect(statusLine(checkFailed(none, null))).toEqual({ text: 'Could not look for a newer version. Try again later.' });
    expect(statusLine(checked(none, info('0.8.1')))).toEqual({ text: 'Version {{version}} is out.', values: { version: '0.8.1' } });
  });

  it('returns to the update after "Later" and keeps it after a failed installation', () => {
    const installingNow = installStarted(openedSection(info('0.8.0')));
    expect(installPutOff(installingNow)).toMatchObject({ kind: 'found', shown: { version: '0.8.0' } });
    const failed = installFailedIn(installingNow);
    expect(failed.shown?.version).toBe('0.8.0');
    expect(statusLine(failed)).toEqual({
      text: 'The update could not be installed. Try again, or download it from {{website}}.',
      values: { website: 'updates.example.com' },
    });
  });
});
