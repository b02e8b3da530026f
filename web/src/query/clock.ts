// The day clock sent with the date-dependent data queries: `nowMs` and `today` (the day in
// the chosen time zone, year-month-day). It is replaced only when the day changes, so queries
// that carry it are asked again at most once a day.

export interface DayClock {
  nowMs: number;
  today: string;
}

export const CLOCK_CHECK_MS = 60_000;

// "2026-09-20" for an instant in a zone (none: the computer's).
// Made once per zone: pages ask the day of thousands of instants.
const dayFormats = new Map<string, Intl.DateTimeFormat>();

export function dayInZone(ms: number, zone?: string | null): string {
  const key = zone || '';
  let format = dayFormats.get(key);
  if (!format) {
    format = new Intl.DateTimeFormat('en-US', { timeZone: zone || undefined, year: 'numeric', month: '2-digit', day: '2-digit' });
    dayFormats.set(key, format);
  }
  const parts = format.formatToParts(new Date(ms));
  const part = (type: string) => parts.find((p) => p.type === type)?.value ?? '';
  return `${part('year').padStart(4, '0')}-${part('month')}-${part('day')}`;
}

export class ClockStore {
  private clock: DayClock;
  private readonly listeners = new Set<() => void>();
  private timer: ReturnType<typeof setInterval> | undefined;

  constructor(
    private zone: string | null = null,
    private readonly now: () => number = () => Date.now(),
  ) {
    const at = this.now();
    this.clock = { nowMs: at, today: dayInZone(at, zone) };
  }

  snapshot = (): DayClock => this.clock;

  setZone(zone: string | null): void {
    this.zone = zone;
    this.check();
  }

  // Keeps the same clock object within a day.
  check(): void {
    const at = this.now();
    const today = dayInZone(at, this.zone);
    if (today === this.clock.today) return;
    this.clock = { nowMs: at, today };
    for (const listener of this.listeners) listener();
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    this.check();
    if (this.listeners.size === 1) this.timer = setInterval(() => this.check(), CLOCK_CHECK_MS);
    return () => {
      this.listeners.delete(listener);
      if (this.listeners.size === 0 && this.timer !== undefined) {
        clearInterval(this.timer);
        this.timer = undefined;
      }
    };
  };
}

// A clock fixed at one moment, for a page that asks about a given date.
export function fixedClock(ms: number, zone?: string | null): DayClock {
  return { nowMs: ms, today: dayInZone(ms, zone) };
}
