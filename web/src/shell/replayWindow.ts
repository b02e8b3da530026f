// Opening the replay window from the main window: the hand to show and the list to step
// through go into local storage; an open replay window is sent the hand, brought back and
// focused; otherwise it is created.
import { shellOperation } from '../platform/commands';
import { isDesktop } from '../platform/desktop';
import { emitTo } from '../platform/events';
import { translate } from '../i18n';

export const REPLAY_LIST_KEY = 'tarvo-hud:replay-list';
export const REPLAY_TARGET_KEY = 'tarvo-hud:replay-target';
export const REPLAY_WIDTH = 1180;
export const REPLAY_HEIGHT = 780;

export type ReplayTarget = number | 'example';

function store(key: string, value: unknown): void {
  try {
    localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // storage that cannot be written is passed over
  }
}

export function readReplayList(storage: Pick<Storage, 'getItem'> | undefined): number[] {
  try {
    const value = JSON.parse(storage?.getItem(REPLAY_LIST_KEY) ?? '[]');
    return Array.isArray(value) ? value.filter((id) => Number.isSafeInteger(id)) : [];
  } catch {
    return [];
  }
}

export function readReplayTarget(storage: Pick<Storage, 'getItem'> | undefined): ReplayTarget | null {
  try {
    const value = JSON.parse(storage?.getItem(REPLAY_TARGET_KEY) ?? 'null');
    return value === 'example' || Number.isSafeInteger(value) ? value : null;
  } catch {
    return null;
  }
}

// Callers log a failure as "Could not open the replay window".
export async function openReplayWindow(hand: ReplayTarget, list: number[] = [], fullscreen = false): Promise<void> {
  store(REPLAY_LIST_KEY, list);
  store(REPLAY_TARGET_KEY, hand);
  const page = `index.html?replay=${encodeURIComponent(String(hand))}`;
  if (!isDesktop()) {
    window.open(`/${page}`, 'replay', `width=${REPLAY_WIDTH},height=${REPLAY_HEIGHT}`);
    return;
  }
  const open = await shellOperation<string[]>('window:get_all_windows');
  if (open.includes('replay')) {
    await emitTo('replay', 'replay:show-hand', hand);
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
    fullscreen,
    focus: true,
  });
}
