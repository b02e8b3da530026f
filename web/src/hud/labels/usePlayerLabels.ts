// The window's copy of the player labels: read when enabled and again on every
// "player-labels:changed"; its actions call their command and take the state it answers.
import { useCallback, useEffect, useState } from 'react';
import { callCommand } from '../../platform/commands';
import { isDesktop } from '../../platform/desktop';
import { subscribe } from '../../platform/events';
import { logFailure } from '../../platform/logging';
import { NO_LABELS, PlayerLabels, readPlayerLabels } from './labels';

export interface PlayerLabelsStore {
  labels: PlayerLabels | null;
  setLabel: (site: string, player: string, label: number | null) => Promise<void>;
  saveColor: (id: number | null, name: string, color: string) => Promise<void>;
  deleteColor: (id: number) => Promise<void>;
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
    setLabels(readPlayerLabels(await callCommand(command, args)));
  }, []);
  const setLabel = useCallback(
    (site: string, player: string, label: number | null) => take('set_player_label', { site, player, label }),
    [take],
  );
  const saveColor = useCallback((id: number | null, name: string, color: string) => take('save_label_color', { id, name, color }), [take]);
  const deleteColor = useCallback((id: number) => take('delete_label_color', { id }), [take]);

  return { labels: desktop ? labels : enabled ? NO_LABELS : null, setLabel, saveColor, deleteColor };
}
