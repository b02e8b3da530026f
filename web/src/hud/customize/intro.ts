// The intro of the set-up's HUD dialog: its eight parts appear one per second, from the
// opening to the footer; with reduced motion asked for, or skipped, all at once.
export const INTRO_STEPS = [
  'opening',
  'closeUpCaption',
  'closeUp',
  'tableCaption',
  'table',
  'settingsCaption',
  'settings',
  'footer',
] as const;
export type IntroStep = (typeof INTRO_STEPS)[number];
export const INTRO_STEP_MS = 1000;
export const ALL_STEPS = INTRO_STEPS.length;

// Whether a part is shown once `shown` parts are.
export function introShows(shown: number, step: IntroStep): boolean {
  return INTRO_STEPS.indexOf(step) < shown;
}

type Schedule = (run: () => void, ms: number) => () => void;

const timer: Schedule = (run, ms) => {
  const id = setTimeout(run, ms);
  return () => clearTimeout(id);
};

// One run of the intro: `onShown` hears the number of parts shown, first 1 (or all of them at
// once), then one more each second until all are.
export class IntroRun {
  private shown = 0;
  private cancel: (() => void) | null = null;

  constructor(
    private readonly onShown: (shown: number) => void,
    private readonly schedule: Schedule = timer,
  ) {}

  start(reducedMotion: boolean): void {
    this.stop();
    if (reducedMotion) {
      this.show(ALL_STEPS);
      return;
    }
    this.show(1);
    this.next();
  }

  // Shows everything at once.
  skip(): void {
    this.stop();
    this.show(ALL_STEPS);
  }

  stop(): void {
    this.cancel?.();
    this.cancel = null;
  }

  private next(): void {
    if (this.shown >= ALL_STEPS) return;
    this.cancel = this.schedule(() => {
      this.cancel = null;
      this.show(this.shown + 1);
      this.next();
    }, INTRO_STEP_MS);
  }

  private show(shown: number): void {
    this.shown = shown;
    this.onShown(shown);
  }
}
