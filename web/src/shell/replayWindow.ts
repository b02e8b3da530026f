// Opening the replay window from any window: the hand to show and the list to step through
// go into local storage; an open replay window is sent the hand, brought back and focused;
// otherwise it is created.
import { shellOperation } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { emitTo } from '../platform/events';
import { translate } from '../i18n';
import { handRefOf, HandRef, ReplayTarget, replayTargetOf } from './handRefs';

export type { HandRef, HandSite, ReplayTarget } from './handRefs';

export const REPLAY_LIST_KEY = 'tarvo-hud:replay-list';
export const REPLAY_TARGET_KEY = 'tarvo-hud:replay-target';
export const REPLAY_WIDTH = 1180;
export const REPLAY_HEIGHT = 780;

function store(key: string, value: unknown): void {
  try {
    localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // storage that cannot be written is passed over
  }
}

function read(storage: Pick<Storage, 'getItem'> | undefined, key: string, missing: string): unknown {
  try {
    return JSON.parse(storage?.getItem(key) ?? missing);
  } catch {
    return undefined;
  }
}

// The replay list: anything that is not an array reads as empty, members that are not hand
// references are dropped.
export function readReplayList(storage: Pick<Storage, 'getItem'> | undefined): HandRef[] {
  const value = read(storage, REPLAY_LIST_KEY, '[]');
  if (!Array.isArray(value)) return [];
  return value.map(handRefOf).filter((ref): ref is HandRef => ref !== null);
}

export function readReplayTarget(storage: Pick<Storage, 'getItem'> | undefined): ReplayTarget | null {
  return replayTargetOf(read(storage, REPLAY_TARGET_KEY, 'null'));
}

// The page of the replay window for a target: `replay` holds the id (or "example"), `site`
// the hand's site when it has one.
export function replayPage(target: ReplayTarget): string {
  const params = new URLSearchParams();
  if (target === 'example') {
    params.set('replay', 'example');
  } else {
    params.set('replay', String(target.id));
    if (target.site) params.set('site', target.site);
  }
  return `index.html?${params.toString()}`;
}

// Callers log a failure as "Could not open the replay window".
export async function openReplayWindow(target: ReplayTarget, list: readonly HandRef[] = [], fullscreen = false): Promise<void> {
  store(REPLAY_LIST_KEY, list);
  store(REPLAY_TARGET_KEY, target);
  const page = replayPage(target);
  if (!isDesktop()) {
    window.open(`/${page}`, 'replay', `width=${REPLAY_WIDTH},height=${REPLAY_HEIGHT}`);
    return;
  }
  const open = await shellOperation<string[]>('window:get_all_windows');
  if (open.includes('replay')) {
    await emitTo('replay', 'replay:show-hand', target);
    await shellOperation('window:unminimize', { label: 'replay' });
    if (fullscreen) await shellOperation('window:set_fullscreen', { label: 'replay', fullscreen: true });
    await shellOperation('window:set_focus', { label: 'replay' });
    return;
  }
  await shellOperation('webview:create_webview_window', {
    label: 'replay',
    url: page,
    title: translate('Replay'),
    width: REPLAY_WIDTH,
    height: REPLAY_HEIGHT,
    minWidth: REPLAY_WIDTH,
    minHeight: REPLAY_HEIGHT,
    // No system frame: the page draws its title bar. Its timers and animations keep their
    // pace while the window is hidden, as a recording needs.
    decorations: false,
    backgroundThrottling: false,
    fullscreen,
    focus: true,
  });
}
