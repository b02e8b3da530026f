// The page of the "Customize the HUD" window that an overlay opens beside its table: the
// settings form alone, in a card, for the table that asked for it (its seat count, from the
// address and from each "hud-window:table"). Its edits go through the window's saver: 300 ms
// after the last one the keys the user changed are applied to the section as stored then, so
// that what an overlay changes meanwhile (a width, the drag key, a template) is kept, and the
// core's "settings:hud" events rebase the pending edits rather than being dropped while a save
// waits. It draws at once with the settings the window read at its start, and takes the ones
// read again once it listens. Asked to close, it saves what is pending first (for at most
// 1,500 ms).
import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from 'react';
import { useT } from '../../i18n';
import { callCommand } from '../../platform/commands';
import { listen } from '../../platform/events';
import { logFailure } from '../../platform/logging';
import { onCloseRequested, setWindowTitle } from '../../platform/windowOps';
import { hudSectionEdits } from '../../query/sectionEdits';
import { HudSettings, readHudSettings } from '../settings';
import { HudCustomizer, USUAL_TABLE_LOOK } from './HudCustomizer';
import { startHudWindowSources } from './hudWindowSources';

interface WindowTable {
  table: { seats: number } | null;
  // One more for each table that asks for the window.
  arrival: number;
}

const tableOf = (seats: number | null) => (seats === null ? null : { seats });

export function HudWindowPage({ seats, initialHud }: { seats: number | null; initialHud: unknown }) {
  const t = useT();
  const [edits] = useState(() => hudSectionEdits(initialHud));
  const [table, setTable] = useState<WindowTable>(() => ({ table: tableOf(seats), arrival: 0 }));

  useEffect(
    () =>
      startHudWindowSources(
        (event, handler) => listen(event, handler),
        () => callCommand('get_settings'),
        {
          table: (next) => setTable((old) => ({ table: tableOf(next), arrival: old.arrival + 1 })),
          hud: (section) => edits.received(section),
        },
        logFailure,
      ),
    [edits],
  );
  useEffect(() => {
    setWindowTitle(t('Customize the HUD')).catch((error) => logFailure('Could not name the HUD window', error));
  }, [t]);
  useEffect(
    () =>
      onCloseRequested(
        () => edits.flush(),
        (error) => logFailure('Could not listen for the HUD window closing', error),
      ),
    [edits],
  );

  const shown = useSyncExternalStore(
    useCallback((listener: () => void) => edits.subscribe(listener), [edits]),
    () => edits.shown(),
  );
  const hud = useMemo(() => readHudSettings(shown), [shown]);
  const change = useCallback((next: HudSettings) => edits.edit(hud, next), [edits, hud]);

  return (
    <main className="h-screen overflow-y-auto bg-surface p-4 text-ink" data-hud-window="" data-seats={table.table?.seats ?? ''}>
      <HudCustomizer
        settings={hud}
        onChange={change}
        tableLook={USUAL_TABLE_LOOK}
        settingsOnly
        settingsCard
        table={table.table}
        tableArrival={table.arrival}
      />
    </main>
  );
}
