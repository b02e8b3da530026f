// What the replayer gives the share dialog: the table's element for pictures, and a playback
// for a video: every animation at double rate while it plays, back to the first step, playing
// from 600 ms later, and ending 600 ms after the last step.
import { Playback, realScheduler, Scheduler, speedDelay } from './playback';
import { setPageAnimationRate } from './table/animate';

export const SHARE_LEAD_MS = 600;

export interface ReplayShare {
  element: () => HTMLElement | null;
  // Plays the hand through for a recording; settles when it has ended.
  play: () => Promise<void>;
  // How long the playback is expected to last.
  expectedMs: number;
}

// Sets the rate of the page's animations, the running ones and those started later (1 puts
// them back).
export type AnimationRate = (rate: number) => void;

export function sharePlayback(
  playback: Playback,
  element: () => HTMLElement | null,
  rate: AnimationRate = setPageAnimationRate,
  scheduler: Scheduler = realScheduler,
): ReplayShare {
  const last = playback.lastStep;
  return {
    element,
    expectedMs: last * speedDelay(playback.snapshot().speed) + 2 * 1200,
    play: () =>
      new Promise<void>((resolve) => {
        rate(2);
        playback.restart();
        let stop = () => {};
        let ended = false;
        const finish = () => {
          if (ended) return;
          ended = true;
          stop();
          scheduler.after(SHARE_LEAD_MS, () => {
            rate(1);
            resolve();
          });
        };
        scheduler.after(SHARE_LEAD_MS, () => {
          if (last <= 0) return finish();
          stop = playback.subscribe(() => {
            const state = playback.snapshot();
            if (state.shown.current >= last && !state.playing) finish();
          });
          playback.play();
        });
      }),
  };
}
