// The replayer's playback: which step is drawn (and the one drawn before it, for the table's
// animations), seeking with a double draw for long jumps, and playing at a speed. Timers are
// given, so that the timings are tested without waiting.
import { REPLAY_SPEEDS } from '../format/replaySteps';

export type SpeedName = (typeof REPLAY_SPEEDS)[number]['name'];

// A long jump draws the step next to the target first and the target this much later.
export const SEEK_SECOND_DRAW_MS = 350;

export function speedDelay(speed: SpeedName): number {
  return REPLAY_SPEEDS.find((s) => s.name === speed)?.ms ?? 1200;
}

export interface Shown {
  current: number;
  previous: number | null;
}

export interface PlaybackState {
  // The step asked for.
  target: number;
  shown: Shown;
  playing: boolean;
  speed: SpeedName;
}

export interface Scheduler {
  after(ms: number, work: () => void): () => void;
}

export const realScheduler: Scheduler = {
  after(ms, work) {
    const handle = setTimeout(work, ms);
    return () => clearTimeout(handle);
  },
};

export class Playback {
  private state: PlaybackState;
  private readonly listeners = new Set<() => void>();
  private cancelDraw: (() => void) | null = null;
  private cancelPlay: (() => void) | null = null;
  // The playback's pace: 2 plays twice as fast (a recording).
  private pace = 1;

  constructor(
    private last: number,
    options: { playing?: boolean; speed?: SpeedName; initial?: number } = {},
    private readonly scheduler: Scheduler = realScheduler,
  ) {
    const start = this.clamp(options.initial ?? 0);
    this.state = { target: start, shown: { current: start, previous: null }, playing: false, speed: options.speed ?? 'normal' };
    if (options.playing) this.play();
  }

  snapshot = (): PlaybackState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  get lastStep(): number {
    return this.last;
  }

  // Asks for a step: at most one step from the drawn one it is drawn at once; otherwise the
  // step beside the target on the near side now, and the target a moment later.
  seek(step: number): void {
    this.stopPlaying();
    this.goTo(step);
  }

  play(): void {
    if (this.state.playing) return;
    if (this.state.shown.current >= this.last) {
      this.cancelPendingDraw();
      this.set({ target: 0, shown: { current: 0, previous: this.state.shown.current } });
    }
    if (this.last <= 0) return;
    this.set({ playing: true });
    this.scheduleNext();
  }

  pause(): void {
    this.stopPlaying();
  }

  // Back to the first step at once, drawn without a step before it (nothing animates).
  restart(): void {
    this.stopPlaying();
    this.cancelPendingDraw();
    this.set({ target: 0, shown: { current: 0, previous: null } });
  }

  toggle(): void {
    if (this.state.playing) this.pause();
    else this.play();
  }

  setSpeed(speed: SpeedName): void {
    if (speed === this.state.speed) return;
    this.set({ speed });
    if (this.state.playing) this.scheduleNext();
  }

  setPace(pace: number): void {
    this.pace = pace > 0 ? pace : 1;
  }

  // The hand's steps changed (a cards mode, a late answer of who mucked): the same place, held
  // inside the new steps.
  setLast(last: number): void {
    if (last === this.last) return;
    this.last = Math.max(0, last);
    const current = this.clamp(this.state.shown.current);
    if (current !== this.state.shown.current || this.state.target > this.last) {
      this.cancelPendingDraw();
      this.set({ target: current, shown: { current, previous: this.state.shown.previous } });
    }
    if (this.state.playing && current >= this.last) this.stopPlaying();
  }

  dispose(): void {
    this.cancelPendingDraw();
    this.cancelPlay?.();
    this.cancelPlay = null;
    this.listeners.clear();
  }

  private goTo(step: number): void {
    const target = this.clamp(step);
    this.cancelPendingDraw();
    const current = this.state.shown.current;
    if (Math.abs(target - current) <= 1) {
      this.set({ target, shown: target === current ? this.state.shown : { current: target, previous: current } });
      return;
    }
    const near = target > current ? target - 1 : target + 1;
    this.set({ target, shown: { current: near, previous: current } });
    this.cancelDraw = this.scheduler.after(SEEK_SECOND_DRAW_MS / this.pace, () => {
      this.cancelDraw = null;
      this.set({ shown: { current: target, previous: near } });
    });
  }

  private scheduleNext(): void {
    this.cancelPlay?.();
    this.cancelPlay = this.scheduler.after(speedDelay(this.state.speed) / this.pace, () => {
      this.cancelPlay = null;
      if (!this.state.playing) return;
      const next = Math.min(this.last, this.state.shown.current + 1);
      this.goTo(next);
      if (next >= this.last) this.set({ playing: false });
      else this.scheduleNext();
    });
  }

  private stopPlaying(): void {
    this.cancelPlay?.();
    this.cancelPlay = null;
    if (this.state.playing) this.set({ playing: false });
  }

  private cancelPendingDraw(): void {
    this.cancelDraw?.();
    this.cancelDraw = null;
  }

  private clamp(step: number): number {
    return Math.max(0, Math.min(this.last, Math.round(step)));
  }

  private set(change: Partial<PlaybackState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }
}
