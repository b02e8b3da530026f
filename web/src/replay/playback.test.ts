import { afterEach, describe, expect, it, vi } from 'vitest';
import { Playback, Scheduler } from './playback';
import { keepPageAnimationRate } from './table/animate';

// A clock moved by hand: work runs when the clock passes its time.
class ManualClock implements Scheduler {
  now = 0;
  private jobs: { at: number; work: () => void; id: number }[] = [];
  private ids = 0;
  after(ms: number, work: () => void) {
    const id = ++this.ids;
    this.jobs.push({ at: this.now + ms, work, id });
    return () => {
      this.jobs = this.jobs.filter((job) => job.id !== id);
    };
  }
  advance(ms: number) {
    const end = this.now + ms;
    for (;;) {
      this.jobs.sort((a, b) => a.at - b.at || a.id - b.id);
      const job = this.jobs[0];
      if (!job || job.at > end) break;
      this.jobs.shift();
      this.now = job.at;
      job.work();
    }
    this.now = end;
  }
}

// Every drawing of the playback as [time, current, previous].
function record(playback: Playback, clock: ManualClock) {
  const draws: [number, number, number | null][] = [];
  let last = playback.snapshot().shown;
  playback.subscribe(() => {
    const shown = playback.snapshot().shown;
    if (shown !== last) draws.push([clock.now, shown.current, shown.previous]);
    last = shown;
  });
  return draws;
}

describe('seeking', () => {
  it.each([
    [
      'a jump forward draws the step before the target, then the target',
      2,
      9,
      [
        [0, 8, 2],
        [350, 9, 8],
      ],
    ],
    [
      'a jump back draws the step after the target, then the target',
      9,
      2,
      [
        [0, 3, 9],
        [350, 2, 3],
      ],
    ],
    ['one step is drawn at once', 4, 5, [[0, 5, 4]]],
    ['a step past the end is held at the last step', 19, 40, [[0, 20, 19]]],
    ['a step before the start is held at the first', 1, -3, [[0, 0, 1]]],
  ])('%s', (_, from, to, expected) => {
    const clock = new ManualClock();
    const playback = new Playback(20, { initial: from }, clock);
    const draws = record(playback, clock);
    playback.seek(to);
    clock.advance(1000);
    expect(draws).toEqual(expected);
    expect(playback.snapshot().target).toBe(Math.max(0, Math.min(20, to)));
  });

  it('a second jump before the first one lands starts from the step drawn', () => {
    const clock = new ManualClock();
    const playback = new Playback(20, { initial: 0 }, clock);
    const draws = record(playback, clock);
    playback.seek(10);
    clock.advance(100);
    playback.seek(3);
    clock.advance(1000);
    expect(draws).toEqual([
      [0, 9, 0],
      [100, 4, 9],
      [450, 3, 4],
    ]);
  });

  it('at twice the pace the second draw comes after 175 ms', () => {
    const clock = new ManualClock();
    const playback = new Playback(20, {}, clock);
    playback.setPace(2);
    const draws = record(playback, clock);
    playback.seek(6);
    clock.advance(1000);
    expect(draws).toEqual([
      [0, 5, 0],
      [175, 6, 5],
    ]);
  });
});

describe('playing', () => {
  it('a hand of 21 steps at "fast" plays from the deal to the end in 12 seconds', () => {
    const clock = new ManualClock();
    const playback = new Playback(20, { playing: true, speed: 'fast' }, clock);
    clock.advance(11_999);
    expect(playback.snapshot().shown.current).toBe(19);
    expect(playback.snapshot().playing).toBe(true);
    clock.advance(1);
    expect(playback.snapshot()).toMatchObject({ shown: { current: 20, previous: 19 }, playing: false });
  });

  it.each([
    ['slow', 2400],
    ['normal', 1200],
    ['fastest', 300],
  ] as const)('at %s a step takes %i ms', (speed, ms) => {
    const clock = new ManualClock();
    const playback = new Playback(5, { playing: true, speed }, clock);
    clock.advance(ms - 1);
    expect(playback.snapshot().shown.current).toBe(0);
    clock.advance(1);
    expect(playback.snapshot().shown.current).toBe(1);
  });

  it('play at the last step starts again from the deal', () => {
    const clock = new ManualClock();
    const playback = new Playback(3, { initial: 3 }, clock);
    playback.play();
    expect(playback.snapshot()).toMatchObject({ shown: { current: 0 }, playing: true });
    clock.advance(1200);
    expect(playback.snapshot().shown.current).toBe(1);
  });

  it('seeking stops playing; a changed speed counts from the change', () => {
    const clock = new ManualClock();
    const playback = new Playback(10, { playing: true }, clock);
    clock.advance(1000);
    playback.setSpeed('fastest');
    clock.advance(299);
    expect(playback.snapshot().shown.current).toBe(0);
    clock.advance(1);
    expect(playback.snapshot().shown.current).toBe(1);
    playback.seek(2);
    clock.advance(5000);
    expect(playback.snapshot()).toMatchObject({ shown: { current: 2 }, playing: false });
  });

  it('fewer steps hold the place inside them and stop at their end', () => {
    const clock = new ManualClock();
    const playback = new Playback(10, { initial: 9, playing: true }, clock);
    playback.setLast(6);
    expect(playback.snapshot()).toMatchObject({ target: 6, shown: { current: 6 }, playing: false });
  });
});

describe('the playback for a video', () => {
  it('runs at double animation rate from the first step, 600 ms after the start to 600 ms after the last step', async () => {
    const { sharePlayback } = await import('./sharePlayback');
    const clock = new ManualClock();
    const playback = new Playback(4, { initial: 3, speed: 'fast' }, clock);
    const rates: [number, number][] = [];
    const share = sharePlayback(
      playback,
      () => null,
      (rate) => rates.push([clock.now, rate]),
      clock,
    );
    expect(share.expectedMs).toBe(4 * 600 + 2400);
    let ended: number | null = null;
    void share.play().then(() => {
      ended = clock.now;
    });
    expect(playback.snapshot().shown).toEqual({ current: 0, previous: null });
    clock.advance(599);
    expect(playback.snapshot().playing).toBe(false);
    clock.advance(1);
    expect(playback.snapshot().playing).toBe(true);
    clock.advance(4 * 600 + 600);
    await Promise.resolve();
    expect(ended).toBe(600 + 4 * 600 + 600);
    expect(rates).toEqual([
      [0, 2],
      [3600, 1],
    ]);
  });

  afterEach(() => {
    vi.unstubAllGlobals();
  });

  // The recording runs from 0 to 3,600 ms; the table keeps the page's rate after every drawing.
  it.each([
    ['running when the recording starts', -1, 2],
    ['started by the first step played', 1200, 2],
    ['started by the last step played', 3000, 2],
    ['started after the recording ended', 4000, 1],
  ])('gives an animation %s the double rate while it records, and puts it back', async (_, startsAt, rate) => {
    const { sharePlayback } = await import('./sharePlayback');
    const running: { playbackRate: number }[] = [];
    vi.stubGlobal('document', { getAnimations: () => running });
    const clock = new ManualClock();
    const playback = new Playback(4, { speed: 'fast' }, clock);
    const animation = { playbackRate: 1 };
    const start = () => {
      running.push(animation);
      keepPageAnimationRate();
    };
    if (startsAt < 0) start();
    void sharePlayback(playback, () => null, undefined, clock).play();
    if (startsAt >= 0) {
      clock.advance(startsAt);
      start();
    }
    expect(animation.playbackRate).toBe(rate);
    clock.advance(5000);
    expect(animation.playbackRate).toBe(1);
  });
});
