import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ALL_STEPS, INTRO_STEPS, introShows, IntroRun } from './intro';

describe('the intro', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('shows its eight parts one a second, from the opening to the footer', () => {
    const heard: number[] = [];
    new IntroRun((shown) => heard.push(shown)).start(false);
    expect(heard).toEqual([1]);
    vi.advanceTimersByTime(999);
    expect(heard).toEqual([1]);
    vi.advanceTimersByTime(1);
    expect(heard).toEqual([1, 2]);
    vi.advanceTimersByTime(10_000);
    expect(heard).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ['reduced motion shows everything at once', (run: IntroRun) => run.start(true)],
    [
      '"Skip intro" shows everything at once',
      (run: IntroRun) => {
        run.start(false);
        vi.advanceTimersByTime(2500);
        run.skip();
      },
    ],
  ])('%s', (_, act) => {
    const heard: number[] = [];
    act(new IntroRun((shown) => heard.push(shown)));
    expect(heard.at(-1)).toBe(ALL_STEPS);
    vi.advanceTimersByTime(10_000);
    expect(heard.at(-1)).toBe(ALL_STEPS);
    expect(heard.filter((n) => n === ALL_STEPS)).toHaveLength(1);
  });

  it('stops when told', () => {
    const heard: number[] = [];
    const run = new IntroRun((shown) => heard.push(shown));
    run.start(false);
    run.stop();
    vi.advanceTimersByTime(5000);
    expect(heard).toEqual([1]);
  });

  it('names which parts show', () => {
    expect(INTRO_STEPS).toHaveLength(8);
    expect(INTRO_STEPS.filter((step) => introShows(3, step))).toEqual(['opening', 'closeUpCaption', 'closeUp']);
  });
});
