// The pandas of the feedback card: up to six, one per bug the user reported. They wake one at a
// time (the first after 500 ms, then every 450 ms; all at once with reduced motion) while the
// number beside them counts up in step; without a count none wakes and no number shows.
export const PANDAS = 6;
export const FIRST_WAKE_MS = 500;
export const WAKE_EVERY_MS = 450;
// Awake pandas blink now and then, each 1.3 s after the one before, the first at 1.5 s.
export const FIRST_BLINK_MS = 1500;
export const BLINK_STEP_MS = 1300;

export interface PandaFrame {
  // Pandas shown awake (the rest of the six sleep).
  awake: number;
  // The pandas that will be awake in the end.
  wakes: number;
  // None without a count.
  shown: number | null;
  // All are awake: the last one is patted.
  patted: boolean;
}

export function pandasOf(count: number | null): number {
  return count === null ? 0 : Math.min(Math.max(0, Math.floor(count)), PANDAS);
}

export function awakeAt(wakes: number, elapsedMs: number, reducedMotion: boolean): number {
  if (reducedMotion) return wakes;
  if (elapsedMs < FIRST_WAKE_MS) return 0;
  return Math.min(wakes, 1 + Math.floor((elapsedMs - FIRST_WAKE_MS) / WAKE_EVERY_MS));
}

export function pandaFrame(count: number | null, elapsedMs: number, reducedMotion: boolean): PandaFrame {
  const wakes = pandasOf(count);
  if (count === null) return { awake: 0, wakes, shown: null, patted: false };
  const awake = awakeAt(wakes, elapsedMs, reducedMotion);
  return { awake, wakes, shown: wakes === 0 ? count : Math.round((count * awake) / wakes), patted: wakes > 0 && awake === wakes };
}

// When the last panda wakes, after which nothing moves but the blinks.
export function wakingEndsMs(wakes: number): number {
  return wakes === 0 ? 0 : FIRST_WAKE_MS + (wakes - 1) * WAKE_EVERY_MS;
}

export function blinkDelayMs(index: number): number {
  return FIRST_BLINK_MS + index * BLINK_STEP_MS;
}
