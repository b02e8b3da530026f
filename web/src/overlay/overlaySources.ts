// What an overlay page hears from the core: its state, whether the cursor is over its panels
// and where it is, presses away from the panels, what covers the table, and the window
// moving. Each subscription that fails is logged with its own sentence and the others still
// work; once every subscription is settled the page asks `overlay_state`, whose answer counts
// only when no "overlay:state" event came first. Stopping ends every subscription, also
// those confirmed later.

export interface Cursor {
  x: number;
  y: number;
}

export interface CoveredRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface OverlayHandlers {
  state(state: unknown): void;
  pointer(over: boolean): void;
  cursor(at: Cursor): void;
  pressedElsewhere(): void;
  covered(rects: CoveredRect[]): void;
}

export type Listen = (event: string, handler: (payload: unknown) => void) => Promise<() => void>;
export type Log = (what: string, detail?: unknown) => void;

const SOURCES: { event: string; failure: string; deliver: (h: OverlayHandlers, payload: unknown) => void }[] = [
  { event: 'overlay:state', failure: 'Could not listen for what to show', deliver: (h, p) => h.state(p) },
  { event: 'overlay:pointer', failure: 'Could not listen for the cursor', deliver: (h, p) => h.pointer(p === true) },
  {
    event: 'overlay:cursor',
    failure: 'Could not follow the cursor for hovering',
    deliver: (h, p) => {
      const at = p as Partial<Cursor> | null;
      if (at && Number.isFinite(at.x) && Number.isFinite(at.y)) h.cursor({ x: at.x as number, y: at.y as number });
    },
  },
  { event: 'overlay:pressed-elsewhere', failure: 'Could not listen for clicks away from the panels', deliver: (h) => h.pressedElsewhere() },
  { event: 'overlay:covered', failure: 'Could not listen for what covers the table', deliver: (h, p) => h.covered(coveredRects(p)) },
  { event: 'window:moved', failure: 'Could not listen for the table moving', deliver: (h) => h.pressedElsewhere() },
];

export function coveredRects(payload: unknown): CoveredRect[] {
  if (!Array.isArray(payload)) return [];
  return payload.flatMap((r: Partial<CoveredRect> | null) =>
    r && [r.left, r.top, r.width, r.height].every((n) => typeof n === 'number' && Number.isFinite(n)) ? [r as CoveredRect] : [],
  );
}

export function startOverlaySources(listen: Listen, loadState: () => Promise<unknown>, handlers: OverlayHandlers, log: Log): () => void {
  let stopped = false;
  let stateHeard = false;
  const stops: (() => void)[] = [];
  const registrations = SOURCES.map(({ event, failure, deliver }) =>
    listen(event, (payload) => {
      if (stopped) return;
      if (event === 'overlay:state') stateHeard = true;
      deliver(handlers, payload);
    }).then(
      (stop) => {
        if (stopped) stop();
        else stops.push(stop);
      },
      (error) => log(failure, error),
    ),
  );
  void Promise.all(registrations).then(() => {
    if (stopped) return;
    loadState().then(
      (state) => {
        if (!stopped && !stateHeard) handlers.state(state);
      },
      (error) => log('Could not load what to show', error),
    );
  });
  return () => {
    stopped = true;
    for (const stop of stops.splice(0)) stop();
  };
}
