// How a window that shows the replayer saves what changed in it, on top of what is stored now:
// the replayer settings keys this window changed, and the HUD panels moved. The replay window
// and the main window's side-by-side replayer both save through these, so that neither drops
// what the other saved meanwhile.
import { saveSectionChange, type Settings } from '../query/settings';
import { mergeReplayerChange, type ReplayerSettings } from '../table';
import { applyOffsetMoves, readHudOffsets, type OffsetMove } from './hudOffsets';

export function saveReplayerChange(before: ReplayerSettings, after: ReplayerSettings): Promise<Settings | null> {
  return saveSectionChange('replayer', (stored) => mergeReplayerChange(before, after, stored), 'Could not save the replayer settings');
}

export function saveHudOffsetMove(move: OffsetMove): Promise<Settings | null> {
  return saveSectionChange(
    'replayerHud',
    (stored) => applyOffsetMoves(readHudOffsets(stored), [move]),
    'Could not save where the HUD panels are',
  );
}
