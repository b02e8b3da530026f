// When the compact notice closes itself: 5,000 ms after it is shown, counted only while the
// pointer is off it (resting on it holds it open; leaving it starts the time again).
export const NOTICE_MS = 5000;

export interface NoticeTimer {
  hover(over: boolean): void;
  dispose(): void;
}

export function noticeTimer(close: () => void, ms = NOTICE_MS): NoticeTimer {
  let pending: ReturnType<typeof setTimeout> | null = null;
  const stop = () => {
    if (pending !== null) clearTimeout(pending);
    pending = null;
  };
  const start = () => {
    stop();
    pending = setTimeout(() => {
      pending = null;
      close();
    }, ms);
  };
  start();
  return {
    hover(over) {
      if (over) stop();
      else start();
    },
    dispose: stop,
  };
}
