// The window's copy of the player labels: read when enabled and again on every
// "player-labels:changed"; its actions call their command, take the state it answers and give
// it to their caller.
import { useCallback, useEffect, useState } from 'react';
import { callCommand } from '../../platform/commands';
import { isDesktop } from '../../platform/desktop';
import { subscribe } from '../../platform/events';
import { logFailure } from '../../platform/logging';
import { NO_LABELS, PlayerLabels, readPlayerLabels } from './labels';

export interface PlayerLabelsStore {
  labels: PlayerLabels | null;
  setLabel: (site: string, player: string, label: number | null) => Promise<PlayerLabels>;
  saveColor: (id: number | null, name: string, color: string) => Promise<PlayerLabels>;
  deleteColor: (id: number) => Promise<PlayerLabels>;
}

export function usePlayerLabels(enabled: boolean): PlayerLabelsStore {
  const [labels, setLabels] = useState<PlayerLabels | null>(null);
  // Outside the desktop application there is no core that keeps labels.
  const desktop = isDesktop();

  useEffect(() => {
    if (!enabled || !desktop) return;
    let live = true;
    const read = () =>
      callCommand('player_labels').then(
        (value) => live && setLabels(readPlayerLabels(value)),
        (error) => {
          logFailure('Could not read the labels', error);
          if (live) setLabels(NO_LABELS);
        },
      );
    void read();
    const stop = subscribe(
      'player-labels:changed',
      () => void read(),
      (error) => logFailure('Could not listen for changed labels', error),
    );
    return () => {
      live = false;
      stop();
    };
  }, [enabled, desktop]);

  const take = useCallback(async (command: string, args: Record<string, unknown>) => {
    const state = readPlayerLabels(await callCommand(command, args));
    setLabels(state);
    return state;
  }, []);
  const setLabel = useCallback(
    (site: string, player: string, label: number | null) => take('set_player_label', { site, player, label }),
    [take],
  );
  const saveColor = useCallback((id: number | null, name: string, color: string) => take('save_label_color', { id, name, color }), [take]);
  const deleteColor = useCallback((id: number) => take('delete_label_color', { id }), [take]);

  return { labels: desktop ? labels : enabled ? NO_LABELS : null, setLabel, saveColor, deleteColor };
}
