// The HUD at the seats shows when it is switched on and the replayer is at least 1,350 by 830
// pixels, or when the user chose to show it anyway; on a smaller replayer a notice says so,
// with "Show anyway" and "Close". Both choices hold for every hand until the page is reloaded.
import { RefObject, useSyncExternalStore } from 'react';
import { useBoxSize } from '../table/useBoxSize';
import { X } from 'lucide-react';
import { useT } from '../i18n';
import { IconButton } from '../kit/Button';
import { Switch } from '../kit/Fields';

export const HUD_MIN_WIDTH = 1350;
export const HUD_MIN_HEIGHT = 830;

interface NoticeChoices {
  showAnyway: boolean;
  closed: boolean;
}

// The choices of this page, kept until it is reloaded.
class NoticeStore {
  private choices: NoticeChoices = { showAnyway: false, closed: false };
  private readonly listeners = new Set<() => void>();
  snapshot = () => this.choices;
  subscribe = (listener: () => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };
  set(change: Partial<NoticeChoices>) {
    this.choices = { ...this.choices, ...change };
    for (const listener of this.listeners) listener();
  }
}

export const hudNoticeChoices = new NoticeStore();

// Whether the HUD shows at the seats, and whether the notice shows instead.
export function hudShown(showHud: boolean, box: { width: number; height: number }, choices: NoticeChoices) {
  const large = box.width >= HUD_MIN_WIDTH && box.height >= HUD_MIN_HEIGHT;
  return {
    shown: showHud && (large || choices.showAnyway),
    notice: showHud && !large && !choices.closed,
  };
}

export interface HudState {
  shown: boolean;
  notice: boolean;
  showAnyway: boolean;
}

export function useHudShown(root: RefObject<HTMLElement | null>, showHud: boolean): HudState {
  const choices = useSyncExternalStore(hudNoticeChoices.subscribe, hudNoticeChoices.snapshot);
  const box = useBoxSize(root) ?? { width: 0, height: 0 };
  return { ...hudShown(showHud, box, choices), showAnyway: choices.showAnyway };
}

export function HudNotice({ state }: { state: HudState }) {
  const t = useT();
  if (!state.notice) return null;
  return (
    <div
      role="status"
      className="mx-3 mt-2 flex items-center gap-3 rounded-md border border-line bg-raised px-3 py-2 text-sm"
      data-hud-notice
    >
      <span className="flex-1 text-ink">{t('HUD hidden on small screens')}</span>
      <span className="flex items-center gap-2 text-muted">
        {t('Show anyway')}
        <Switch label={t('Show anyway')} checked={state.showAnyway} onChange={(on) => hudNoticeChoices.set({ showAnyway: on })} />
      </span>
      <IconButton label={t('Close')} icon={<X size={16} />} onClick={() => hudNoticeChoices.set({ closed: true })} />
    </div>
  );
}
