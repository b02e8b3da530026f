// What the "Customize the HUD" window hears: the table that opened it ("hud-window:table",
// each time an overlay asks for the window) and the core's HUD section ("settings:hud"). It
// listens first and reads `get_settings` once both subscriptions are settled, so that no change
// falls between the read and the listening; an event that comes before the answer wins over it.
// Each subscription that fails is logged with its own sentence and the other still works; a
// failed read is logged and leaves what the window shows.
import { seatsOf } from '../../shell/route';

export interface HudWindowHandlers {
  // A positive whole seat count, or none (then no table).
  table(seats: number | null): void;
  // The HUD section, from an event or from the settings read at start.
  hud(section: unknown): void;
}

export type Listen = (event: string, handler: (payload: unknown) => void) => Promise<() => void>;
export type Log = (what: string, detail?: unknown) => void;

export function startHudWindowSources(
  listen: Listen,
  readSettings: () => Promise<unknown>,
  handlers: HudWindowHandlers,
  log: Log,
): () => void {
  let stopped = false;
  let hudHeard = false;
  const stops: (() => void)[] = [];
  const kept = (stop: () => void) => {
    if (stopped) stop();
    else stops.push(stop);
  };
  const registrations = [
    listen('hud-window:table', (payload) => {
      if (!stopped) handlers.table(seatsOf(payload));
    }).then(kept, (error) => log('Could not listen for the table opening the HUD window', error)),
    listen('settings:hud', (payload) => {
      if (stopped) return;
      hudHeard = true;
      handlers.hud(payload);
    }).then(kept, (error) => log('Could not listen for the HUD settings', error)),
  ];
  void Promise.all(registrations).then(() => {
    if (stopped) return;
    readSettings().then(
      (settings) => {
        if (stopped || hudHeard) return;
        handlers.hud(settings && typeof settings === 'object' ? (settings as { hud?: unknown }).hud : undefined);
      },
      (error) => log('Could not load settings', error),
    );
  });
  return () => {
    stopped = true;
    for (const stop of stops.splice(0)) stop();
  };
}
