// The ticked sessions of the Sessions page, kept right as the data changes: at each rise of
// the data version every tick is read again (`get_session`) and dropped when its session is
// gone or is another one now; a rebuild of the derived data ("data:rebuilding") drops them all.
import { Dispatch, SetStateAction, useEffect, useRef, useState } from 'react';
import { subscribe } from '../../platform/events';
import { logFailure } from '../../platform/logging';
import { dataVersion } from '../../query/dataVersion';
import { queryLayer, useDataVersion } from '../../query/useAsk';
import type { SessionRow } from './sessionRows';
import { stillTheSession, withoutStale, type SessionTick } from './sessionTicks';

// The ticks of `ticks` that no longer name their session (a failed read counts as gone: a
// tick that cannot be checked is not trusted with a save).
export async function staleTicks(ticks: readonly SessionTick[], version = dataVersion.snapshot().version): Promise<SessionTick[]> {
  const checked = await Promise.all(
    ticks.map((tick) =>
      queryLayer.fetch('session', { id: tick.id }, version).then(
        (read) => (stillTheSession(tick, read as SessionRow | null) ? null : tick),
        (error: unknown) => {
          logFailure('Could not read the session', error);
          return tick;
        },
      ),
    ),
  );
  return checked.filter((tick): tick is SessionTick => tick !== null);
}

export function useSessionTicks(): [SessionTick[], Dispatch<SetStateAction<SessionTick[]>>] {
  const [ticks, setTicks] = useState<SessionTick[]>([]);
  const { version } = useDataVersion();
  const current = useRef(ticks);
  const checkedAt = useRef(version);
  useEffect(() => {
    current.current = ticks;
  }, [ticks]);

  useEffect(() => {
    if (version === checkedAt.current) return;
    checkedAt.current = version;
    if (current.current.length === 0) return;
    let live = true;
    void staleTicks(current.current, version).then((stale) => {
      if (live && stale.length > 0) setTicks((now) => withoutStale(now, stale));
    });
    return () => {
      live = false;
    };
  }, [version]);

  useEffect(
    () =>
      subscribe(
        'data:rebuilding',
        () => setTicks([]),
        (error) => logFailure('Could not listen for the data being made again', error),
      ),
    [],
  );
  return [ticks, setTicks];
}
